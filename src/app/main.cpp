/*
 * Picks the command from the first argument and passes the remaining ones to its function, whose
 * result becomes the exit code. Without a command the game itself starts. Exceptions that escape a
 * command end up in main, which prints them to stderr and returns 2 for wrong usage or 1 for other
 * failures.
 */
#include <cstdio>
#include <cstring>
#include <exception>

#include "app/Commands.h"

namespace hd {

const char* UsageText() {
    return "usage: hundred-days [COMMAND] [OPTIONS]\n"
           "\n"
           "  (no command)     the game in a window\n"
           "      [--data DIR] [--save-dir DIR] [--seed S] [--scale F]\n"
           "      [--safe-area L,T,R,B] [--ad-fail prepare|play|skip]\n"
           "      [--headless --script FILE]   played offscreen from a script\n"
           "  sim              whole runs headless, with a summary\n"
           "      --runs N --seed S [--policy random|greedy] [--hero H] [--target T]\n"
           "      [--hero-exp E|max] [--collection start|full] [--json] [--trace] [--report]\n"
           "      [--data DIR] [--save-dir DIR]\n"
           "  story FILE       what one story script plays, line by line\n"
           "      [--player NAME] [--target NAME] [--floor N] [--order visual,body,intel,luck]\n"
           "      [--checks s,f,...]\n"
           "  check-content    checks every master, text, script and resource\n"
           "      [--data DIR]\n"
           "  gallery          the interface engine's widgets in a window\n"
           "      [--data DIR] [--headless --frames N --screenshot FILE] [--scale F]\n"
           "      [--safe-area L,T,R,B] [--ad-fail prepare|play|skip]\n"
           "  help, --help     this text\n";
}

}  // namespace hd

int main(int argc, char** argv) {
    hd::Args rest(argv + 1, argv + argc);
    // Looks through every argument before a command is chosen, so "sim --help" prints this general
    // text and runs nothing.
    for (const std::string& a : rest) {
        if (a == "--help" || a == "-h") {
            std::fputs(hd::UsageText(), stdout);
            return 0;
        }
    }
    std::string command;
    // A first argument starting with '-' is an option, so "--seed 5" leaves command empty and goes
    // to the game whole. The empty() test on the string must come before its first character is
    // read.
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
        if (command == "help") {
            std::fputs(hd::UsageText(), stdout);
            return 0;
        }
        // Caught just below, so a mistyped command gets the usage text and exit code 2.
        throw hd::UsageError("unknown command '" + command + "'");
    } catch (const std::invalid_argument& e) {  // UsageError and bad option values
        // Must stand before the std::exception handler, which would otherwise catch these too and
        // return 1 without the usage text.
        std::fprintf(stderr, "hundred-days: %s\n\n%s", e.what(), hd::UsageText());
        return 2;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "hundred-days: %s\n", e.what());
        return 1;
    }
}
