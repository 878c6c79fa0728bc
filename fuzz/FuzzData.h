#pragma once
// What the fuzz targets share: the game's own masters, loaded once, and the input bytes
// as text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "model/Level.h"

namespace hd::fuzz {

inline const Level& GameLevel() {
    static const Level level = Level::Load(HD_SOURCE_DATA_DIR "/Master");
    return level;
}

inline std::string Text(const uint8_t* data, size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

}  // namespace hd::fuzz
