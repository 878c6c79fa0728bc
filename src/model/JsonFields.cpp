/*
 * Reads JSON with strict types and turns each failure into a DataError that names the place. A
 * JsonValue pairs a node with its path, and Items and JsonFields extend that path on the way down.
 * JsonFields also remembers the keys it was asked for, so Done has to follow the last read. Values
 * hold pointers to the parsed document and the file name, and both must outlive them.
 */
#include "model/JsonFields.h"

#include <limits>

namespace hd {
namespace {

std::string typeName(const nlohmann::json& j) {
    // Tested before is_number, which is true for fractions as well.
    if (j.is_number_float())
        return "a fraction";
    if (j.is_number())
        return "a number";
    if (j.is_string())
        return "a string";
    if (j.is_boolean())
        return "a boolean";
    if (j.is_array())
        return "an array";
    if (j.is_object())
        return "an object";
    return "null";
}

}  // namespace

int32_t JsonValue::Int() const {
    const auto& j = *json;
    // A number written as 2.0 is stored as a float and fails here, even though its value is whole.
    if (!j.is_number_integer())
        Fail("expected an integer, found " + typeName(j));
    // Unsigned values are compared as uint64_t first, because one beyond the int64_t range would
    // turn negative in the signed read below and could slip past the upper limit.
    if (j.is_number_unsigned()) {
        if (j.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int32_t>::max()))
            Fail("integer out of range");
        return static_cast<int32_t>(j.get<uint64_t>());
    }
    const int64_t v = j.get<int64_t>();
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
        Fail("integer out of range");
    return static_cast<int32_t>(v);
}

std::string JsonValue::String() const {
    if (!json->is_string())
        Fail("expected a string, found " + typeName(*json));
    return json->get<std::string>();
}

ThemeColor JsonValue::ThemeColorValue() const {
    const std::string text = String();
    if (auto c = ThemeColor::Parse(text))
        return *c;
    Fail("bad colour \"" + text + "\" (expected \"#RRGGBB\")");
}

Dice JsonValue::DiceValue() const {
    JsonFields f(*this);
    // Braced initialisers are evaluated left to right, so the first missing field in this order is
    // the one reported.
    Dice d{f["One"].Int(),  f["Two"].Int(),  f["Three"].Int(),
           f["Four"].Int(), f["Five"].Int(), f["Six"].Int()};
    f.Done();
    return d;
}

hd::Life JsonValue::LifeValue() const {
    JsonFields f(*this);
    hd::Life l{f["Heart"].Int(), f["Energy"].Int(), f["Money"].Int()};
    f.Done();
    return l;
}

std::vector<JsonValue> JsonValue::Items() const {
    if (!json->is_array())
        Fail("expected an array, found " + typeName(*json));
    std::vector<JsonValue> out;
    for (size_t i = 0; i < json->size(); ++i) {
        out.emplace_back(*file, (*json)[i], path + "[" + std::to_string(i) + "]");
    }
    return out;
}

std::vector<int32_t> JsonValue::Ints() const {
    std::vector<int32_t> out;
    for (const JsonValue& v : Items())
        out.push_back(v.Int());
    return out;
}

// Keeps a copy of the JsonValue, so a temporary such as f["staff"] may be passed in.
JsonFields::JsonFields(const JsonValue& object) : object(object) {
    if (!object.Json().is_object()) {
        object.Fail("expected an object, found " + typeName(object.Json()));
    }
}

JsonValue JsonFields::operator[](const char* key) {
    // The root has an empty path, so its fields get no leading dot: "staff" at the root, then
    // "staff.lib" inside it.
    const std::string path = object.Path().empty() ? key : object.Path() + "." + key;
    auto it = object.Json().find(key);
    if (it == object.Json().end())
        throw DataError(object.File(), path, "missing field");
    // A set, so the same field may be asked for more than once. A field holding null counts as
    // present and fails later, in the typed read.
    used.insert(key);
    return JsonValue(object.File(), *it, path);
}

void JsonFields::Done() const {
    // Looks at this object's own keys only; a nested object needs its own JsonFields and Done.
    for (const auto& [key, value] : object.Json().items()) {
        if (!key.empty() && key[0] == '_')
            continue;
        if (used.count(key) == 0) {
            const std::string path = object.Path().empty() ? key : object.Path() + "." + key;
            throw DataError(object.File(), path, "unknown field");
        }
    }
}

nlohmann::json ParseJsonText(const std::string& file, const std::string& text) {
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        const size_t end = std::min(e.byte > 0 ? e.byte - 1 : 0, text.size());
        size_t line = 1;
        for (size_t i = 0; i < end; ++i) {
            if (text[i] == '\n')
                ++line;
        }
        // Keep nlohmann's reason, without its own prefix and position.
        std::string reason = e.what();
        // Searching from "column " on skips the library's position, and the text after the next ":
        // " is the reason.
        const size_t column = reason.find("column ");
        const size_t colon =
            column == std::string::npos ? reason.find(": ") : reason.find(": ", column);
        if (colon != std::string::npos)
            reason = reason.substr(colon + 2);
        throw DataError(file, "line " + std::to_string(line), "not valid JSON: " + reason);
    } catch (const nlohmann::json::exception& e) {
        // A number past a double (1e400) has no position of its own.
        std::string reason = e.what();
        // The library's prefix is in square brackets, so the reason starts after "] "; without one
        // the text is kept whole.
        const size_t close = reason.find("] ");
        if (close != std::string::npos)
            reason = reason.substr(close + 2);
        throw DataError(file, "", "not valid JSON: " + reason);
    }
}

}  // namespace hd
