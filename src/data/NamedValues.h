#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A few values by name, kept in one vector sorted by name: the order, lookups and "the first
// of a name stays" of a std::map of strings, without a node (and a string) allocated per
// entry. For the small tables of a level's properties, read once and copied whole.
template <class Value> class NamedValues {
public:
    using Entry = std::pair<std::string, Value>;
    using Entries = std::vector<Entry>;
    using iterator = typename Entries::iterator;
    using const_iterator = typename Entries::const_iterator;

    NamedValues() = default;
    NamedValues(std::initializer_list<Entry> entries) {
        for (const Entry& entry : entries)
            try_emplace(entry.first, entry.second);
    }

    // Adds the entry unless the name is already held; the entry under the name, and whether
    // it is new.
    std::pair<iterator, bool> try_emplace(std::string_view name, const Value& value) {
        auto it = lowerBound(name);
        if (it != entries_.end() && it->first == name)
            return {it, false};
        return {entries_.emplace(it, std::string(name), value), true};
    }
    std::pair<iterator, bool> emplace(std::string_view name, const Value& value) {
        return try_emplace(name, value);
    }
    // The value under the name, added as `Value()` when absent.
    Value& operator[](std::string_view name) { return try_emplace(name, Value()).first->second; }

    const_iterator find(std::string_view name) const {
        auto it =
            std::lower_bound(entries_.begin(), entries_.end(), name,
                             [](const Entry& entry, std::string_view key) { return entry.first < key; });
        return it != entries_.end() && it->first == name ? it : entries_.end();
    }
    // The value under the name; the name must be held (std::out_of_range otherwise).
    const Value& at(std::string_view name) const {
        auto it = find(name);
        if (it == entries_.end())
            throw std::out_of_range("NamedValues::at: no entry named " + std::string(name));
        return it->second;
    }
    std::size_t count(std::string_view name) const { return find(name) == entries_.end() ? 0 : 1; }

    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }
    bool empty() const { return entries_.empty(); }
    std::size_t size() const { return entries_.size(); }
    void reserve(std::size_t count) { entries_.reserve(count); }

    bool operator==(const NamedValues&) const = default;

private:
    iterator lowerBound(std::string_view name) {
        return std::lower_bound(entries_.begin(), entries_.end(), name,
                                [](const Entry& entry, std::string_view key) { return entry.first < key; });
    }

    Entries entries_; // sorted by name, one entry per name
};
