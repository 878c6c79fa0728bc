/*
 * Builds the RIFF header by hand, then streams the samples after it as 16-bit integers; the put
 * helpers emit the low byte first whatever the host's byte order, as WAV requires.
 */
#include "WavWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>

namespace hd::sound {
namespace {

void put32(std::ofstream& o, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        o.put(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void put16(std::ofstream& o, uint16_t v) {
    o.put(static_cast<char>(v & 0xFF));
    o.put(static_cast<char>(v >> 8));
}

}  // namespace

void WriteWav(const std::filesystem::path& file, const std::vector<float>& samples, int rate) {
    std::ofstream o(file, std::ios::binary | std::ios::trunc);
    if (!o)
        throw std::runtime_error("cannot write " + file.string());
    const uint32_t bytes = static_cast<uint32_t>(samples.size() * 2);
    o.write("RIFF", 4);
    // This size leaves out the 8 bytes up to and including itself, so 100 samples give 236.
    put32(o, 36 + bytes);
    o.write("WAVEfmt ", 8);
    put32(o, 16);
    put16(o, 1);  // PCM
    put16(o, 1);  // mono
    put32(o, static_cast<uint32_t>(rate));
    put32(o, static_cast<uint32_t>(rate * 2));
    put16(o, 2);
    put16(o, 16);
    o.write("data", 4);
    put32(o, bytes);
    for (float s : samples) {
        // Unclamped, 1.5 would scale to 49151 and wrap to a negative sample.
        float c = std::clamp(s, -1.0f, 1.0f);
        put16(o, static_cast<uint16_t>(static_cast<int16_t>(std::lround(c * 32767.0f))));
    }
    if (!o)
        throw std::runtime_error("cannot write " + file.string());
}

}  // namespace hd::sound
