/*
 * Turns a sidecar's JSON text into frame rectangles and a border, checked against the size of the
 * picture. Parse settles the frames first, from a list, a grid or the whole picture, and then lets
 * the count shorten them, so the count works the same for all three. The first problem found
 * throws SheetFileError, so a caller gets a complete sheet or none.
 */
#include "engine/resource/SheetFile.h"

#include <nlohmann/json.hpp>

namespace hd {

namespace {
[[noreturn]] void fail(const std::string& file, const std::string& what) {
    throw SheetFileError(file + ": " + what);
}

// Refuses 16.5, 16.0 and "16" alike; without the check, get would cut a fraction off silently.
int integer(const nlohmann::json& j, const std::string& file, const std::string& field) {
    if (!j.is_number_integer())
        fail(file, "\"" + field + "\" must be an integer");
    return j.get<int>();
}
}  // namespace

SheetFile SheetFile::Parse(const std::string& text, const std::string& file, int width,
                           int height) {
    nlohmann::json j;
    try {
        j = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        fail(file, std::string("not valid JSON: ") + e.what());
    }
    // Needed because contains is false on a list or a number, which would then pass as a sheet of
    // one whole-picture frame.
    if (!j.is_object())
        fail(file, "must hold a JSON object");
    SheetFile sheet;
    // An explicit list wins: grid sizes beside it are not read.
    if (j.contains("frames")) {
        const auto& list = j["frames"];
        if (!list.is_array())
            fail(file, "\"frames\" must be a list of [x, y, w, h]");
        // A sheet always has a first frame: screens show it before any other.
        if (list.empty())
            fail(file, "\"frames\" lists no frame");
        for (std::size_t i = 0; i < list.size(); ++i) {
            std::string field = "frames[" + std::to_string(i) + "]";
            const auto& r = list[i];
            if (!r.is_array() || r.size() != 4)
                fail(file, "\"" + field + "\" must be [x, y, w, h]");
            SDL_Rect rect{integer(r[0], file, field), integer(r[1], file, field),
                          integer(r[2], file, field), integer(r[3], file, field)};
            // A frame may touch the far edge: in a picture 64 wide, x 48 with w 16 ends at 64 and
            // fits, while x 49 fails.
            if (rect.x < 0 || rect.y < 0 || rect.w <= 0 || rect.h <= 0 || rect.x + rect.w > width ||
                rect.y + rect.h > height) {
                fail(file, "\"" + field + "\" lies outside the " + std::to_string(width) + " x " +
                               std::to_string(height) + " picture");
            }
            sheet.Frames.push_back(rect);
        }
    } else if (j.contains("frame_width") || j.contains("frame_height")) {
        if (!j.contains("frame_width") || !j.contains("frame_height")) {
            fail(file, "a grid needs both \"frame_width\" and \"frame_height\"");
        }
        int fw = integer(j["frame_width"], file, "frame_width");
        int fh = integer(j["frame_height"], file, "frame_height");
        // A size of zero would keep the loops below from advancing.
        if (fw <= 0 || fh <= 0)
            fail(file, "frame sizes must be positive");
        // Only whole frames count: a 100 x 64 picture cut at 32 x 32 gives three columns and two
        // rows, and the last 4 pixels of each row are left out.
        for (int y = 0; y + fh <= height; y += fh) {
            for (int x = 0; x + fw <= width; x += fw)
                sheet.Frames.push_back({x, y, fw, fh});
        }
        if (sheet.Frames.empty())
            fail(file, "the picture is smaller than one frame");
    } else {
        sheet.Frames.push_back({0, 0, width, height});
    }
    if (j.contains("count")) {
        int count = integer(j["count"], file, "count");
        // The count can only shorten the list: with 6 frames, 5 drops the last and 7 is an error.
        if (count <= 0 || count > static_cast<int>(sheet.Frames.size())) {
            fail(file, "\"count\" " + std::to_string(count) + " must be between 1 and " +
                           std::to_string(sheet.Frames.size()));
        }
        sheet.Frames.resize(count);
    }
    if (j.contains("border")) {
        const auto& b = j["border"];
        if (!b.is_array() || b.size() != 4)
            fail(file, "\"border\" must be [left, top, right, bottom]");
        int l = integer(b[0], file, "border"), t = integer(b[1], file, "border");
        int r = integer(b[2], file, "border"), bo = integer(b[3], file, "border");
        if (l < 0 || t < 0 || r < 0 || bo < 0)
            fail(file, "\"border\" values must not be negative");
        // The file's order is left, top, right, bottom, but Insets takes left, right, top, bottom,
        // so [1, 2, 3, 4] becomes {1, 3, 2, 4}.
        sheet.Border = {static_cast<float>(l), static_cast<float>(r), static_cast<float>(t),
                        static_cast<float>(bo)};
    }
    return sheet;
}

}  // namespace hd
