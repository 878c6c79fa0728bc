#pragma once
// Writes a canvas as a PNG file: 8-bit RGBA, no filters, zlib at a fixed level and no
// time or text chunks, so equal pictures always give equal bytes.
#include <string>

#include "Canvas.h"

namespace hd::art {

std::string EncodePng(const Canvas& picture);

}  // namespace hd::art
