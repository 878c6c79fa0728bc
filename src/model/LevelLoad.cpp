/*
 * Builds a Level from its JSON masters, taken from a directory or from a ResourceReader. Both Load
 * overloads give loadMasters a callback that fetches text by file name; it parses the masters and
 * moves them into the constructor, which validates them together. A source that cannot be read
 * raises a DataError naming the file, so no partly filled Level is returned.
 */
#include <fstream>
#include <functional>
#include <sstream>

#include "model/DataError.h"
#include "model/Level.h"
#include "model/MasterJson.h"

namespace hd {
namespace {

// Reads the eight masters; text(name) gives the contents of <name>.json or throws.
Level loadMasters(const std::function<std::string(const std::string& file)>& text) {
    // The parsed json stays a local of this lambda, alive while parse reads it through JsonValue.
    auto read = [&](const std::string& name, auto parse) {
        const std::string file = name + ".json";
        const nlohmann::json json = ParseJsonText(file, text(file));
        return parse(JsonValue(file, json, ""));
    };
    // Separate statements fix the reading order. As constructor arguments the calls could run in
    // any order, and which of several broken files is reported first could vary.
    auto masterDefault = read("MasterDefault", ReadMasterDefault);
    auto deck = read("DeckMaster", ReadDeckMaster);
    auto candy = read("CandyMaster", ReadCandyMaster);
    auto relic = read("RelicMaster", ReadRelicMaster);
    auto relicRare = read("RelicRareMaster", ReadRelicRareMaster);
    auto hero = read("HeroMaster", ReadHeroMaster);
    auto skill = read("SkillMaster", ReadSkillMaster);
    auto mission = read("MissionMaster", ReadMissionMaster);
    return Level(std::move(masterDefault), std::move(deck), std::move(candy), std::move(relic),
                 std::move(relicRare), std::move(hero), std::move(skill), std::move(mission));
}

}  // namespace

Level::Level(hd::MasterDefault masterDefault, DeckMaster deck, CandyMaster candy, RelicMaster relic,
             RelicRareMaster relicRare, HeroMaster hero, SkillMaster skill, MissionMaster mission)
    : MasterDefault(std::move(masterDefault)),
      Deck(std::move(deck)),
      Candy(std::move(candy)),
      Relic(std::move(relic)),
      RelicRare(std::move(relicRare)),
      Hero(std::move(hero)),
      Skill(std::move(skill)),
      Mission(std::move(mission)) {
    // Runs in the body, when the members have been filled; the parameters have been moved from by
    // then.
    Validate();
}

Level Level::Load(const std::filesystem::path& masterDir) {
    return loadMasters([&](const std::string& file) {
        const std::filesystem::path path = masterDir / file;
        std::ifstream in(path, std::ios::binary);
        // A stream that fails to open does not throw by default, so the state is tested here.
        if (!in)
            throw DataError(file, "", "cannot read " + path.string());
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    });
}

Level Level::Load(const ResourceReader& reader, const std::string& folder) {
    return loadMasters([&](const std::string& file) {
        // The reader takes the extension separately. In folder "data", "DeckMaster.json" is read
        // as "data/DeckMaster".
        const std::string name = file.substr(0, file.size() - 5);  // without ".json"
        const std::string path = folder.empty() ? name : folder + "/" + name;
        try {
            return reader.Read(path, ".json");
        } catch (const ResourceMissing&) {
            // Translated so that a missing master raises the same type from both overloads; other
            // exceptions pass through.
            throw DataError(file, "", "cannot read resource " + path);
        }
    });
}

}  // namespace hd
