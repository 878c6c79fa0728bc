/*
 * Parses the device switches out of the command line into a PlatformOptions. TakePlatformOptions
 * walks the arguments once, hands each known value to its parser and collects the others in order.
 * Every refusal goes through bad, which throws, so a parser returns only a checked value.
 */
#include "engine/platform/PlatformOptions.h"

#include <cmath>
#include <sstream>
#include <stdexcept>

namespace hd {

namespace {
[[noreturn]] void bad(const std::string& option, const std::string& value, const std::string& why) {
    throw std::invalid_argument(option + " \"" + value + "\": " + why);
}

float parseScale(const std::string& value) {
    std::size_t used = 0;
    float scale = 0;
    try {
        scale = std::stof(value, &used);
    } catch (const std::exception&) {
        bad("--scale", value, "not a number");
    }
    // stof stops at the first character it can't use, so "2.75x" gives used 4 of 5 and is refused.
    // It also accepts "inf" and "nan", hence isfinite.
    if (used != value.size() || !std::isfinite(scale) || scale <= 0) {
        bad("--scale", value, "expected a positive number such as 2.75");
    }
    return scale;
}

PixelInsets parseInsets(const std::string& value) {
    std::vector<int> numbers;
    std::stringstream parts(value);
    std::string part;
    while (std::getline(parts, part, ',')) {
        std::size_t used = 0;
        // When stoi throws, n stays -1 and used becomes 0, so the check below refuses the part.
        int n = -1;
        try {
            n = std::stoi(part, &used);
        } catch (const std::exception&) {
            used = 0;
        }
        if (part.empty() || used != part.size() || n < 0) {
            bad("--safe-area", value, "expected four pixel counts L,T,R,B such as 0,66,0,66");
        }
        numbers.push_back(n);
    }
    // getline yields no empty part after a final comma: "0,66,0,66," still gives four numbers, and
    // only the back() test catches it. The count is tested first, so back() never runs on an empty
    // value.
    if (numbers.size() != 4 || value.back() == ',') {
        bad("--safe-area", value, "expected four pixel counts L,T,R,B such as 0,66,0,66");
    }
    return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

AdFailure parseFailure(const std::string& value) {
    using Failure = AdFailure;
    if (value == "none")
        return Failure::none;
    if (value == "prepare")
        return Failure::prepare;
    if (value == "play")
        return Failure::play;
    if (value == "skip")
        return Failure::skip;
    bad("--ad-fail", value, "expected none, prepare, play or skip");
}
}  // namespace

PlatformOptions TakePlatformOptions(std::vector<std::string>& args) {
    PlatformOptions options;
    std::vector<std::string> rest;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::string value;
        bool inlineValue = false;
        // Only names starting with "--" are split, so "level=3" stays whole. With "--scale=" the
        // value is inline but empty, and the parser refuses it instead of taking the next
        // argument.
        if (auto eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = name.substr(eq + 1);
            name = name.substr(0, eq);
            inlineValue = true;
        }
        if (name != "--scale" && name != "--safe-area" && name != "--ad-fail") {
            rest.push_back(args[i]);
            continue;
        }
        if (!inlineValue) {
            if (i + 1 >= args.size()) {
                bad(name, "", "a value must follow");
            }
            // The next argument is taken whatever it looks like, and the increment keeps the loop
            // from reading it again. A repeated option overwrites the earlier one.
            value = args[++i];
        }
        if (name == "--scale") {
            options.Scale = parseScale(value);
        } else if (name == "--safe-area") {
            options.SafeAreaInsets = parseInsets(value);
        } else {
            options.AdFail = parseFailure(value);
        }
    }
    // args changes only here, so a bad value leaves the caller's list as it was.
    args = std::move(rest);
    return options;
}

}  // namespace hd
