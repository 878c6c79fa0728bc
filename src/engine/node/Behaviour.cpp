#include "engine/node/Behaviour.h"

#include <stdexcept>

namespace hd {

Node& Behaviour::part(std::string_view path) const {
    Node* n = GetNode().Find(path);
    if (!n) {
        throw std::logic_error("\"" + GetNode().Path() + "\" has no part \"" + std::string(path) +
                               "\"");
    }
    return *n;
}

}  // namespace hd
