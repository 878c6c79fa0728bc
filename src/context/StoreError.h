#pragma once
// The one error of the save folder: a file that cannot be read, parsed, written or
// replaced. The message names the file and the reason, so the player can find it.
#include <stdexcept>
#include <string>

namespace hd {

class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace hd
