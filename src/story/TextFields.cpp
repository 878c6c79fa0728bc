/*
 * Walks a parsed JSON tree and hands out strings, lists and nested objects by field name. Parse
 * makes the top-level TextFields; Object and Objects go down through child, which passes on the
 * shared root and a longer path. Every reader goes through field, so a missing name and a wrong
 * type both end in a TextRecordError that carries the file and the full path.
 */
#include "story/TextFields.h"

#include <nlohmann/json.hpp>

#include "story/PlainText.h"

namespace hd {
namespace {

std::string kindOf(const nlohmann::json& j) {
    return j.type_name();
}

}  // namespace

TextFields::TextFields(std::shared_ptr<const nlohmann::json> root, const nlohmann::json* node,
                       std::string file, std::string path)
    : root(std::move(root)), node(node), file(std::move(file)), path(std::move(path)) {}

TextFields TextFields::Parse(const std::string& json, const std::string& file) {
    auto root = std::make_shared<nlohmann::json>();
    try {
        *root = nlohmann::json::parse(PlainText::StripBom(json));
    } catch (const nlohmann::json::parse_error& e) {
        throw TextRecordError(file, "", std::string("not valid JSON (") + e.what() + ")");
    }
    if (!root->is_object()) {
        throw TextRecordError(file, "", "expected an object, found " + kindOf(*root));
    }
    // Taken before the call, because root is moved in the same argument list and the order in
    // which arguments are evaluated is not fixed.
    const nlohmann::json* top = root.get();
    return TextFields(std::move(root), top, file, "");
}

// Inside "Spec", the name "Visual" gives "Spec.Visual"; at the top there is no leading dot.
std::string TextFields::fieldPath(const std::string& name) const {
    return path.empty() ? name : path + "." + name;
}

// The reference points into the shared tree, so it stays good only while some TextFields holds
// root. A field set to JSON null counts as present and then fails the caller's type check.
const nlohmann::json& TextFields::field(const std::string& name) const {
    auto it = node->find(name);
    if (it == node->end())
        throw TextRecordError(file, fieldPath(name), "missing");
    return *it;
}

// j must lie inside the tree of root, since the new object keeps its address and relies on root to
// keep it alive.
TextFields TextFields::child(const nlohmann::json& j, std::string childPath) const {
    if (!j.is_object()) {
        throw TextRecordError(file, childPath, "expected an object, found " + kindOf(j));
    }
    return TextFields(root, &j, file, std::move(childPath));
}

std::string TextFields::String(const std::string& name) const {
    const auto& j = field(name);
    if (!j.is_string()) {
        throw TextRecordError(file, fieldPath(name), "expected a string, found " + kindOf(j));
    }
    return j.get<std::string>();
}

// Fails at the first element that is not a string, named by its index from 0, so a partial list is
// never returned. An empty array gives an empty list.
std::vector<std::string> TextFields::Strings(const std::string& name) const {
    const auto& j = field(name);
    if (!j.is_array()) {
        throw TextRecordError(file, fieldPath(name),
                              "expected an array of strings, found " + kindOf(j));
    }
    std::vector<std::string> out;
    for (size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_string()) {
            throw TextRecordError(file, fieldPath(name) + "[" + std::to_string(i) + "]",
                                  "expected a string, found " + kindOf(j[i]));
        }
        out.push_back(j[i].get<std::string>());
    }
    return out;
}

TextFields TextFields::Object(const std::string& name) const {
    return child(field(name), fieldPath(name));
}

std::vector<TextFields> TextFields::Objects(const std::string& name) const {
    const auto& j = field(name);
    if (!j.is_array()) {
        throw TextRecordError(file, fieldPath(name),
                              "expected an array of objects, found " + kindOf(j));
    }
    std::vector<TextFields> out;
    for (size_t i = 0; i < j.size(); ++i) {
        out.push_back(child(j[i], fieldPath(name) + "[" + std::to_string(i) + "]"));
    }
    return out;
}

}  // namespace hd
