// Master files as an editor may get them wrong: the first byte picks which of the eight
// masters the rest stands for, the other seven are the small set the rules' tests use
// (the game's own are five times larger and halve the runs per second). Loading ends
// with a checked Level or a DataError; nothing else.
#include <array>
#include <map>

#include "FuzzData.h"
#include "model/DataError.h"

namespace {

constexpr std::array<const char*, 8> masters = {"MasterDefault", "DeckMaster",      "CandyMaster",
                                                "RelicMaster",   "RelicRareMaster", "HeroMaster",
                                                "SkillMaster",   "MissionMaster"};

// The game's masters, with one of them replaced by the input.
class OneReplaced : public hd::ResourceReader {
public:
    OneReplaced(std::string name, std::string text)
        : name(std::move(name)), text(std::move(text)) {}
    std::string Read(const std::string& path, const std::string& extension) const override {
        if (path == "Master/" + name)
            return text;
        static const std::map<std::string, std::string> game = [] {
            hd::FolderResourceReader folder(HD_FIXTURE_DIR "/master");
            std::map<std::string, std::string> m;
            for (const char* master : masters)
                m[std::string("Master/") + master] = folder.Read(master, ".json");
            return m;
        }();
        (void)extension;
        return game.at(path);
    }
    bool Exists(const std::string&, const std::string&) const override { return true; }

private:
    std::string name, text;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    const OneReplaced reader(masters[data[0] % masters.size()], hd::fuzz::Text(data + 1, size - 1));
    try {
        hd::Level::Load(reader, "Master");
    } catch (const hd::DataError&) {
    }
    return 0;
}
