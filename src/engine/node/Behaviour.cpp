/*
 * Resolves the services a scripted component uses, each looked up on demand through the stage of
 * its node; when one is absent a logic_error names the node's path, so the failure points at its
 * place in the tree.
 */
#include "engine/node/Behaviour.h"

#include <stdexcept>

namespace hd {

namespace {
template <class T>
T& need(T* service, const Behaviour& self, const char* what) {
    if (!service)
        throw std::logic_error("\"" + self.GetNode().Path() + "\" has no " + what);
    return *service;
}
}  // namespace

Stage& Behaviour::stage() const {
    return need(Stage::Of(GetNode()), *this, "stage");
}

Resources& Behaviour::res() const {
    return need(stage().Res, *this, "pictures on its stage");
}

AudioSystem& Behaviour::audio() const {
    return need(stage().Audio, *this, "sound on its stage");
}

hd::Platform& Behaviour::platform() const {
    return need(stage().Device, *this, "device on its stage");
}

// An empty path gives the screen's own node, and a child already marked destroyed counts as
// absent.
Node& Behaviour::part(std::string_view path) const {
    Node* n = GetNode().Find(path);
    if (!n) {
        throw std::logic_error("\"" + GetNode().Path() + "\" has no part \"" + std::string(path) +
                               "\"");
    }
    return *n;
}

}  // namespace hd
