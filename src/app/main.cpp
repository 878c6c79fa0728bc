#include <cstdio>
#include <cstring>
#include <exception>

#include "app/Commands.h"

namespace {

void usage() {
    std::puts(
        "usage: hundred-days [COMMAND] [OPTIONS]\n"
        "  (no command)        start the game\n"
        "  sim                 play whole runs headless and print a summary\n"
        "  story FILE          show what one story script plays\n"
        "  check-content       check every master, text, script and resource\n"
        "  gallery             show the interface engine's widgets\n"
        "  help                this text");
}

}  // namespace

int main(int argc, char** argv) {
    hd::Args rest(argv + 1, argv + argc);
    std::string command;
    if (!rest.empty() && !rest[0].empty() && rest[0][0] != '-') {
        command = rest[0];
        rest.erase(rest.begin());
    }
    try {
        if (command.empty())
            return hd::GameCommand(rest);
        if (command == "sim")
            return hd::SimCommand(rest);
        if (command == "story")
            return hd::StoryCommand(rest);
        if (command == "check-content")
            return hd::CheckContentCommand(rest);
        if (command == "gallery")
            return hd::GalleryCommand(rest);
        if (command == "help" || command == "--help") {
            usage();
            return 0;
        }
        std::fprintf(stderr, "hundred-days: unknown command '%s'\n", command.c_str());
        usage();
        return 2;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "hundred-days: %s\n", e.what());
        return 1;
    }
}
