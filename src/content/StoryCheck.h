#pragma once
// The story side of the content check. Every story the game can reach must have a
// script that parses and that plays to its end under every check order it can be given
// (all 24 orders of the four specs for dates and bosses) and every run of up to three
// failed checks before a success; the last floor's bosses must reach their goal line
// when their checks succeed, and no other story may have one; every background and
// music a script names must exist.
#include "content/ContentReport.h"
#include "model/Level.h"
#include "resource/ResourceReader.h"
#include "story/TextManager.h"

namespace hd {

// Steps allowed for one play of a script: far beyond any real story, small enough that
// a loop is found at once.
inline constexpr int StoryWalkSteps = 5000;
// Failed checks tried before the success that ends a retry loop.
inline constexpr int StoryWalkFailures = 3;

void CheckStories(const Level& level, const TextManager& texts, const ResourceReader& reader,
                  ContentReport& report);

}  // namespace hd
