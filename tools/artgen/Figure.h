#pragma once
// The walking figures of the game (heroes, guests and staff), drawn from a short
// description of each person: build, hair, clothes and the things they carry. The
// portraits draw the same description again as a bust at their own size.
#include "Canvas.h"

namespace hd::art {

enum class Facing { down, left, right, up };
enum class Build { small, normal, slim, tall };
enum class Hair { spiky, straightLong, crop, twinTails, sweptEye, ponytail, bun, none };
enum class Top { jacket, cardigan, tank, dress, coat, kimono, robe, habit, tunic, cloak, miko };
enum class Bottom { pants, skirt, hakama, hidden };
enum class Carry { nothing, sword, backpack, lute, book, gohei };
enum class Headwear { nothing, headband, strawHat, hood, veil, feather };

struct Look {
    Build Body = Build::normal;
    Color Skin = pal::Skin, SkinShade = pal::SkinShade;
    Hair HairStyle = Hair::crop;
    Color HairColor = pal::Brown, HairShade = pal::Umber;
    Top TopStyle = Top::tunic;
    Color TopColor = pal::Wood, TopShade = pal::Brown, Trim = pal::White;
    Bottom BottomStyle = Bottom::pants;
    Color BottomColor = pal::Umber, BottomShade = pal::Night;
    Color Shoes = pal::Umber;
    Headwear Head = Headwear::nothing;
    Color HeadColor = pal::White;
    Carry Holding = Carry::nothing;
    bool Glasses = false;
    bool Clover = false;
    bool Beard = false;
};

// One frame: step 0 and 2 are the two strides, 1 is standing; pose 1 is a staff
// member's second pose (facing down only).
Canvas DrawFigure(const Look& look, Facing facing, int step, int pose = 0);
// The twelve walking frames, three columns (strides) by four rows (down, left, right, up).
Canvas WalkSheet(const Look& look);
// A 64 × 64 head-and-shoulders bust on a rounded tile of the given colour.
Canvas Portrait(const Look& look, Color tile, Color tileShade);

}  // namespace hd::art
