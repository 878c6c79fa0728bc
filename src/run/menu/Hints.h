#pragma once
// The first-run hints: the first card pick, dice check, candy pick, shop and result
// screen each show their hint once, as a balloon that lets the screen play on. What was
// shown is kept in the player's settings, and the settings screen can bring it all back.
#include <string>

#include "context/PlayerSettings.h"

namespace hd {

class Node;
struct ComfortTextMaster;

// The hint's text (hint::CardPick ...), empty for an unknown name.
const std::string& HintText(const ComfortTextMaster& text, const std::string& name);

// Shows the named hint over layer unless it was shown before, and remembers it. A hint
// whose settings or texts cannot be read is left out: it never stops the game. True when
// it showed. Below the app bar, or low on the screen where the top is the screen's own,
// lifted by lift above what the screen keeps at its foot.
bool ShowHintOnce(Node& layer, const std::string& name, bool low = false, float lift = 0);

}  // namespace hd
