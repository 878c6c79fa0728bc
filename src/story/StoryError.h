#pragma once
// The error of a malformed story script, raised while parsing or stepping. It names
// the story (when known), the script line (1-based, 0 when no one line is to blame)
// and the reason, so a script writer can find the fault at once.
#include <stdexcept>
#include <string>

namespace hd {

class StoryError : public std::runtime_error {
public:
    StoryError(std::string storyID, int line, std::string reason)
        : std::runtime_error(describe(storyID, line, reason)),
          StoryID(std::move(storyID)),
          Line(line),
          Reason(std::move(reason)) {}

    std::string StoryID;
    int Line;
    std::string Reason;

private:
    static std::string describe(const std::string& id, int line, const std::string& reason) {
        std::string where = id.empty() ? "story script" : "story " + id;
        if (line > 0)
            where += ", line " + std::to_string(line);
        return where + ": " + reason;
    }
};

}  // namespace hd
