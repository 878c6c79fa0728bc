#include "resource/ResourceReader.h"

#include <fstream>
#include <sstream>

namespace hd {

std::filesystem::path FolderResourceReader::file(const std::string& path,
                                                 const std::string& extension) const {
    // Paths come from our own data and code, but a ".." must never leave the data folder.
    std::filesystem::path rel(path + extension);
    for (const auto& part : rel) {
        if (part == "..")
            throw ResourceMissing(path);
    }
    if (rel.is_absolute())
        throw ResourceMissing(path);
    return root / rel;
}

std::string FolderResourceReader::Read(const std::string& path,
                                       const std::string& extension) const {
    const std::filesystem::path f = file(path, extension);
    // A folder opens as a stream on Linux and reads as empty; it is no resource.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(f, ec))
        throw ResourceMissing(path);
    std::ifstream in(f, std::ios::binary);
    if (!in)
        throw ResourceMissing(path);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

bool FolderResourceReader::Exists(const std::string& path, const std::string& extension) const {
    std::error_code ec;
    try {
        return std::filesystem::is_regular_file(file(path, extension), ec);
    } catch (const ResourceMissing&) {
        return false;
    }
}

}  // namespace hd
