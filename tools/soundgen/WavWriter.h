#pragma once
// Writes mono 16-bit PCM WAV files, for the short sound effects.
#include <filesystem>
#include <vector>

namespace hd::sound {

void WriteWav(const std::filesystem::path& file, const std::vector<float>& samples, int rate);

}  // namespace hd::sound
