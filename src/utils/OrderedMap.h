#pragma once

#include <algorithm>
#include <utility>
#include <vector>

// A dictionary that keeps insertion order: a walk visits the pairs in the order their keys were
// first added, and assigning to a key already present keeps its place. The game's dictionaries
// (template variables, card texts, player variables) are small, so a linear search is enough.
template <typename K, typename V>
class OrderedMap {
public:
    using value_type = std::pair<K, V>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> pairs) {
        for (const value_type& pair : pairs)
            insert_or_assign(pair.first, pair.second);
    }

    // The value of key, appended with a default value when absent.
    V& operator[](const K& key) {
        if (V* value = find(key))
            return *value;
        pairs_.emplace_back(key, V{});
        return pairs_.back().second;
    }

    void insert_or_assign(const K& key, V value) { (*this)[key] = std::move(value); }
    // Adds a key known to be absent.
    void append(K key, V value) { pairs_.emplace_back(std::move(key), std::move(value)); }
    void reserve(std::size_t count) { pairs_.reserve(count); }

    V* find(const K& key) {
        auto it = std::find_if(pairs_.begin(), pairs_.end(), [&](const value_type& p) { return p.first == key; });
        return it == pairs_.end() ? nullptr : &it->second;
    }
    const V* find(const K& key) const { return const_cast<OrderedMap*>(this)->find(key); }
    bool contains(const K& key) const { return find(key) != nullptr; }

    bool erase(const K& key) {
        auto it = std::find_if(pairs_.begin(), pairs_.end(), [&](const value_type& p) { return p.first == key; });
        if (it == pairs_.end())
            return false;
        pairs_.erase(it);
        return true;
    }

    void clear() { pairs_.clear(); }
    std::size_t size() const { return pairs_.size(); }
    bool empty() const { return pairs_.empty(); }

    iterator begin() { return pairs_.begin(); }
    iterator end() { return pairs_.end(); }
    const_iterator begin() const { return pairs_.begin(); }
    const_iterator end() const { return pairs_.end(); }

    bool operator==(const OrderedMap& other) const = default;

private:
    std::vector<value_type> pairs_;
};
