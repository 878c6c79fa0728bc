/*
 * Works out from the level's counts and tables how many frames each picture must have, and
 * compares that with what the files yield. CheckPictures names the pictures and the numbers
 * wanted; expectSheet reads one picture, passes its size from PngSize to SheetFrames and reports a
 * shortfall. Faults in a sidecar travel as exceptions from integer and SheetFrames up to
 * expectSheet, which turns them into problems, so one bad sidecar does not stop the pictures after
 * it.
 */
#include "content/PictureCheck.h"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "content/TextCheck.h"

namespace hd {
namespace {

// The caller must make sure that four bytes can be read from at, since nothing is checked here.
// Each byte goes through unsigned char, as a plain char of 0x80 or above could be sign-extended
// over the higher bits. The bytes 00 00 01 40 give 320.
int32_t bigEndian(const std::string& b, size_t at) {
    uint32_t v = 0;
    for (size_t i = 0; i < 4; ++i)
        v = (v << 8) | static_cast<unsigned char>(b[at + i]);
    return static_cast<int32_t>(v);
}

int integer(const nlohmann::json& j, const char* field) {
    if (!j.is_number_integer())
        throw std::runtime_error(std::string("\"") + field + "\" must be an integer");
    return j.get<int>();
}

// The picture at path exists and cuts into at least `wanted` frames of `what`.
void expectSheet(const ResourceReader& reader, ContentReport& report, const std::string& path,
                 int wanted, const std::string& what) {
    const std::string file = path + ".png";
    std::optional<std::pair<int, int>> size;
    try {
        size = PngSize(reader.Read(path, ".png"));
    } catch (const ResourceMissing&) {
        report.Add(file, "missing");
        return;
    }
    if (!size) {
        report.Add(file, "is not a PNG picture");
        return;
    }
    std::optional<std::string> sidecar;
    if (reader.Exists(path, ".sheet.json"))
        sidecar = reader.Read(path, ".sheet.json");
    int frames = 0;
    try {
        frames = SheetFrames(sidecar, size->first, size->second);
    } catch (const std::exception& e) {
        // The fault lies in the sidecar, so it is filed under that name and not the picture's.
        report.Add(path + ".sheet.json", e.what());
        return;
    }
    if (frames < wanted)
        report.Add(file, "needs " + std::to_string(wanted) + " frames (" + what + "), has " +
                             std::to_string(frames));
}

}  // namespace

std::optional<std::pair<int, int>> PngSize(const std::string& bytes) {
    static const std::string signature = "\x89PNG\r\n\x1a\n";
    // The length test comes first so that the reads up to byte 23 stay inside the string: 8 bytes
    // of signature, 4 of chunk length, the chunk type at 12, width at 16, height at 20.
    if (bytes.size() < 24 || bytes.compare(0, 8, signature) != 0 ||
        bytes.compare(12, 4, "IHDR") != 0)
        return std::nullopt;
    return std::make_pair(bigEndian(bytes, 16), bigEndian(bytes, 20));
}

int SheetFrames(const std::optional<std::string>& sidecar, int width, int height) {
    if (!sidecar)
        return 1;
    nlohmann::json j;
    try {
        j = nlohmann::json::parse(*sidecar);
    } catch (const nlohmann::json::parse_error& e) {
        throw std::runtime_error(std::string("not valid JSON: ") + e.what());
    }
    if (!j.is_object())
        throw std::runtime_error("must hold a JSON object");
    int frames = 1;
    // A list of rectangles wins over a grid: with both present, the grid fields are not even
    // looked at.
    if (j.contains("frames")) {
        if (!j["frames"].is_array())
            throw std::runtime_error("\"frames\" must be a list of [x, y, w, h]");
        frames = static_cast<int>(j["frames"].size());
    } else if (j.contains("frame_width") || j.contains("frame_height")) {
        if (!j.contains("frame_width") || !j.contains("frame_height"))
            throw std::runtime_error("a grid needs both \"frame_width\" and \"frame_height\"");
        const int fw = integer(j["frame_width"], "frame_width");
        const int fh = integer(j["frame_height"], "frame_height");
        if (fw <= 0 || fh <= 0)
            throw std::runtime_error("frame sizes must be positive");
        // Integer division drops cells cut off by the edge: a 100 × 64 picture with 32 × 32 frames
        // gives 3 * 2 = 6.
        frames = (width / fw) * (height / fh);
    }
    // The count can only lower the number: of 6 cells, a count of 4 leaves 4 and a count of 10
    // leaves 6.
    if (j.contains("count"))
        frames = std::min(frames, integer(j["count"], "count"));
    return frames;
}

void CheckPictures(const Level& level, const ResourceReader& reader, ContentReport& report) {
    for (int32_t h = 0; h < level.Hero.Num; ++h) {
        const std::string id = std::to_string(h);
        expectSheet(reader, report, "Hero/" + id, 12, "walking in four directions");
        expectSheet(reader, report, "Hero/Icon/" + id, 1, "the portrait");
    }
    expectSheet(reader, report, "Sheet/relic", level.Relic.Num, "one per relic");
    expectSheet(reader, report, "Sheet/candy", level.Candy.Num, "one per candy");
    expectSheet(reader, report, "Sheet/skill", level.Hero.Num * SkillsPerHero, "four per hero");
    expectSheet(reader, report, "Sheet/rare", static_cast<int>(level.RelicRare.PriceTable.size()),
                "one per rarity");
    // A face value v shows frame v − 1; a skill can add copies of a face, never new ones.
    int32_t highest = 1;
    for (int32_t c = 0; c < level.Candy.Num; ++c) {
        for (int32_t face : level.Candy.Table[static_cast<size_t>(c)].Rolls()) {
            // Starting from 1, the highest face is unaffected by faces below 1, which are reported
            // on their own.
            highest = std::max(highest, face);
            if (face < 1)
                report.Add("Master/CandyMaster.json",
                           "Table[" + std::to_string(c) + "] has the face " + std::to_string(face) +
                               ", which no die picture shows (faces start at 1)");
        }
    }
    expectSheet(reader, report, "Sheet/dice", highest, "one per face value up to the highest");
}

}  // namespace hd
