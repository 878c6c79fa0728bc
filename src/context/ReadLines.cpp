/*
 * Remembers which lines of each story have been read, as a set of line numbers per story. Load
 * builds it from storage, Mark adds to it in memory, and nothing is stored until Flush.
 */
#include "context/ReadLines.h"

#include "context/StateJson.h"
#include "context/Store.h"

namespace hd {

bool ReadLines::Has(const std::string& story, int32_t line) const {
    auto it = stories.find(story);
    return it != stories.end() && it->second.count(line) > 0;
}

void ReadLines::Mark(const std::string& story, int32_t line) {
    // insert reports whether the line was new, so marking a known line again causes no write.
    if (stories[story].insert(line).second)
        dirty = true;
}

nlohmann::json ReadLines::ToJson() const {
    nlohmann::json record = nlohmann::json::object();
    for (const auto& [story, lines] : stories)
        record[story] = lines;
    return record;
}

ReadLines ReadLines::FromJson(const nlohmann::json& record) {
    if (!record.is_object())
        throw StateJsonError("", "expected an object of stories");
    ReadLines read;
    for (const auto& [story, lines] : record.items()) {
        if (!lines.is_array())
            throw StateJsonError(story, "expected a list of line numbers");
        for (const auto& line : lines) {
            if (!line.is_number_integer())
                throw StateJsonError(story, "expected a list of line numbers");
            // Inserts directly instead of calling Mark, so that loading does not set dirty.
            // Repeated numbers merge, and a story with an empty list gets no entry.
            read.stories[story].insert(line.get<int32_t>());
        }
    }
    return read;
}

ReadLines ReadLines::Load() {
    auto record = Store::Storage().ReadLinesRecord();
    if (!record)
        return {};
    try {
        return FromJson(*record);
    } catch (const StateJsonError& e) {
        const std::string field = e.Field.empty() ? "" : "." + e.Field;
        throw StoreError(Store::Storage().Where(Store::ReadLinesFilePath) + ": " +
                         std::string(Store::ReadLinesKey) + field + ": " + e.Reason);
    }
}

void ReadLines::Flush() {
    if (!dirty)
        return;
    Store::Storage().SaveReadLinesRecord(ToJson());
    // Cleared only after the save, so if that throws, the next Flush tries again.
    dirty = false;
}

}  // namespace hd
