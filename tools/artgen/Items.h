#pragma once
// Cards, dice, relics, candies, skills, rarity badges and the small markers (lock,
// arrows): every picture of a thing the player collects or picks.
#include <vector>

#include "Picture.h"

namespace hd::art {

constexpr int RelicFrames = 80;
constexpr int CandyFrames = 32;
constexpr int SkillFrames = 24;
constexpr int DiceFrames = 12;

Canvas DieFace(int value);
Canvas RelicIcon(int relicID);
Canvas CandyIcon(int candyID);
Canvas SkillIcon(int heroID, int skillIndex);

std::vector<Picture> ItemPictures();

}  // namespace hd::art
