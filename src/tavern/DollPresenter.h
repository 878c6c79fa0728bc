#pragma once
// A hero figure that walks in four directions: the player's hero in the tavern hall and
// on the run's church view. Its sheet holds three frames per direction; walking shows
// them in turn, 0.2 s each, from a routine that sleeps between frames, and a figure that
// stops shows the middle, standing frame of the way it faces.
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/node/Behaviour.h"
#include "engine/resource/Sprite.h"
#include "model/Vec2Int.h"

namespace hd {

class Image;

class DollPresenter : public Behaviour {
public:
    // Seconds per walking frame.
    static constexpr double spf = 0.2;
    static constexpr int SheetFrames = 12;

    Image* Doll = nullptr;

    // Each direction's three frames; the second is the standing one.
    static const std::map<Vec2Int, std::array<int, 3>>& dirs();
    // "Hero/{id}".
    static std::string SheetPath(int heroID);

    // Loads the hero's sheet and shows frame 1 (standing, facing down) without turning the
    // figure; a walk goes on with the new sheet from its next frame.
    void HeroID(int heroID);
    // Any sheet of the same twelve-frame layout (guests: "Mob/{id}").
    void SetSheet(const std::string& path);
    // Faces `to` and walks; already walking, the cycle turns at its next frame.
    void Walk(Vec2Int to);
    // Stops at the cycle's next frame (standing frame of the facing direction); a figure
    // standing still shows that frame at once. lookAt turns it first.
    void StopWalk(std::optional<Vec2Int> lookAt = std::nullopt);

    bool Walking() const { return walking; }
    Vec2Int Facing() const { return currentDir; }
    // The frame number shown now (-1 before any sheet).
    int Frame() const { return shownFrame; }

private:
    static Routine cycle(DollPresenter* self);
    void show(int frame);
    int standing() const;

    std::shared_ptr<const SpriteSheet> sprite;
    Vec2Int currentDir = Vec2Int::Down();
    bool walking = false;
    // The cycle routine is alive (it may be winding down after a stop).
    bool cycling = false;
    int shownFrame = -1;
};

// A doll of size units square (32-pixel frames drawn at a whole multiple look best) in
// parent, anchored at its bottom centre with its pivot at its feet.
DollPresenter& BuildDoll(Node& parent, float size, const std::string& name = "Doll");

}  // namespace hd
