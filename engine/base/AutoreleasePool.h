#pragma once

#include <vector>

namespace engine {

class Ref;

// Holds the references handed over by `Ref::autorelease` and gives them up when drained,
// which the director does at the end of every frame.
class AutoreleasePool {
public:
    static AutoreleasePool& getInstance();

    void addObject(Ref* object);
    // Releases every pending object once. Objects autoreleased while draining wait for the next drain.
    void drain();
    bool contains(const Ref* object) const;
    std::size_t size() const { return objects_.size(); }

private:
    std::vector<Ref*> objects_;
};

} // namespace engine
