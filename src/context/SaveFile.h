#pragma once
// One file of the save folder holding records by key, as a JSON object. Every write
// replaces the file atomically, so a crash or a full disk leaves the previous contents;
// a file that cannot be parsed is reported and never written over.
#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace hd {

// What a save file may hold before it counts as damaged. Real saves are a few kilobytes
// and a handful of levels deep; a file far past that was not written by the game.
struct SaveLimits {
    size_t MaxBytes = 1 << 20;
    int MaxDepth = 16;
};

// Parses the bytes of a save file as one JSON object within the limits. Every failure,
// whatever the JSON library says, is a StoreError starting with where.
nlohmann::json ParseSaveBytes(const std::string& where, std::string_view bytes,
                              const SaveLimits& limits = {});

class SaveFile {
public:
    // Writes all bytes to an open file or throws std::system_error; tests inject a
    // failing one to stand for a full disk.
    using WriteBytes = std::function<void(int fd, std::string_view bytes)>;

    SaveFile(std::filesystem::path folder, std::string name, WriteBytes writer = {},
             SaveLimits limits = {});

    // All four throw StoreError naming the file when it cannot be read or parsed.
    bool Exists(std::string_view key) const;
    nlohmann::json Load(std::string_view key) const;  // also throws when the key is absent
    // Create the folder if needed. On failure the file is unchanged and StoreError is thrown.
    void Save(std::string_view key, nlohmann::json record);
    // Saves every key of an object in one write.
    void SaveEach(nlohmann::json records);
    void Delete(std::string_view key);
    // Moves the file aside as NAME.damaged-STAMP.EXT (with -2, -3... when that name is
    // taken: an earlier one is never written over) and returns the new name. Renamed in
    // one step, so the file is either here or there; StoreError when that fails.
    std::string KeepAside(std::string_view stamp);

    std::filesystem::path Path() const { return folder / name; }

    // Runs after every replaced file, once it is in place: a browser's save folder lives in
    // memory and is copied to the page's database from here. Empty by default.
    static void SetAfterWrite(std::function<void()> action);

private:
    // The file as it was last read or written, so that a save need not parse it again.
    struct Seen {
        dev_t Device = 0;
        ino_t Inode = 0;
        off_t Size = 0;
        int64_t Changed = 0;  // ctime in nanoseconds
        nlohmann::json All;
    };

    nlohmann::json readAll() const;  // the whole object; empty when there is no file
    // What a save starts from: the remembered contents while the file is unchanged.
    nlohmann::json current() const;
    void writeAll(nlohmann::json all);
    // Makes the last rename in the folder last; StoreError when it cannot.
    void syncFolder() const;
    // Temporary files that a killed process left behind, once per SaveFile.
    void sweepTemporaries() const;

    std::filesystem::path folder;
    std::string name;
    WriteBytes writer;
    SaveLimits limits;
    mutable bool swept = false;
    mutable std::optional<Seen> seen;
};

// The default writer: write() until done, retrying on interruption.
void WriteAllBytes(int fd, std::string_view bytes);

}  // namespace hd
