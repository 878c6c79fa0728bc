/*
 * Turns a canvas into the bytes of a PNG file held in a string. EncodePng flattens the pixels into
 * rows, compresses them in one call and then appends signature, header, data and end marker, with
 * chunk framing all but the signature. An empty picture or a zlib failure throws, so no partial
 * result is returned.
 */
#include "Png.h"

#include <zlib.h>

#include <stdexcept>
#include <vector>

namespace hd::art {

namespace {

// Most significant byte first, as PNG requires: 258 becomes 0, 0, 1, 2.
void put32(std::string& out, std::uint32_t v) {
    out.push_back(char(v >> 24));
    out.push_back(char(v >> 16));
    out.push_back(char(v >> 8));
    out.push_back(char(v));
}

void chunk(std::string& out, const char type[5], const std::string& data) {
    // The length counts the data alone, while the checksum also covers the four type letters.
    put32(out, std::uint32_t(data.size()));
    std::string body = std::string(type, 4) + data;
    out += body;
    put32(out,
          std::uint32_t(crc32(0, reinterpret_cast<const Bytef*>(body.data()), uInt(body.size()))));
}

}  // namespace

std::string EncodePng(const Canvas& picture) {
    const int w = picture.Width(), h = picture.Height();
    if (w <= 0 || h <= 0)
        throw std::invalid_argument("artgen: cannot encode an empty picture");

    std::string raw;
    raw.reserve(std::size_t(h) * (1 + 4 * std::size_t(w)));
    for (int y = 0; y < h; ++y) {
        raw.push_back(0);  // filter: none
        for (int x = 0; x < w; ++x) {
            Color c = picture.Get(x, y);
            // Fully clear pixels are stored as clear black so that hidden colour
            // never changes the bytes.
            if (c.A == 0)
                c = pal::Clear;
            raw.push_back(char(c.R));
            raw.push_back(char(c.G));
            raw.push_back(char(c.B));
            raw.push_back(char(c.A));
        }
    }

    // Goes in as the buffer's capacity and comes back as the real compressed length, which the
    // IDAT chunk uses.
    uLongf packedSize = compressBound(uLong(raw.size()));
    std::vector<Bytef> packed(packedSize);
    if (compress2(packed.data(), &packedSize, reinterpret_cast<const Bytef*>(raw.data()),
                  uLong(raw.size()), 9) != Z_OK)
        throw std::runtime_error("artgen: zlib failed");

    std::string out = "\x89PNG\r\n\x1a\n";
    std::string header;
    put32(header, std::uint32_t(w));
    put32(header, std::uint32_t(h));
    // The length 5 must be given, because the zero bytes would otherwise end the string early.
    header += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, deflate, no interlace
    chunk(out, "IHDR", header);
    chunk(out, "IDAT", std::string(reinterpret_cast<const char*>(packed.data()), packedSize));
    chunk(out, "IEND", "");
    return out;
}

}  // namespace hd::art
