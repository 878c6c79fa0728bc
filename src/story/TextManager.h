#pragma once
// The one place that knows where the texts live: the language folder and the resource
// path of every text record, item text, hero profile and story script. Each access
// reads the resource again; nothing is kept here.
#include <string>

#include "resource/ResourceReader.h"
#include "story/ComfortTextMaster.h"
#include "story/TextRecordRead.h"

namespace hd {

class TextManager {
public:
    // reader must outlive this manager.
    explicit TextManager(const ResourceReader& reader) : reader(reader) {}

    // The text language folder. Always "ja": the system language never changes it.
    const std::string& lang() const { return language; }

    // Missing resources raise ResourceMissing; faulty records raise TextRecordError.
    MainTextMaster Main() const;
    TavernTextMaster Tavern() const;
    BackyardTextMaster Backyard() const;
    ResultTextMaster Result() const;
    ComfortTextMaster Comfort() const;
    ItemTextMaster Hero(int id) const;
    // Hero and skill ID are written side by side: Skill(1, 12) and Skill(11, 2) are one file.
    ItemTextMaster Skill(int heroID, int id) const;
    ItemTextMaster Candy(int id) const;
    ItemTextMaster Relic(int id) const;

    // Plain texts, trimmed.
    std::string HeroProf(int id) const;
    std::string Story(const std::string& id) const;
    std::string StoryPrologue() const;

    // A story script as Story(id) gives it, with the line of the file that its first line
    // is (trimming drops the blank lines above it), so that errors name the file's lines.
    struct Script {
        std::string Text;
        int FirstLine = 1;
    };
    Script StoryScript(const std::string& id) const;

    // The resource paths, without extension.
    std::string HeroPath(int id) const {
        return "Text/" + language + "/Hero/" + std::to_string(id);
    }
    std::string SkillPath(int heroID, int id) const {
        return "Text/" + language + "/Skill/" + std::to_string(heroID) + std::to_string(id);
    }
    std::string StoryPath(const std::string& id) const { return "Story/" + language + "/" + id; }

private:
    std::string json(const std::string& path) const;
    std::string plain(const std::string& path) const;
    Script script(const std::string& path) const;
    ItemTextMaster item(const std::string& path) const;

    const ResourceReader& reader;
    std::string language = "ja";
};

}  // namespace hd
