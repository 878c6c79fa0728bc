/*
 * Animates a figure by switching the frame on its Image. Walk() and StopWalk() record a direction
 * and a walking flag, and one coroutine reads both each time it wakes. The walking flag says what
 * is wanted and cycling says whether that coroutine is alive; keeping them apart prevents two
 * cycles from running at once. The node's position is never changed here: whoever calls Walk() has
 * to move it.
 */
#include "tavern/DollPresenter.h"

#include <algorithm>
#include <stdexcept>

#include "engine/routine/Routine.h"
#include "engine/widget/Image.h"

namespace hd {

const std::map<Vec2Int, std::array<int, 3>>& DollPresenter::dirs() {
    // Frames run in rows of three, so Right starts at 6 and stands on 7.
    static const std::map<Vec2Int, std::array<int, 3>> table = {
        {Vec2Int::Down(), {0, 1, 2}},
        {Vec2Int::Left(), {3, 4, 5}},
        {Vec2Int::Right(), {6, 7, 8}},
        {Vec2Int::Up(), {9, 10, 11}},
    };
    return table;
}

std::string DollPresenter::SheetPath(int heroID) {
    return "Hero/" + std::to_string(heroID);
}

void DollPresenter::HeroID(int heroID) {
    SetSheet(SheetPath(heroID));
}

void DollPresenter::SetSheet(const std::string& path) {
    sprite = res().LoadSheet(path);
    if (sprite->Count() < SheetFrames && !sprite->Frames.front().Placeholder) {
        res().Report(path, "a walking sheet needs " + std::to_string(SheetFrames) +
                               " frames, has " + std::to_string(sprite->Count()));
    }
    show(1);
}

void DollPresenter::Walk(Vec2Int to) {
    // Checked before anything changes, so a refused direction, such as (0, 0), leaves the doll as
    // it was.
    if (!dirs().count(to)) {
        throw std::invalid_argument("a doll walks up, down, left or right, not (" +
                                    std::to_string(to.x) + ", " + std::to_string(to.y) + ")");
    }
    currentDir = to;
    if (walking) {
        return;
    }
    walking = true;
    // A cycle still winding down from a stop just walks on: one frame per 0.2 s.
    if (!cycling) {
        StartRoutine(cycle(this));
    }
}

void DollPresenter::StopWalk(std::optional<Vec2Int> lookAt) {
    // A diagonal or zero lookAt is ignored and the old facing stays.
    if (lookAt && dirs().count(*lookAt)) {
        currentDir = *lookAt;
    }
    if (walking) {
        walking = false;
    } else {
        show(standing());
    }
}

Routine DollPresenter::cycle(DollPresenter* self) {
    // The routine runs on the doll's own node, so the doll outlives it.
    self->cycling = true;
    for (int idx = 0;; idx = (idx + 1) % 3) {
        if (!self->walking) {
            self->show(self->standing());
            // Cleared as the routine ends, so that the next Walk() starts a new one; left set, the
            // doll would not animate again.
            self->cycling = false;
            co_return;
        }
        self->show(dirs().at(self->currentDir)[idx]);
        co_await WaitSeconds(spf);
    }
}

int DollPresenter::standing() const {
    return dirs().at(currentDir)[1];
}

void DollPresenter::show(int frame) {
    // The requested number is kept unclamped: on a six-frame sheet, frame 10 draws index 5 while
    // Frame() still returns 10.
    shownFrame = frame;
    if (!Doll || !sprite) {
        return;
    }
    // A short sheet (reported when loaded) shows its last frame for the missing ones.
    std::size_t index = std::min<std::size_t>(static_cast<std::size_t>(frame), sprite->Count() - 1);
    Doll->Picture = sprite->Frames[index];
}

DollPresenter& BuildDoll(Node& parent, float size, const std::string& name) {
    Node& node = parent.Add(name);
    node.Place({0.5f, 0}, {0, 0}, {size, size});
    auto& doll = node.AddComponent<DollPresenter>();
    doll.Doll = &node.AddComponent<Image>();
    doll.Doll->CatchClicks = false;
    return doll;
}

}  // namespace hd
