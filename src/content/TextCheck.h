#pragma once
// The text side of the content check: every hero, skill, relic and candy has its name
// record, every hero a profile, and the text arrays read by ID or level have an entry
// for each (mission names, hall lines, spec flavour lines), never an empty list to draw from.
// Every text also keeps one spacing after ！ and ？, so that the console and the popups read
// the same whichever file a line comes from.
#include <string>
#include <string_view>

#include "content/ContentReport.h"
#include "model/Level.h"
#include "resource/ResourceReader.h"
#include "story/TextManager.h"

namespace hd {

// Every hero has this many skills (the skill sheet holds four per hero).
inline constexpr int SkillsPerHero = 4;

// Inside a line a ！ or ？ (or a run of them) is followed by a full-width space; at the end
// of a line or before a closing bracket by nothing. "" when the text keeps to that, else
// the problem, quoting the place.
std::string PunctuationFault(std::string_view text);

// reader gives the record files as written, so that every string in them is looked at.
void CheckTexts(const Level& level, const TextManager& texts, const ResourceReader& reader,
                ContentReport& report);

}  // namespace hd
