#pragma once

#include <cstddef>
#include <memory>
#include <vector>

class HudElement;

// The running screen animations of one screen (flying coins, counters, the aiming hint), in
// the order they were started. The screen steps them every frame, then drops the finished
// ones, each with its picture.
//
// An animation may start another, or delete itself or another, while it is stepped: the walk
// steps those running when it began that are still running at their turn; one started
// meanwhile waits for the next walk, and one deleted meanwhile lives on, with its picture,
// until the walk is over.
class HudList {
public:
    HudList();
    HudList(const HudList&) = delete;
    HudList& operator=(const HudList&) = delete;
    ~HudList();

    void add(std::unique_ptr<HudElement> element);
    // Steps each running animation once.
    void step(float dt);
    // Deletes the animations that are over, with their pictures.
    void removeDone();
    // Takes the animation's picture off the screen and deletes the animation; one not in the
    // list is left alone.
    void remove(HudElement* element);
    // Deletes every animation, leaving the pictures where they are (the screen going away
    // takes them with it).
    void clear();

    std::size_t size() const { return elements_.size(); }

private:
    bool contains(const HudElement* element) const;

    std::vector<std::unique_ptr<HudElement>> elements_;
    // True while the animations are stepped; those deleted meanwhile wait here for the walk
    // to end.
    bool stepping_ = false;
    std::vector<std::unique_ptr<HudElement>> removed_;
};
