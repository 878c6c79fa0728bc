#pragma once
// Audio resources made in memory for the tests: a reader over a map of files and a tiny
// generated WAV tone, so no sound file is needed on disk.
#include <cmath>
#include <cstdint>
#include <map>
#include <string>

#include "resource/ResourceReader.h"

namespace hd::test {

class MemoryReader : public ResourceReader {
public:
    std::map<std::string, std::string> Files;  // "Sound/tap.wav" -> bytes

    std::string Read(const std::string& path, const std::string& extension) const override {
        auto found = Files.find(path + extension);
        if (found == Files.end()) {
            throw ResourceMissing(path + extension);
        }
        return found->second;
    }
    bool Exists(const std::string& path, const std::string& extension) const override {
        return Files.count(path + extension) > 0;
    }
};

// A mono 16-bit tone of the given length.
inline std::string ToneWav(double seconds, int rate = 22050) {
    auto samples = static_cast<std::uint32_t>(seconds * rate);
    std::string wav;
    auto u32 = [&wav](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) {
            wav.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
        }
    };
    auto u16 = [&wav](std::uint16_t v) {
        wav.push_back(static_cast<char>(v & 0xff));
        wav.push_back(static_cast<char>(v >> 8));
    };
    wav += "RIFF";
    u32(36 + samples * 2);
    wav += "WAVEfmt ";
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(static_cast<std::uint32_t>(rate));
    u32(static_cast<std::uint32_t>(rate * 2));
    u16(2);
    u16(16);
    wav += "data";
    u32(samples * 2);
    for (std::uint32_t i = 0; i < samples; ++i) {
        u16(static_cast<std::uint16_t>(
            static_cast<std::int16_t>(8000 * std::sin(2 * 3.14159265 * 440 * i / rate))));
    }
    return wav;
}

}  // namespace hd::test
