/*
 * Lays a map of edited files over the real data folder. Read and Exists ask the map first and turn
 * to the folder for paths it does not hold. The constructor cuts the cast through the same Json
 * and PutJson that tests use, so a test's later edits start from the two-hero files.
 */
#include "content/ContentFixture.h"

namespace hd::test {

ContentFixture::ContentFixture() : data(HD_SOURCE_DATA_DIR) {
    // Heroes 0 and 1 only: the masters, skills, missions and hall lines that name others go.
    auto hero = Json("Master/HeroMaster.json");
    hero["Num"] = 2;
    hero["Theme"].erase(hero["Theme"].begin() + 2, hero["Theme"].end());
    PutJson("Master/HeroMaster.json", hero);
    auto onlyTwo = [](nlohmann::json& records) {
        nlohmann::json kept = nlohmann::json::array();
        for (const auto& r : records) {
            if (r["HeroID"].get<int>() < 2)
                kept.push_back(r);
        }
        records = kept;
    };
    auto skill = Json("Master/SkillMaster.json");
    for (auto& [kind, records] : skill.items()) {
        // Members that are not lists hold no records to filter and stay as they are.
        if (records.is_array())
            onlyTwo(records);
    }
    PutJson("Master/SkillMaster.json", skill);
    auto mission = Json("Master/MissionMaster.json");
    onlyTwo(mission["GoalHero"]);
    PutJson("Master/MissionMaster.json", mission);
    auto tavern = Json("Text/ja/Tavern.json");
    tavern["HeroTweet"].erase(tavern["HeroTweet"].begin() + 2, tavern["HeroTweet"].end());
    PutJson("Text/ja/Tavern.json", tavern);
}

nlohmann::json ContentFixture::Json(const std::string& path) const {
    // Splits at the last dot, so "Sheet/relic.sheet.json" gives "Sheet/relic.sheet" and ".json". A
    // path without an extension makes substr throw.
    const auto dot = path.rfind('.');
    return nlohmann::json::parse(Read(path.substr(0, dot), path.substr(dot)));
}

std::string ContentFixture::Read(const std::string& path, const std::string& extension) const {
    const auto it = files.find(path + extension);
    if (it == files.end())
        return data.Read(path, extension);
    // An entry without text marks a deleted file, which must not fall back to the folder's copy.
    if (!it->second)
        throw ResourceMissing(path);
    return *it->second;
}

bool ContentFixture::Exists(const std::string& path, const std::string& extension) const {
    const auto it = files.find(path + extension);
    return it == files.end() ? data.Exists(path, extension) : it->second.has_value();
}

}  // namespace hd::test
