/*
 * Replaces placeholders in a single pass from left to right. fill does the scanning and asks a
 * callback for the value of each key; positional answers with an argument by number, FormatNamed
 * with one by name. A null answer leaves the placeholder as written. Inserted values are not
 * scanned again, so braces inside an argument stay plain text.
 */
#include "story/TextFormat.h"

#include <cctype>

namespace hd {

namespace {
// isalnum is undefined for negative values, which a plain char can hold for the bytes of non-ASCII
// text.
bool nameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// Copies pattern, replacing each "{key}" for which find gives a value.
template <class Find>
std::string fill(std::string_view pattern, Find find) {
    std::string out;
    out.reserve(pattern.size());
    std::size_t i = 0;
    while (i < pattern.size()) {
        std::size_t open = pattern.find('{', i);
        if (open == std::string_view::npos)
            break;
        std::size_t end = open + 1;
        while (end < pattern.size() && nameChar(pattern[end]))
            ++end;
        out.append(pattern.substr(i, open - i));
        const std::string_view* value = nullptr;
        if (end < pattern.size() && pattern[end] == '}' && end > open + 1)
            value = find(pattern.substr(open + 1, end - open - 1));
        if (value) {
            out.append(*value);
            i = end + 1;
        } else {
            // Copies just the brace and goes on right behind it, so a placeholder that follows is
            // still found: "{{0}" with "x" gives "{x".
            out.push_back('{');
            i = open + 1;
        }
    }
    out.append(pattern.substr(std::min(i, pattern.size())));
    return out;
}

template <class Args>
std::string positional(std::string_view pattern, const Args& args) {
    std::vector<std::string_view> values(args.begin(), args.end());
    return fill(pattern, [&](std::string_view key) -> const std::string_view* {
        std::size_t n = 0;
        for (char c : key) {
            // Giving up once n exceeds the number of values keeps a long key from overflowing:
            // with two values, "{999}" stops at its second digit.
            if (!std::isdigit(static_cast<unsigned char>(c)) || n > values.size())
                return nullptr;
            n = n * 10 + static_cast<std::size_t>(c - '0');
        }
        return n < values.size() ? &values[n] : nullptr;
    });
}
}  // namespace

std::string Format(std::string_view pattern, const std::vector<std::string>& args) {
    return positional(pattern, args);
}

std::string Format(std::string_view pattern, std::initializer_list<std::string_view> args) {
    return positional(pattern, args);
}

std::string FormatNamed(std::string_view pattern, std::initializer_list<NamedArg> args) {
    return fill(pattern, [&](std::string_view key) -> const std::string_view* {
        for (const NamedArg& a : args) {
            // The first argument with a matching name wins. The pointer leads into args, which
            // lives until fill returns.
            if (a.first == key)
                return &a.second;
        }
        return nullptr;
    });
}

}  // namespace hd
