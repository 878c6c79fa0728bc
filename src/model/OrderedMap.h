#pragma once
// A small map that keeps its keys in the order they were first added. The profile's
// hero map relies on it: the default target of a run is picked by that order.
#include <algorithm>
#include <utility>
#include <vector>

namespace hd {

template <typename K, typename V>
class OrderedMap {
public:
    using value_type = std::pair<K, V>;

    bool Contains(const K& k) const { return find(k) != entries.end(); }
    // The value of a key, added at the end with a default value when new.
    V& operator[](const K& k) {
        auto it = find(k);
        if (it != entries.end())
            return it->second;
        entries.emplace_back(k, V{});
        return entries.back().second;
    }
    const V* Get(const K& k) const {
        auto it = find(k);
        return it == entries.end() ? nullptr : &it->second;
    }
    bool Erase(const K& k) {
        auto it = find(k);
        if (it == entries.end())
            return false;
        entries.erase(it);
        return true;
    }
    size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    friend bool operator==(const OrderedMap&, const OrderedMap&) = default;

private:
    auto find(const K& k) const {
        return std::find_if(entries.begin(), entries.end(),
                            [&](const value_type& e) { return e.first == k; });
    }
    auto find(const K& k) {
        return std::find_if(entries.begin(), entries.end(),
                            [&](const value_type& e) { return e.first == k; });
    }
    std::vector<value_type> entries;
};

}  // namespace hd
