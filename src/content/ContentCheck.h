#pragma once
// The whole content check behind `hundred-days check-content`: loads the masters, the
// text records and every story the game can reach through the game's own loaders, and
// reports each fault with its file instead of stopping at the first.
#include <filesystem>

#include "content/ContentReport.h"
#include "resource/ResourceReader.h"

namespace hd {

// Checks the data below reader's root (masters in "Master/", texts and stories in the
// "ja" folders). Never throws for bad data: every fault becomes a problem.
ContentReport CheckContent(const ResourceReader& reader);
ContentReport CheckContent(const std::filesystem::path& dataDir);

}  // namespace hd
