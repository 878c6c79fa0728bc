#pragma once
// Bad master data: a missing or malformed file, a wrong field, or values that break the
// rules. The message names the file and the field path, e.g.
// `RelicMaster.json: DiceUp[3].Spec: unknown spec "vsual"`.
#include <stdexcept>
#include <string>

namespace hd {

class DataError : public std::runtime_error {
public:
    DataError(std::string file, std::string field, const std::string& what)
        : std::runtime_error(file + ": " + (field.empty() ? "" : field + ": ") + what),
          File(std::move(file)),
          Field(std::move(field)) {}
    std::string File;
    std::string Field;  // the path of the field, "" for the file as a whole
};

}  // namespace hd
