#pragma once
// Encodes mono samples as Ogg Vorbis with libvorbis. The stream serial number and the
// comments are fixed, so the same samples always give the same file.
#include <filesystem>
#include <string>
#include <vector>

namespace hd::sound {

void WriteOgg(const std::filesystem::path& file, const std::vector<float>& samples, int rate,
              float quality, const std::string& title);

}  // namespace hd::sound
