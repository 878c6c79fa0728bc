/*
 * Builds the path of each text from the language folder, reads it through the ResourceReader and
 * returns it parsed or trimmed. Records go through json to the reading function of their type,
 * item texts through item, and plain texts and stories through script. No result is stored, so
 * each call reads anew.
 */
#include "story/TextManager.h"

#include <algorithm>

#include "story/PlainText.h"

namespace hd {

std::string TextManager::json(const std::string& path) const {
    return reader.Read(path, ".json");
}

// Shares the trimming of script and drops the line number, so Story and StoryScript give the same
// text for an ID.
std::string TextManager::plain(const std::string& path) const {
    return script(path).Text;
}

// body and trimmed are views into text, so the result has to be copied into a string before text
// goes away.
TextManager::Script TextManager::script(const std::string& path) const {
    std::string text = reader.Read(path, ".txt");
    std::string_view body = PlainText::StripBom(text);
    std::string_view trimmed = PlainText::Trim(body);
    // The part cut off the top serves only to count its line ends. Two blank lines above the
    // script make firstLine 3, which is what Story::FromText expects as firstLineNumber.
    const auto dropped = body.substr(0, static_cast<size_t>(trimmed.data() - body.data()));
    const int firstLine = 1 + static_cast<int>(std::count(dropped.begin(), dropped.end(), '\n'));
    return {std::string(trimmed), firstLine};
}

ItemTextMaster TextManager::item(const std::string& path) const {
    // The path is passed a second time, with its extension, to name the file beside its contents.
    return ReadItemTextMaster(json(path), path + ".json");
}

MainTextMaster TextManager::Main() const {
    std::string path = "Text/" + language + "/Main";
    return ReadMainTextMaster(json(path), path + ".json");
}

TavernTextMaster TextManager::Tavern() const {
    std::string path = "Text/" + language + "/Tavern";
    return ReadTavernTextMaster(json(path), path + ".json");
}

BackyardTextMaster TextManager::Backyard() const {
    std::string path = "Text/" + language + "/Backyard";
    return ReadBackyardTextMaster(json(path), path + ".json");
}

ComfortTextMaster TextManager::Comfort() const {
    std::string path = "Text/" + language + "/Comfort";
    return ReadComfortTextMaster(json(path), path + ".json");
}

ResultTextMaster TextManager::Result() const {
    std::string path = "Text/" + language + "/Result";
    return ReadResultTextMaster(json(path), path + ".json");
}

ItemTextMaster TextManager::Hero(int id) const {
    return item(HeroPath(id));
}
ItemTextMaster TextManager::Skill(int heroID, int id) const {
    return item(SkillPath(heroID, id));
}
ItemTextMaster TextManager::Candy(int id) const {
    return item("Text/" + language + "/Candy/" + std::to_string(id));
}
ItemTextMaster TextManager::Relic(int id) const {
    return item("Text/" + language + "/Relic/" + std::to_string(id));
}

std::string TextManager::HeroProf(int id) const {
    return plain("Text/" + language + "/Hero/Profile/" + std::to_string(id));
}
std::string TextManager::Story(const std::string& id) const {
    return plain(StoryPath(id));
}
TextManager::Script TextManager::StoryScript(const std::string& id) const {
    return script(StoryPath(id));
}
std::string TextManager::StoryPrologue() const {
    return plain(StoryPath("prologue"));
}

}  // namespace hd
