#pragma once
// The check that every screen keeps its words in place at the largest text scale: each
// shown text stays inside its box and off its sibling texts. Screen tests open a screen
// under the big look, then ask for the crowded texts (empty when all fit) and keep a
// screenshot to look at.
#include <string>

#include "engine/headless/Headless.h"
#include "engine/node/Node.h"

namespace hd::test {

// Every shown text under root that overflows its box, or whose words cross a sibling
// text's, by more than slack units; one line each, empty when all fit.
std::string crowdedTexts(Node& root, float slack = 1);

// The look with the largest text scale, applied now and stored for the scenes opened
// after it; the fixture puts the plain look back.
void applyLargestText();

// Lays the screen out, saves it as artefacts/<name>.png and returns crowdedTexts(root).
std::string crowdedShot(Headless& driver, Node& root, const std::string& name);

}  // namespace hd::test
