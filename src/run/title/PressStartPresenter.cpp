#include "run/title/PressStartPresenter.h"

#include "engine/node/NodeTweens.h"

namespace hd {

PressStartPresenter* PressStartPresenter::Find(const Node& from) {
    Stage* stage = from.GetStage();
    Node* title = stage ? stage->Root().Find("Tavern/Title/PressStart") : nullptr;
    return title ? title->Get<PressStartPresenter>() : nullptr;
}

Node& PressStartPresenter::startNode() const {
    return part("Start");
}

void PressStartPresenter::ShowPressStart() {
    MoveYTo(startNode(), ShownY, SlideSeconds);
}

void PressStartPresenter::HidePressStart() {
    Node& start = startNode();
    MoveYTo(start, -start.SizeDelta.y, SlideSeconds);
}

}  // namespace hd
