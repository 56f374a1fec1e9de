#pragma once

#include <cstdint>
#include <initializer_list>
#include <set>

class GameBody;

// Orders bodies by their creation number, so that walking a set gives the same order in
// every run of the same fight (pointer order would change with the allocator).
struct GameBodyOrder {
    bool operator()(const GameBody* a, const GameBody* b) const;
};

// One of the world's six body sets: no duplicates, a fixed order for the set's lifetime. It
// counts its changes, so that a walk taken of it once (the turn machine's frame list) can
// tell whether it still holds.
class GameBodySet : private std::set<GameBody*, GameBodyOrder> {
    using Base = std::set<GameBody*, GameBodyOrder>;

public:
    using Base::const_iterator;
    using Base::iterator;
    using Base::size_type;
    using Base::value_type;

    GameBodySet() = default;
    GameBodySet(std::initializer_list<GameBody*> bodies) : Base(bodies) {}
    GameBodySet(const GameBodySet& other) : Base(other) {}
    GameBodySet& operator=(const GameBodySet& other) {
        Base::operator=(other);
        ++version_;
        return *this;
    }

    using Base::begin;
    using Base::contains;
    using Base::count;
    using Base::empty;
    using Base::end;
    using Base::find;
    using Base::rbegin;
    using Base::rend;
    using Base::size;

    std::pair<iterator, bool> insert(GameBody* body) {
        ++version_;
        return Base::insert(body);
    }
    size_type erase(GameBody* body) {
        ++version_;
        return Base::erase(body);
    }
    iterator erase(const_iterator at) {
        ++version_;
        return Base::erase(at);
    }
    void clear() {
        ++version_;
        Base::clear();
    }

    bool operator==(const GameBodySet& other) const {
        return static_cast<const Base&>(*this) == static_cast<const Base&>(other);
    }

    // Grows with every change (a copy starts again from zero).
    std::uint64_t getVersion() const { return version_; }

private:
    std::uint64_t version_ = 0;
};
