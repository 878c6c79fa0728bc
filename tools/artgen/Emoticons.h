#pragma once
// Speech and thought balloons and the thirteen emoticons that play inside them: for
// each, a short appearing sheet and a looping sheet, 32 × 32 frames, at the paths the
// story console loads ("Emoticon/...").
#include <string>
#include <vector>

#include "Picture.h"

namespace hd::art {

// The emoticon numbers the console knows, with their story codes.
struct EmoticonCode {
    int Number;
    const char* Code;
};
const std::vector<EmoticonCode>& EmoticonCodes();

constexpr int BalloonFrames = 4;
constexpr int AppearFrames = 3;
constexpr int LoopFrames = 4;

std::vector<Picture> EmoticonPictures();

}  // namespace hd::art
