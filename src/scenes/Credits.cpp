/*
 * Reads the credits JSON into a list of entries, checking its shape on the way. Whatever is
 * malformed becomes a DataError that carries the place of the fault, and one bad entry discards
 * the whole list.
 */
#include "scenes/Credits.h"

#include <nlohmann/json.hpp>

#include "model/DataError.h"
#include "resource/ResourceReader.h"

namespace hd {

namespace {
constexpr const char* kPath = "Credit/credits";
constexpr const char* kFile = "Credit/credits.json";

// where is the entry's path, so a third entry without a title is reported as "Credit[2].Title".
std::string field(const nlohmann::json& entry, const char* name, const std::string& where) {
    auto it = entry.find(name);
    if (it == entry.end() || !it->is_string())
        throw DataError(kFile, where + "." + name, "missing or not a string");
    return it->get<std::string>();
}
}  // namespace

std::vector<CreditEntry> LoadCredits(const ResourceReader& reader) {
    nlohmann::json root;
    try {
        root = nlohmann::json::parse(reader.Read(kPath, ".json"));
    } catch (const nlohmann::json::exception& e) {
        throw DataError(kFile, "", e.what());
    }
    // find also gives end() when the root is not an object, so a bare array is reported here too.
    auto list = root.find("Credit");
    if (list == root.end() || !list->is_array())
        throw DataError(kFile, "Credit", "missing or not a list");
    std::vector<CreditEntry> entries;
    for (size_t i = 0; i < list->size(); ++i) {
        const nlohmann::json& entry = (*list)[i];
        const std::string where = "Credit[" + std::to_string(i) + "]";
        if (!entry.is_object())
            throw DataError(kFile, where, "not a record");
        CreditEntry e{field(entry, "Title", where), field(entry, "Text", where),
                      field(entry, "LinkTo", where)};
        // rfind from position 0 can match only at the very start, which makes it a prefix test; an
        // empty link passes.
        if (!e.LinkTo.empty() && e.LinkTo.rfind("https://", 0) != 0)
            throw DataError(kFile, where + ".LinkTo", "a link must be an https address");
        entries.push_back(std::move(e));
    }
    return entries;
}

}  // namespace hd
