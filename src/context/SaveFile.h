#pragma once
// One file of the save folder holding records by key, as a JSON object. Every write
// replaces the file atomically, so a crash or a full disk leaves the previous contents;
// a file that cannot be parsed is reported and never written over.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace hd {

class SaveFile {
public:
    // Writes all bytes to an open file or throws std::system_error; tests inject a
    // failing one to stand for a full disk.
    using WriteBytes = std::function<void(int fd, std::string_view bytes)>;

    SaveFile(std::filesystem::path folder, std::string name, WriteBytes writer = {});

    // All four throw StoreError naming the file when it cannot be read or parsed.
    bool Exists(std::string_view key) const;
    nlohmann::json Load(std::string_view key) const;  // also throws when the key is absent
    // Create the folder if needed. On failure the file is unchanged and StoreError is thrown.
    void Save(std::string_view key, nlohmann::json record);
    // Saves every key of an object in one write.
    void SaveEach(nlohmann::json records);
    void Delete(std::string_view key);

    std::filesystem::path Path() const { return folder / name; }

private:
    nlohmann::json readAll() const;  // the whole object; empty when there is no file
    void writeAll(const nlohmann::json& all) const;
    // Temporary files that a killed process left behind, once per SaveFile.
    void sweepTemporaries() const;

    std::filesystem::path folder;
    std::string name;
    WriteBytes writer;
    mutable bool swept = false;
};

// The default writer: write() until done, retrying on interruption.
void WriteAllBytes(int fd, std::string_view bytes);

}  // namespace hd
