#include <cstdio>
#include <string>

#include "app/Commands.h"
#include "model/Random.h"

namespace hd {

// The game's own screens come next; until then the game command shows what this build
// plays: a batch of whole runs by the headless player, on the real data.
int GameCommand(const Args& args) {
    std::puts(
        "百日ダイス (Hundred Days)\n"
        "The run and tavern screens are not built yet. This build offers:\n"
        "  hundred-days sim --runs N --seed S   whole runs played headless, with a summary\n"
        "  hundred-days story FILE              what one story script plays, line by line\n"
        "  hundred-days check-content           every master, text, script and resource checked\n"
        "  hundred-days gallery                 the interface engine's widgets in a window\n"
        "Now playing 200 runs with the greedy player:\n");
    Args sim = {"--runs", "200", "--seed", std::to_string(Random::FreshSeed() % 1000000)};
    for (size_t i = 0; i + 1 < args.size(); ++i) {
        if (args[i] == "--data" || args[i] == "--save-dir") {
            sim.push_back(args[i]);
            sim.push_back(args[i + 1]);
        }
    }
    return SimCommand(sim);
}

}  // namespace hd
