#pragma once
// A resource reader that keeps what it has read: the simulator reads the same scripts and
// hero texts thousands of times, and the disk should be read once per batch.
#include <map>
#include <string>
#include <utility>

#include "resource/ResourceReader.h"

namespace hd {

class CachedResourceReader : public ResourceReader {
public:
    // inner must outlive this reader.
    explicit CachedResourceReader(const ResourceReader& inner) : inner(inner) {}

    std::string Read(const std::string& path, const std::string& extension) const override {
        auto key = std::make_pair(path, extension);
        auto it = cache.find(key);
        if (it == cache.end())
            it = cache.emplace(key, inner.Read(path, extension)).first;
        return it->second;
    }
    bool Exists(const std::string& path, const std::string& extension) const override {
        return cache.count({path, extension}) > 0 || inner.Exists(path, extension);
    }

private:
    const ResourceReader& inner;
    mutable std::map<std::pair<std::string, std::string>, std::string> cache;
};

}  // namespace hd
