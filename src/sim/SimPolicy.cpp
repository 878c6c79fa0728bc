/*
 * Turns a policy name into a new object that the caller owns; the match is exact, and every other
 * name throws, the empty one included.
 */
#include "sim/SimPolicy.h"

#include <stdexcept>
#include <string>

#include "sim/GreedyPolicy.h"
#include "sim/RandomPolicy.h"

namespace hd {

std::unique_ptr<SimPolicy> MakePolicy(std::string_view name) {
    if (name == "random")
        return std::make_unique<RandomPolicy>();
    if (name == "greedy")
        return std::make_unique<GreedyPolicy>();
    throw std::invalid_argument("unknown policy \"" + std::string(name) +
                                "\" (known: random, greedy)");
}

}  // namespace hd
