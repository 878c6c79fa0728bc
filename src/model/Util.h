#pragma once
// Generic helpers of the rules: random permutations and lazy shuffles drawn from a
// Random, multiset pattern counting over dice faces, deep copies and the clock.
// Other parts of the game add their own helpers to this namespace.
#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <map>
#include <memory>
#include <type_traits>
#include <vector>

#include "model/Random.h"

namespace hd::Util {

// A random permutation of 0 … length−1 (empty for length <= 0). Makes exactly length
// draws, the i-th with the upper bound length−i.
std::vector<int32_t> RandList(Random& rng, int32_t length);

// The elements of a source in random order, drawn when enumerated. Each begin() copies
// the source and draws a whole new permutation, even if the caller stops after a few
// elements; a caller that needs a stable order turns it into a list at once.
// The range draws from the Random it was made with, which must outlive it.
template <typename T>
class ShuffleRange {
public:
    class iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = const T*;
        using reference = const T&;

        iterator() = default;
        reference operator*() const { return (*items)[pos]; }
        pointer operator->() const { return &(*items)[pos]; }
        iterator& operator++() {
            ++pos;
            return *this;
        }
        iterator operator++(int) {
            iterator old = *this;
            ++pos;
            return old;
        }
        // Any iterator at its end equals the end iterator.
        friend bool operator==(const iterator& a, const iterator& b) {
            return a.atEnd() == b.atEnd() && (a.atEnd() || (a.items == b.items && a.pos == b.pos));
        }

    private:
        friend class ShuffleRange;
        iterator(std::shared_ptr<const std::vector<T>> items) : items(std::move(items)) {}
        bool atEnd() const { return !items || pos >= items->size(); }
        std::shared_ptr<const std::vector<T>> items;
        size_t pos = 0;
    };

    ShuffleRange(Random& rng, std::vector<T> source) : rng(&rng), source(std::move(source)) {}

    iterator begin() const {
        const std::vector<int32_t> p = RandList(*rng, static_cast<int32_t>(source.size()));
        auto out = std::make_shared<std::vector<T>>();
        out->reserve(source.size());
        for (int32_t i : p)
            out->push_back(source[static_cast<size_t>(i)]);
        return iterator(std::move(out));
    }
    iterator end() const { return iterator(); }

    // One enumeration (one permutation) fixed as a list.
    std::vector<T> ToList() const { return std::vector<T>(begin(), end()); }
    // The first n elements of one enumeration (all n draws are still made).
    std::vector<T> Take(size_t n) const {
        std::vector<T> out;
        for (auto it = begin(); it != end() && out.size() < n; ++it)
            out.push_back(*it);
        return out;
    }

private:
    Random* rng;
    std::vector<T> source;
};

template <typename Range>
auto Shuffle(Random& rng, const Range& source) {
    using T = std::decay_t<decltype(*std::begin(source))>;
    return ShuffleRange<T>(rng, std::vector<T>(std::begin(source), std::end(source)));
}

// How often each value occurs in a list. Dice faces are 1..12, so small whole numbers
// are counted in a fixed array; anything else falls back to a map.
template <typename T>
class ValueTally {
public:
    template <typename A>
    explicit ValueTally(const A& values) {
        if constexpr (std::is_integral_v<T>) {
            for (const auto& v : values) {
                if (!fits(v)) {
                    for (const auto& w : values)
                        ++large[w];
                    return;
                }
                ++small[static_cast<size_t>(v)];
            }
            inSmall = true;
        } else {
            for (const auto& v : values)
                ++large[v];
        }
    }

    int32_t operator[](const T& v) const {
        if constexpr (std::is_integral_v<T>) {
            if (inSmall)
                return fits(v) ? small[static_cast<size_t>(v)] : 0;
        }
        auto it = large.find(v);
        return it == large.end() ? 0 : it->second;
    }
    // Calls f(value, count) for every value that occurs, in increasing order.
    template <typename F>
    void ForEach(F&& f) const {
        if constexpr (std::is_integral_v<T>) {
            if (inSmall) {
                for (size_t v = 0; v < small.size(); ++v) {
                    if (small[v] > 0)
                        f(static_cast<T>(v), small[v]);
                }
                return;
            }
        }
        for (const auto& [v, n] : large)
            f(v, n);
    }

private:
    static bool fits(const T& v) {
        if constexpr (std::is_signed_v<T>) {
            if (v < 0)
                return false;
        }
        return static_cast<uint64_t>(v) < 16;
    }

    std::array<int32_t, 16> small{};
    std::map<T, int32_t> large;
    bool inSmall = false;
};

// How many disjoint copies of the multiset pattern the tallied values hold. An empty
// pattern holds no groups and counts 0 (the data never uses one).
template <typename T, typename B>
int32_t Count(const ValueTally<T>& have, const B& pattern) {
    const ValueTally<T> want(pattern);
    int32_t best = INT32_MAX;
    want.ForEach([&](const T& v, int32_t m) { best = std::min(best, have[v] / m); });
    return best == INT32_MAX ? 0 : best;
}
template <typename A, typename B>
int32_t Count(const A& that, const B& pattern) {
    using T = std::decay_t<decltype(*std::begin(pattern))>;
    return Count(ValueTally<T>(that), pattern);
}

// The members of the groups of equal values with at least repdigit members, summed and
// divided by repdigit: [3, 3, 3, 5, 5, 5] with 2 gives 3. 0 for repdigit <= 0.
template <typename T>
int32_t RepdigitCount(const ValueTally<T>& groups, int32_t repdigit) {
    if (repdigit <= 0)
        return 0;
    int32_t sum = 0;
    groups.ForEach([&](const T&, int32_t n) {
        if (n >= repdigit)
            sum += n;
    });
    return sum / repdigit;
}
template <typename A>
int32_t RepdigitCount(const A& that, int32_t repdigit) {
    using T = std::decay_t<decltype(*std::begin(that))>;
    return RepdigitCount(ValueTally<T>(that), repdigit);
}

// A copy that shares nothing with the source. Our records hold their lists, maps and
// sets by value, so a value copy is already deep; this names the intent at the call.
template <typename T>
T DeepCopy(const T& record) {
    return T(record);
}

// The current time in whole seconds since 1970-01-01 00:00 UTC.
int64_t Now();

// Sums and products that stop at the ends of int32_t instead of wrapping: experience,
// scores and mission counters only grow, and a wrapped one would be saved negative.
inline int32_t SatAdd(int32_t a, int32_t b) {
    int32_t r = 0;
    if (!__builtin_add_overflow(a, b, &r))
        return r;
    return b > 0 ? INT32_MAX : INT32_MIN;
}
inline int32_t SatMul(int32_t a, int32_t b) {
    int32_t r = 0;
    if (!__builtin_mul_overflow(a, b, &r))
        return r;
    return (a < 0) == (b < 0) ? INT32_MAX : INT32_MIN;
}

}  // namespace hd::Util
