#include "tavern/HallKeys.h"

#include "engine/widget/ArrowKeys.h"
#include "engine/widget/Button.h"
#include "engine/widget/ScrollView.h"
#include "model/HallGrid.h"
#include "tavern/DollPresenter.h"
#include "tavern/HallPresenter.h"

namespace hd::hallkeys {

namespace {
Vec2Int cellAt(const Node& figure) {
    return HallGrid::CellOf(figure.AnchoredPosition.x, figure.AnchoredPosition.y);
}

// The tap box of the figure standing on the cell, in any of the hall's layers.
Button* tapOn(const HallPresenter& hall, Vec2Int cell) {
    for (Node* layer : hall.BgLayer) {
        for (std::size_t i = 0; i < layer->ChildCount(); ++i) {
            Node& figure = layer->Child(i);
            Node* tap = figure.Find("Tap");
            Button* b = tap ? tap->Get<Button>() : nullptr;
            if (b && figure.ActiveSelf() && cellAt(figure) == cell)
                return b;
        }
    }
    return nullptr;
}
}  // namespace

void Attach(HallPresenter& hall) {
    auto& keys = hall.Tavern->GetNode().AddComponent<ArrowKeys>();
    keys.OnArrow = [&hall](Vec2 way) {
        // On the way to someone the hero is not steered; the key is still the hall's.
        if (hall.Talking())
            return true;
        const Vec2Int step{int(way.x), int(way.y)};
        const Vec2Int to = hall.WalkTo() + step;
        if (!hall.Grid().Open(to)) {
            // A wall, a table or someone in the way: a standing hero turns to face it, so
            // Enter talks to whoever stands there.
            if (!hall.Player->Walking())
                hall.Player->StopWalk(step);
            return true;
        }
        // The hero walks to the middle of the view: centring the tile sends it there, one
        // tile past the one it is heading for; the view's move calls OnTavernScroll.
        hall.Tavern->StopMovement();
        const Vec2Int at = HallGrid::PositionOf(to);
        hall.Tavern->Content->AnchoredPosition = {-float(at.x), -float(at.y)};
        return true;
    };
    keys.OnEnter = [&hall] {
        if (hall.Talking())
            return true;
        // Staff stand behind their counters: the person faced may be one tile farther.
        const Vec2Int facing = hall.Player->Facing();
        const Vec2Int at = cellAt(hall.PlayerNode());
        for (int reach = 1; reach <= 2; ++reach) {
            if (Button* b = tapOn(hall, at + facing * reach))
                return b->Click();
        }
        return false;
    };
}

}  // namespace hd::hallkeys
