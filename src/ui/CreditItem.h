#pragma once
// One entry of the credits: a heading, a few lines about who or what made the game, and a
// link button to its page when it has one. The credits list and the staff roll are
// columns of these.
#include <string>

#include "engine/Math.h"
#include "engine/node/Component.h"

namespace hd {

class Node;

// What an entry says; LinkTo is an https address or empty.
struct CreditEntry {
    std::string Title;
    std::string Text;
    std::string LinkTo;
};

class CreditItem : public Component {
public:
    static constexpr float LinkWidth = 120;

    // Adds the entry as the last row of column, its words in ink.
    static CreditItem& Create(Node& column, const CreditEntry& entry, const std::string& name,
                              Color ink);

    Node* Link = nullptr;  // shown exactly when LinkTo is not empty
    std::string LinkTo;

    // Opens LinkTo in the system browser.
    void OnLinkClick();
};

}  // namespace hd
