/*
 * Writes the JSON text that tells how a picture is cut, and packs equal frames into one sheet and
 * reads them back, with frame i in column i % columns and row i / columns both ways.
 */
#include "Picture.h"

#include <stdexcept>

namespace hd::art {

std::string GridSidecar(int w, int h, int count) {
    std::string s =
        "{\"frame_width\": " + std::to_string(w) + ", \"frame_height\": " + std::to_string(h);
    if (count >= 0)
        s += ", \"count\": " + std::to_string(count);
    return s + "}\n";
}

std::string BorderSidecar(int w, int h, int l, int t, int r, int b) {
    return "{\"frame_width\": " + std::to_string(w) + ", \"frame_height\": " + std::to_string(h) +
           ", \"border\": [" + std::to_string(l) + ", " + std::to_string(t) + ", " +
           std::to_string(r) + ", " + std::to_string(b) + "]}\n";
}

Canvas PackGrid(const std::vector<Canvas>& frames, int columns) {
    if (frames.empty())
        throw std::invalid_argument("artgen: a sheet needs frames");
    int w = frames[0].Width(), h = frames[0].Height();
    // Rounds up, so 10 frames in 4 columns take (10 + 3) / 4 = 3 rows; columns must be above zero.
    int rows = (int(frames.size()) + columns - 1) / columns;
    Canvas sheet(w * std::min(columns, int(frames.size())), h * rows);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        if (frames[i].Width() != w || frames[i].Height() != h)
            throw std::invalid_argument("artgen: frames of one sheet differ in size");
        sheet.Blit(frames[i], int(i % columns) * w, int(i / columns) * h);
    }
    return sheet;
}

Canvas GridFrame(const Canvas& sheet, int w, int h, int index) {
    // Taken from the width, so a short row still reads back: 3 frames packed for 8 columns give 3
    // * w, hence 3 columns here.
    int columns = sheet.Width() / w;
    return sheet.Crop(index % columns * w, index / columns * h, w, h);
}

}  // namespace hd::art
