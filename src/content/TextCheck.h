#pragma once
// The text side of the content check: every hero, skill, relic and candy has its name
// record, every hero a profile, and the text arrays read by ID or level have an entry
// for each (mission names, hall lines, spec flavour lines), never an empty list to draw from.
#include "content/ContentReport.h"
#include "model/Level.h"
#include "story/TextManager.h"

namespace hd {

// Every hero has this many skills (the skill sheet holds four per hero).
inline constexpr int SkillsPerHero = 4;

void CheckTexts(const Level& level, const TextManager& texts, ContentReport& report);

}  // namespace hd
