#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <utility>
#include <vector>

// A short list held in the object itself up to `N` elements, in one vector beyond: a level's
// skills are one or two entries, read once and copied whole with the level's properties.
// The elements must be default-constructible and movable.
template <class T, std::size_t N> class InlineVector {
public:
    using value_type = T;
    using iterator = T*;
    using const_iterator = const T*;

    InlineVector() = default;
    InlineVector(std::initializer_list<T> items) {
        reserve(items.size());
        for (const T& item : items)
            push_back(item);
    }
    explicit InlineVector(std::vector<T> items) {
        if (items.size() > N) {
            spilled_ = std::move(items);
            onHeap_ = true;
            return;
        }
        for (T& item : items)
            push_back(std::move(item));
    }
    InlineVector(const InlineVector&) = default;
    InlineVector& operator=(const InlineVector&) = default;
    // The moved-from list is left empty.
    InlineVector(InlineVector&& other) noexcept
        : inline_(std::move(other.inline_)), spilled_(std::move(other.spilled_)), count_(other.count_),
          onHeap_(other.onHeap_) {
        other.forget();
    }
    InlineVector& operator=(InlineVector&& other) noexcept {
        if (this != &other) {
            inline_ = std::move(other.inline_);
            spilled_ = std::move(other.spilled_);
            count_ = other.count_;
            onHeap_ = other.onHeap_;
            other.forget();
        }
        return *this;
    }

    // A new element at the end, made of `args`.
    template <class... Args> T& emplace_back(Args&&... args) {
        if (!onHeap_ && count_ == N)
            moveToHeap(N + 1);
        if (onHeap_)
            return spilled_.emplace_back(std::forward<Args>(args)...);
        T& slot = inline_[count_++];
        slot = T(std::forward<Args>(args)...);
        return slot;
    }
    void push_back(const T& item) { emplace_back(item); }
    void push_back(T&& item) { emplace_back(std::move(item)); }
    // Room for `count` elements in all: more than fit in the object go to the vector at once.
    void reserve(std::size_t count) {
        if (onHeap_)
            spilled_.reserve(count);
        else if (count > N)
            moveToHeap(count);
    }

    T& operator[](std::size_t i) { return begin()[i]; }
    const T& operator[](std::size_t i) const { return begin()[i]; }
    iterator begin() { return onHeap_ ? spilled_.data() : inline_.data(); }
    iterator end() { return begin() + size(); }
    const_iterator begin() const { return onHeap_ ? spilled_.data() : inline_.data(); }
    const_iterator end() const { return begin() + size(); }
    bool empty() const { return size() == 0; }
    std::size_t size() const { return onHeap_ ? spilled_.size() : count_; }

    bool operator==(const InlineVector& other) const {
        return std::equal(begin(), end(), other.begin(), other.end());
    }

private:
    void moveToHeap(std::size_t capacity) {
        spilled_.reserve(capacity);
        for (std::size_t i = 0; i < count_; ++i)
            spilled_.push_back(std::move(inline_[i]));
        count_ = 0;
        onHeap_ = true;
    }
    // After a move: the elements left behind are moved-from and no longer counted.
    void forget() {
        spilled_.clear();
        count_ = 0;
        onHeap_ = false;
    }

    // The first count_ of inline_ until there are more than N, then all of them in spilled_
    // (onHeap_). Slots of inline_ past count_ hold nothing that counts.
    std::array<T, N> inline_{};
    std::vector<T> spilled_;
    std::size_t count_ = 0;
    bool onHeap_ = false;
};
