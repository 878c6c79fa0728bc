#include <cstdio>
#include <string>

#include "app/Commands.h"
#include "content/ContentCheck.h"

namespace hd {

// Checks the game data and prints one line per problem, "FILE: problem"; exit code 1
// when there is any, 0 with a one-line summary when all is well.
int CheckContentCommand(const Args& args) {
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--data" && i + 1 < args.size()) {
            ++i;
            continue;
        }
        std::fprintf(stderr, "usage: hundred-days check-content [--data DIR]\n");
        return 2;
    }
    const std::string dir = DataDir(args);
    const ContentReport report = CheckContent(dir);
    for (const ContentProblem& p : report.Problems())
        std::printf("%s\n", p.Line().c_str());
    const size_t n = report.Problems().size();
    if (n > 0) {
        std::fprintf(stderr, "check-content: %zu problem%s in %s\n", n, n == 1 ? "" : "s",
                     dir.c_str());
        return 1;
    }
    std::printf("check-content: %s is sound (%d stories, %d plays)\n", dir.c_str(), report.Stories,
                report.Walks);
    return 0;
}

}  // namespace hd
