#pragma once
// Reads the fields of a text record from its JSON object by their exact names. Every
// fault (bad JSON, a missing field, a field of the wrong type) raises TextRecordError
// naming the file and the field, such as "Spec.Visual.Flavor[2]".
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <vector>

namespace hd {

class TextRecordError : public std::runtime_error {
public:
    TextRecordError(std::string file, std::string field, const std::string& reason)
        : std::runtime_error(file + (field.empty() ? "" : ": field " + field) + ": " + reason),
          File(std::move(file)),
          Field(std::move(field)) {}
    std::string File;
    std::string Field;  // "" when the whole file is at fault
};

class TextFields {
public:
    // The top-level object of a record file; a byte-order mark is skipped.
    static TextFields Parse(const std::string& json, const std::string& file);

    std::string String(const std::string& name) const;
    std::vector<std::string> Strings(const std::string& name) const;
    TextFields Object(const std::string& name) const;
    std::vector<TextFields> Objects(const std::string& name) const;

private:
    TextFields(std::shared_ptr<const nlohmann::json> root, const nlohmann::json* node,
               std::string file, std::string path);
    const nlohmann::json& field(const std::string& name) const;
    std::string fieldPath(const std::string& name) const;
    TextFields child(const nlohmann::json& node, std::string path) const;

    std::shared_ptr<const nlohmann::json> root;  // keeps node alive
    const nlohmann::json* node;
    std::string file;
    std::string path;  // of this object inside the file, "" at the top
};

}  // namespace hd
