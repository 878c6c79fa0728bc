#pragma once
// The one error of the save folder: a file that cannot be read, parsed, written or
// replaced. The message names the file and the reason, so the player can find it. A file
// whose contents are unusable is also named on its own (DamagedFile), so that the game
// can offer to keep it aside and start afresh.
#include <stdexcept>
#include <string>
#include <utility>

namespace hd {

class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    StoreError(const std::string& message, std::string damagedFile)
        : std::runtime_error(message), damaged(std::move(damagedFile)) {}

    // The name of the damaged file in the save folder ("UserState.json"), or empty when
    // the file itself is fine and only this read or write failed (a full disk).
    const std::string& DamagedFile() const { return damaged; }

private:
    std::string damaged;
};

}  // namespace hd
