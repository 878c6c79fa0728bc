/*
 * Makes the hero's doll in its layer and builds its two walks as sequences: up from below the
 * layer to the resting height, and from where it stands to a given point. Each walk is a callback
 * that starts the walking, a tween of the doll's anchored position and a callback that stops it.
 * PlayersLayer and DollPrefab must be set before Setup, and Setup must run before SlideIn or
 * MoveTo, which use Doll unchecked; BuildPlayers keeps this order.
 */
#include "run/church/PlayerPresenter.h"

#include <stdexcept>

#include "engine/anim/Tweener.h"
#include "engine/node/NodeTweens.h"
#include "tavern/DollPresenter.h"
#include "ui/BasePresenter.h"
#include "ui/ModalTweens.h"

namespace hd {

namespace {
// The doll's feet (its pivot) in stage units, from the last layout.
Vec2 feet(const Node& node) {
    // The pivot is a fraction of the rect: with X = 100, W = 64 and a pivot of 0.5 the feet are at
    // x = 132.
    Rect r = node.WorldRect();
    return {r.X + r.W * node.Pivot.x, r.Y + r.H * node.Pivot.y};
}
}  // namespace

void PlayerPresenter::Setup(int currentHero) {
    if (!PlayersLayer || !DollPrefab) {
        throw std::logic_error("PlayerPresenter on \"" + GetNode().Path() +
                               "\" needs its PlayersLayer and DollPrefab");
    }
    Doll = &DollPrefab(*PlayersLayer);
    Doll->HeroID(currentHero);
    Doll->GetNode().AnchoredPosition = {0, 0};
}

float PlayerPresenter::RestY() {
    return static_cast<float>(BasePresenter::SafeArea().Bottom) + playerY;
}

std::shared_ptr<Sequence> PlayerPresenter::SlideIn() {
    Node& doll = Doll->GetNode();
    DollPresenter* walker = Doll;
    doll.AnchoredPosition = {0, -playerHeight};
    auto sequence = modal::TweenerOf(doll).NewSequence();
    sequence->AppendCallback([walker] { walker->Walk(Vec2Int::Up()); });
    sequence->Append(MoveYTo(doll, RestY(), SlideSeconds));
    sequence->AppendCallback([walker] { walker->StopWalk(); });
    return sequence;
}

std::shared_ptr<Sequence> PlayerPresenter::MoveTo(Vec2 world) {
    Node* doll = &Doll->GetNode();
    DollPresenter* walker = Doll;
    // The start is read when the walk begins, so an earlier motion in the same timeline
    // has already put the doll where it starts from.
    struct Path {
        Vec2 from, to;
    };
    // Shared by the two lambdas below, which run after this method has returned: the first fills
    // it, the second reads it.
    auto path = std::make_shared<Path>();
    auto walk = std::make_shared<ValueTween<float>>(
        doll,
        [doll, path, world] {
            Vec2 scale = doll->Parent() ? doll->Parent()->WorldScale() : Vec2{1, 1};
            // The way is measured in world units but the position is in the parent's, so it is
            // divided by the parent's scale: 90 world units under a scale of 3 move the doll by
            // 30.
            Vec2 along = world - feet(*doll);
            path->from = doll->AnchoredPosition;
            path->to = path->from + Vec2{along.x / scale.x, along.y / scale.y};
            return 0.0f;
        },
        [doll, path](float t) { doll->AnchoredPosition = Lerp(path->from, path->to, t); }, 1.0f,
        MoveSeconds);
    auto sequence = modal::TweenerOf(*doll).NewSequence();
    sequence->AppendCallback([walker] { walker->Walk(Vec2Int::Up()); });
    sequence->Append(walk);
    sequence->AppendCallback([walker] { walker->StopWalk(); });
    return sequence;
}

PlayerPresenter& BuildPlayers(Node& owner, Node& parent, int currentHero) {
    auto& players = owner.AddComponent<PlayerPresenter>();
    Node& layer = parent.Add("Players");
    layer.SetAnchors({0, 0}, {1, 0});
    layer.Pivot = {0.5f, 0};
    layer.SizeDelta = {0, 160};
    players.PlayersLayer = &layer;
    players.DollPrefab = [](Node& into) -> DollPresenter& {
        return BuildDoll(into, PlayerPresenter::playerHeight);
    };
    players.Setup(currentHero);
    return players;
}

}  // namespace hd
