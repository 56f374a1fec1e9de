#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A few values by name, kept sorted by name: the order, lookups and "the first of a name
// stays" of a std::map of strings, without a node (and a string) allocated per entry. For the
// small tables of a level's properties, read once and copied whole: up to kInline entries (a
// level names one or two damage kinds) are held in the object itself, more in one vector.
template <class Value> class NamedValues {
public:
    using Entry = std::pair<std::string, Value>;
    using iterator = Entry*;
    using const_iterator = const Entry*;
    static constexpr std::size_t kInline = 2;

    NamedValues() = default;
    NamedValues(std::initializer_list<Entry> entries) {
        for (const Entry& entry : entries)
            try_emplace(entry.first, entry.second);
    }
    NamedValues(const NamedValues&) = default;
    NamedValues& operator=(const NamedValues&) = default;
    // The moved-from table is left empty.
    NamedValues(NamedValues&& other) noexcept
        : inline_(std::move(other.inline_)), spilled_(std::move(other.spilled_)), count_(other.count_),
          onHeap_(other.onHeap_) {
        other.forget();
    }
    NamedValues& operator=(NamedValues&& other) noexcept {
        if (this != &other) {
            inline_ = std::move(other.inline_);
            spilled_ = std::move(other.spilled_);
            count_ = other.count_;
            onHeap_ = other.onHeap_;
            other.forget();
        }
        return *this;
    }

    // Adds the entry unless the name is already held; the entry under the name, and whether
    // it is new.
    std::pair<iterator, bool> try_emplace(std::string_view name, const Value& value) {
        iterator it = lowerBound(name);
        if (it != end() && it->first == name)
            return {it, false};
        if (onHeap_)
            return {&*spilled_.emplace(spilled_.begin() + (it - begin()), std::string(name), value), true};
        const std::size_t at = static_cast<std::size_t>(it - begin());
        if (count_ == kInline) {
            moveToHeap(count_ + 1);
            return {&*spilled_.emplace(spilled_.begin() + static_cast<std::ptrdiff_t>(at), std::string(name),
                                       value),
                    true};
        }
        std::move_backward(inline_.begin() + at, inline_.begin() + count_, inline_.begin() + count_ + 1);
        Entry& slot = inline_[at]; // empty, or moved from
        slot.first.assign(name);
        slot.second = value;
        ++count_;
        return {&slot, true};
    }
    std::pair<iterator, bool> emplace(std::string_view name, const Value& value) {
        return try_emplace(name, value);
    }
    // The value under the name, added as `Value()` when absent.
    Value& operator[](std::string_view name) { return try_emplace(name, Value()).first->second; }

    const_iterator find(std::string_view name) const {
        auto it = std::lower_bound(
            begin(), end(), name, [](const Entry& entry, std::string_view key) { return entry.first < key; });
        return it != end() && it->first == name ? it : end();
    }
    // The value under the name; the name must be held (std::out_of_range otherwise).
    const Value& at(std::string_view name) const {
        auto it = find(name);
        if (it == end())
            throw std::out_of_range("NamedValues::at: no entry named " + std::string(name));
        return it->second;
    }
    std::size_t count(std::string_view name) const { return find(name) == end() ? 0 : 1; }

    iterator begin() { return onHeap_ ? spilled_.data() : inline_.data(); }
    iterator end() { return begin() + size(); }
    const_iterator begin() const { return onHeap_ ? spilled_.data() : inline_.data(); }
    const_iterator end() const { return begin() + size(); }
    bool empty() const { return size() == 0; }
    std::size_t size() const { return onHeap_ ? spilled_.size() : count_; }
    // Room for `count` entries in all: more than fit in the object go to the vector at once.
    void reserve(std::size_t count) {
        if (onHeap_)
            spilled_.reserve(count);
        else if (count > kInline)
            moveToHeap(count);
    }

    bool operator==(const NamedValues& other) const {
        return std::equal(begin(), end(), other.begin(), other.end());
    }

private:
    iterator lowerBound(std::string_view name) {
        return std::lower_bound(begin(), end(), name,
                                [](const Entry& entry, std::string_view key) { return entry.first < key; });
    }
    // From the entries in the object to the vector, with room for `capacity`.
    void moveToHeap(std::size_t capacity) {
        spilled_.reserve(capacity);
        for (std::size_t i = 0; i < count_; ++i)
            spilled_.push_back(std::move(inline_[i]));
        count_ = 0;
        onHeap_ = true;
    }
    // After a move: the entries left behind are moved-from and no longer counted.
    void forget() {
        spilled_.clear();
        count_ = 0;
        onHeap_ = false;
    }

    // Sorted by name, one entry per name: the first count_ of inline_ until there are more than
    // kInline, then all of them in spilled_ (onHeap_). Slots of inline_ past count_ hold
    // nothing that counts (moved-from or stale entries, overwritten when used).
    std::array<Entry, kInline> inline_{};
    std::vector<Entry> spilled_;
    std::size_t count_ = 0;
    bool onHeap_ = false;
};
