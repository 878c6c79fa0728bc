#pragma once
// The data folder as a fixture: reads data/ but lets a test replace or delete any file
// in memory, and shrinks the cast to two heroes so a whole content check stays quick.
#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "resource/ResourceReader.h"

namespace hd::test {

class ContentFixture : public ResourceReader {
public:
    ContentFixture();

    // The file at path (with its extension, "Story/ja/chest.txt") reads as text.
    void Put(const std::string& path, std::string text) { files[path] = std::move(text); }
    void Delete(const std::string& path) { files[path] = std::nullopt; }
    // The JSON of a file as it currently reads, to edit and Put back.
    nlohmann::json Json(const std::string& path) const;
    void PutJson(const std::string& path, const nlohmann::json& json) { Put(path, json.dump()); }

    std::string Read(const std::string& path, const std::string& extension) const override;
    bool Exists(const std::string& path, const std::string& extension) const override;

private:
    FolderResourceReader data;
    std::map<std::string, std::optional<std::string>> files;
};

}  // namespace hd::test
