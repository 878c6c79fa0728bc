/*
 * Puts arguments into a text at their numbered marks: {0} takes args[0], {1} takes args[1].
 */
#include "run/pick/StoryModal.h"

namespace hd {

std::string FillIn(std::string text, const std::vector<std::string>& args) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string mark = "{" + std::to_string(i) + "}";
        // The search resumes after the inserted argument; otherwise an argument containing its own
        // mark would be replaced forever.
        for (size_t at = text.find(mark); at != std::string::npos;
             at = text.find(mark, at + args[i].size()))
            text.replace(at, mark.size(), args[i]);
    }
    return text;
}

}  // namespace hd
