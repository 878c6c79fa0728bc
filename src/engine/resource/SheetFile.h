#pragma once
// Reads a sprite sheet's sidecar (NAME.sheet.json beside NAME.png): either a grid of
// frames of one size in reading order, or an explicit list of rectangles, with an optional
// frame count and an optional nine-slice border. Errors name the file and the field.
#include <SDL.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Rect.h"

namespace hd {

class SheetFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct SheetFile {
    std::vector<SDL_Rect> Frames;
    Insets Border;

    // file names the sidecar in messages; width and height are the picture's.
    static SheetFile Parse(const std::string& text, const std::string& file, int width, int height);
};

}  // namespace hd
