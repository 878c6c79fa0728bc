#pragma once
// Reads the game's data resources by path ("Text/ja/Main", "Story/ja/3/date/1").
// The core reads through this interface; the folder reader serves the desktop and the
// tests, and the engine may put its own loader behind it.
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

namespace hd {

// A resource that is not there; the message names the path.
class ResourceMissing : public std::runtime_error {
public:
    explicit ResourceMissing(const std::string& path)
        : std::runtime_error("missing resource: " + path), Path(path) {}
    std::string Path;
};

class ResourceReader {
public:
    virtual ~ResourceReader() = default;
    // The bytes of the resource at path with the given extension (".json", ".txt");
    // throws ResourceMissing when it does not exist.
    virtual std::string Read(const std::string& path, const std::string& extension) const = 0;
    virtual bool Exists(const std::string& path, const std::string& extension) const = 0;
};

// Resources as files below one folder: "Text/ja/Main" + ".json" is <root>/Text/ja/Main.json.
class FolderResourceReader : public ResourceReader {
public:
    explicit FolderResourceReader(std::filesystem::path root) : root(std::move(root)) {}
    std::string Read(const std::string& path, const std::string& extension) const override;
    bool Exists(const std::string& path, const std::string& extension) const override;
    const std::filesystem::path& Root() const { return root; }

private:
    std::filesystem::path file(const std::string& path, const std::string& extension) const;
    std::filesystem::path root;
};

}  // namespace hd
