#pragma once
// Strict reading of one master file's JSON: every field must be there with its type,
// unknown fields are errors (keys starting with "_" are comments), and every error is a
// DataError naming the file and the field path, such as "DiceUp[3].Spec".
#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "model/DataError.h"
#include "model/Dice.h"
#include "model/Enums.h"
#include "model/Life.h"
#include "model/ThemeColor.h"

namespace hd {

// A JSON value at a path of a file.
class JsonValue {
public:
    JsonValue(const std::string& file, const nlohmann::json& json, std::string path)
        : file(&file), json(&json), path(std::move(path)) {}

    int32_t Int() const;
    std::string String() const;
    ThemeColor ThemeColorValue() const;
    Dice DiceValue() const;
    hd::Life LifeValue() const;
    std::vector<JsonValue> Items() const;  // the elements of an array
    std::vector<int32_t> Ints() const;

    // The enumeration value of a name, kind names it in errors ("spec", "card").
    template <typename E>
    E Enum(std::optional<E> (*parse)(std::string_view), const char* kind) const {
        const std::string name = String();
        if (auto v = parse(name))
            return *v;
        Fail("unknown " + std::string(kind) + " \"" + name + "\"");
    }
    template <typename E>
    std::vector<E> Enums(std::optional<E> (*parse)(std::string_view), const char* kind) const {
        std::vector<E> out;
        for (const JsonValue& v : Items())
            out.push_back(v.Enum(parse, kind));
        return out;
    }
    // Every element of an array read as a record by read.
    template <typename T, typename F>
    std::vector<T> Records(F read) const {
        std::vector<T> out;
        for (const JsonValue& v : Items())
            out.push_back(read(v));
        return out;
    }

    [[noreturn]] void Fail(const std::string& what) const { throw DataError(*file, path, what); }
    const std::string& File() const { return *file; }
    const std::string& Path() const { return path; }
    const nlohmann::json& Json() const { return *json; }

private:
    const std::string* file;
    const nlohmann::json* json;
    std::string path;
};

// The fields of one JSON object. Done() rejects the fields nobody asked for.
class JsonFields {
public:
    explicit JsonFields(const JsonValue& object);
    JsonValue operator[](const char* key);
    void Done() const;

private:
    JsonValue object;
    std::set<std::string> used;
};

// Parses a master file's text; a syntax error names the line.
nlohmann::json ParseJsonText(const std::string& file, const std::string& text);

}  // namespace hd
