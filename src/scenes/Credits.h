#pragma once
// The game's credit entries, read from "Credit/credits" (data/Credit/credits.json): a list
// "Credit" of records with Title, Text and LinkTo (an https address, or "" for none).
#include <vector>

#include "ui/CreditItem.h"

namespace hd {

class ResourceReader;

// Throws DataError naming the file and the field of a bad entry.
std::vector<CreditEntry> LoadCredits(const ResourceReader& reader);

}  // namespace hd
