#include "run/church/ChurchView.h"

#include <cmath>

#include "engine/widget/GridLayout.h"
#include "engine/widget/Image.h"
#include "engine/widget/ScrollView.h"
#include "run/church/PlayerPresenter.h"
#include "tavern/ChurchPresenter.h"

namespace hd {

namespace {
// Enough tiles to floor a strip of this size; the view clips what overhangs.
void floorTiles(Node& strip, float width, float height) {
    int columns = static_cast<int>(std::ceil(width / ChurchTile));
    int rows = static_cast<int>(std::ceil(height / ChurchTile));
    // From the middle outwards, so that every screen width sees the same aisle.
    float left = -static_cast<float>(columns) * ChurchTile / 2;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            Node& tile = strip.Add("Tile");
            tile.Place({0.5f, 1},
                       {left + static_cast<float>(column) * ChurchTile,
                        -static_cast<float>(row) * ChurchTile},
                       {ChurchTile, ChurchTile});
            tile.Pivot = {0, 1};
            tile.AddComponent<Image>().Load("Bg/church").CatchClicks = false;
        }
    }
}
}  // namespace

ChurchPresenter& BuildChurch(Node& parent, int currentHero, float stripHeight) {
    Node& root = parent.Add("Church");
    root.Stretch();
    auto& church = root.AddComponent<ChurchPresenter>();

    Node& view = root.Add("View");
    view.Stretch();
    view.ClipChildren = true;
    church.Church = &view.AddComponent<ScrollView>();
    Node& strip = view.Add("Content");
    strip.SetAnchors({0, 1}, {1, 1});
    strip.Pivot = {0.5f, 1};
    strip.SizeDelta = {0, stripHeight};
    church.Church->Content = &strip;
    // Floors the widest portrait screen; a phone shows the middle of it.
    floorTiles(strip, 480, stripHeight);

    church.PlayerPstr = &BuildPlayers(root, root, currentHero);
    root.SetActive(false);
    return church;
}

}  // namespace hd
