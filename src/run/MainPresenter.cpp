#include "run/MainPresenter.h"

#include "run/PresenterExtension.h"
#include "turn/TurnMachine.h"

namespace hd {

void MainPresenter::Start() {
    if (PresenterExtension::turn(node()).Current().Kind == TurnStepKind::pickCard) {
        ShowScore(true);
    } else {
        StartStory(true);
    }
}

Node& MainPresenter::view() const {
    return *node().Parent()->Find("View");
}

void MainPresenter::clearView() {
    for (Node** n : {&church, &storyNode, &endNode}) {
        if (*n)
            (*n)->Destroy();
        *n = nullptr;
    }
    StoryPstr = nullptr;
}

void MainPresenter::ShowScore(bool) {
    clearView();
}

void MainPresenter::StartStory(bool) {
    clearView();
}

void MainPresenter::ShowRunEnd() {
    clearView();
}

}  // namespace hd
