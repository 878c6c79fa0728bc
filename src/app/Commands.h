#pragma once
// The subcommands of the one executable. Each takes the words after its name and
// returns the process exit code; each lives in its own <Name>Command.cpp.
#include <stdexcept>
#include <string>
#include <vector>

namespace hd {

using Args = std::vector<std::string>;

// A command line that asks for something no command offers: main prints it with the list
// of commands and their options, and exits with 2.
class UsageError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// The commands and their options, as `hundred-days --help` prints them.
const char* UsageText();

int SimCommand(const Args& args);           // hundred-days sim ...
int StoryCommand(const Args& args);         // hundred-days story FILE ...
int CheckContentCommand(const Args& args);  // hundred-days check-content ...
int GalleryCommand(const Args& args);       // hundred-days gallery ...
int GameCommand(const Args& args);          // hundred-days (the game itself)

// The data folder: --data DIR when given, else the data folder of the source tree.
std::string DataDir(const Args& args);

}  // namespace hd
