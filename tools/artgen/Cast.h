#pragma once
// The people of the game as looks for the figure drawing, and their pictures: heroes'
// walking sheets and portraits, the guests' sheets and the staff in two poses.
#include <vector>

#include "Figure.h"
#include "Picture.h"

namespace hd::art {

constexpr int HeroCount = 6;
constexpr int MobCount = 4;

Look HeroLook(int heroID);
Look MobLook(int mobID);
// The theme colour of a hero (docs/content-plan.md) and its light tint.
Color HeroTheme(int heroID);
Color HeroTint(int heroID);

std::vector<Picture> CastPictures();

}  // namespace hd::art
