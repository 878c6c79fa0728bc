/*
 * Gathers the pictures of every art group into one list, supplies the hall's data file, and lays
 * out chosen pictures on one sheet for viewing. ContactSheet works in two passes, first placing
 * the pictures to learn the sheet's height, then drawing them.
 */
#include "Catalog.h"

#include <algorithm>

#include "Backgrounds.h"
#include "Cast.h"
#include "Emoticons.h"
#include "Hall.h"
#include "Interface.h"
#include "Items.h"

namespace hd::art {

std::vector<Picture> AllPictures() {
    std::vector<Picture> all;
    // Takes the list by value, so its pictures can be moved out instead of copied.
    auto add = [&](std::vector<Picture> more) {
        for (auto& p : more)
            all.push_back(std::move(p));
    };
    add(CastPictures());
    add(ItemPictures());
    add(EmoticonPictures());
    add(BackgroundPictures());
    add(HallPictures());
    add(InterfacePictures());
    return all;
}

std::vector<DataFile> AllDataFiles() {
    return {{"Tavern/hall.json", HallJson(Hall())}};
}

Canvas ContactSheet(const std::vector<Picture>& pictures, const std::string& prefix, int scale) {
    const int width = 1600, gap = 8;
    struct Place {
        const Picture* p;
        int x, y;
    };
    std::vector<Place> places;
    int x = gap, y = gap, rowHeight = 0;
    for (auto& p : pictures) {
        // Searching backwards from position 0 can match just at the start, which makes this a
        // starts-with test.
        if (p.Path.rfind(prefix, 0) != 0)
            continue;
        int w = p.Image.Width() * scale, h = p.Image.Height() * scale;
        // Wraps when the right margin would be crossed; 128-pixel pictures fit 11 to a row. The x
        // > gap test keeps an overwide picture from leaving an empty row; Set and Blend cut it off
        // at the edge.
        if (x + w + gap > width && x > gap) {
            x = gap;
            y += rowHeight + gap;
            rowHeight = 0;
        }
        places.push_back({&p, x, y});
        x += w + gap;
        rowHeight = std::max(rowHeight, h);
    }
    Canvas sheet(width, std::max(y + rowHeight + gap, 2 * gap), Rgb(0x9a9a9a));
    // A light checker behind each picture shows its clear pixels.
    for (auto& pl : places) {
        int w = pl.p->Image.Width() * scale, h = pl.p->Image.Height() * scale;
        for (int j = 0; j < h; ++j)
            for (int i = 0; i < w; ++i)
                sheet.Set(pl.x + i, pl.y + j,
                          ((i / 8 + j / 8) % 2) ? Rgb(0xb4b4b4) : Rgb(0xa8a8a8));
        sheet.BlitScaled(pl.p->Image, pl.x, pl.y, scale);
    }
    return sheet;
}

}  // namespace hd::art
