#include "content/ContentCheck.h"

#include <exception>
#include <optional>

#include "content/PictureCheck.h"
#include "content/RelicGroupCheck.h"
#include "content/StoryCheck.h"
#include "content/TextCheck.h"
#include "model/DataError.h"
#include "model/Level.h"
#include "story/TextManager.h"

namespace hd {

ContentReport CheckContent(const ResourceReader& reader) {
    ContentReport report;
    std::optional<Level> level;
    try {
        level.emplace(Level::Load(reader, "Master"));
    } catch (const DataError& e) {
        // The loader's message starts with the file; keep the rest as the problem.
        const std::string what = e.what();
        const std::string prefix = e.File + ": ";
        report.Add("Master/" + e.File,
                   what.rfind(prefix, 0) == 0 ? what.substr(prefix.size()) : what);
    } catch (const std::exception& e) {
        report.Add("Master", e.what());
    }
    // Without masters there is no telling which IDs exist; the rest would only guess.
    if (!level)
        return report;

    const TextManager texts(reader);
    CheckTexts(*level, texts, reader, report);
    CheckRelicGroups(*level, report);
    CheckPictures(*level, reader, report);
    CheckStories(*level, texts, reader, report);
    return report;
}

ContentReport CheckContent(const std::filesystem::path& dataDir) {
    const FolderResourceReader reader(dataDir);
    return CheckContent(reader);
}

}  // namespace hd
