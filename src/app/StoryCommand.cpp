#include <cstdio>

#include "app/Commands.h"

namespace hd {

// Placeholder until this command is built.
int StoryCommand(const Args&) {
    std::fputs("hundred-days: this command is not built yet\n", stderr);
    return 2;
}

}  // namespace hd
