#pragma once
// The story lines the player has read, by story and script line, so that skip can pass
// what was read before and stop at the first new line. Marks gather in memory and are
// written together (a day's reading in one write), to ReadLines.json beside the saves.
#include <cstdint>
#include <map>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

namespace hd {

class ReadLines {
public:
    // The lines of one story read so far, by script line.
    using Lines = std::set<int32_t>;

    bool Has(const std::string& story, int32_t line) const;
    void Mark(const std::string& story, int32_t line);
    // Marks not yet written.
    bool Dirty() const { return dirty; }

    // The store's record, {story: [lines]}; a bad shape throws StateJsonError naming the
    // story.
    nlohmann::json ToJson() const;
    static ReadLines FromJson(const nlohmann::json& record);

    // Loads from the store (empty when never stored), and writes the marks when dirty.
    // Both throw StoreError naming the file.
    static ReadLines Load();
    void Flush();

private:
    std::map<std::string, Lines, std::less<>> stories;
    bool dirty = false;
};

}  // namespace hd
