/*
 * Finds the scene's shared components by tag through a node's stage, so a screen needs no pointers
 * handed to it. The controller, MainPresenter and SceneShared are looked up as components of the
 * same tagged node. Tagged lookups that return pointers give null when the stage, node or
 * component is absent; turn, textMgr, bgm and level throw std::logic_error instead.
 */
#include "run/PresenterExtension.h"

#include <stdexcept>

#include "engine/node/Stage.h"
#include "run/MainPresenter.h"
#include "run/RunController.h"
#include "scenes/SceneShared.h"
#include "tavern/TavernPresenter.h"

namespace hd::PresenterExtension {

namespace {
Node* tagged(const Node& from, const char* tag) {
    Stage* stage = from.GetStage();
    return stage ? stage->FindTag(tag) : nullptr;
}

SceneShared* shared(const Node& from) {
    Node* n = tagged(from, RunController::Tag);
    return n ? n->Get<SceneShared>() : nullptr;
}

RunController& controller(const Node& from) {
    RunController* c = ctrl(from);
    if (!c)
        throw std::logic_error("no run scene controller above " + from.Path());
    return *c;
}
}  // namespace

RunController* ctrl(const Node& from) {
    Node* n = tagged(from, RunController::Tag);
    return n ? n->Get<RunController>() : nullptr;
}

GameContext* gameCtx(const Node& from) {
    RunController* c = ctrl(from);
    return c ? &c->Context() : nullptr;
}

TurnMachine& turn(const Node& from) {
    return controller(from).Machine();
}

MainPresenter* mainPstr(const Node& from) {
    Node* n = tagged(from, RunController::Tag);
    return n ? n->Get<MainPresenter>() : nullptr;
}

TavernPresenter* tavernPstr(const Node& from) {
    return TavernPresenter::Find(from);
}

// SceneShared comes first, so the controller is asked only in a scene without one; with neither,
// this throws. bgm follows the same order.
const TextManager& textMgr(const Node& from) {
    if (SceneShared* s = shared(from))
        return s->Text;
    return controller(from).Text();
}

MusicPlayer& bgm(const Node& from) {
    if (SceneShared* s = shared(from))
        return s->Bgm();
    return controller(from).Bgm();
}

const Level& level(const Node& from) {
    Node* n = tagged(from, LevelHolder::Tag);
    // A node with the tag but no LevelHolder counts as missing too.
    if (!n || !n->Get<LevelHolder>())
        throw std::logic_error("no rules node tagged Level above " + from.Path());
    return n->Get<LevelHolder>()->Rules;
}

}  // namespace hd::PresenterExtension
