#pragma once

#include "toolkit/SimplePopup.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

class HeroDef;

namespace engine {
class Button;
}

// The hero shop's list: one picture button per hero in a two-by-two square, and a back
// button. It reports the hero tapped; which hero is owned or current is the details popup's
// business.
//
// Lifecycle: made once, hidden, by the map screen; every `show` rebuilds the buttons.
class HerosListPopup2 : public SimplePopup {
public:
    static constexpr const char* kBackImage = "test/fight_back.png";
    // Top left, top right, bottom left, bottom right.
    static constexpr std::size_t kPlaces = 4;

    // A square of the designed size; none when the popup cannot be built.
    static HerosListPopup2* create();
    // The back button in the row, then the list node.
    bool init() override;
    // The list sits a tenth of the width above the centre, the places a quarter of the width
    // out from it.
    void resize(const engine::Size& size) override;

    // Reports the screen, makes one button per hero (a fifth and later one is tappable but has
    // no place and stays at the list's origin) and pops the popup in. The definitions are
    // read during the call only.
    void show(const std::vector<HeroDef*>& heroes);
    void setSelectAction(std::function<void(std::string)> action) { selectAction_ = std::move(action); }
    // Replaces the back button's earlier action.
    void setBackAction(std::function<void()> action);

    engine::Node* getListNode() const { return listNode_; }
    engine::Button* getBackButton() const { return backButton_; }
    const std::array<engine::Button*, kPlaces>& getPlaces() const { return places_; }

protected:
    HerosListPopup2() = default;

private:
    // Children of the popup's node tree; the places are children of the list node, none
    // while empty.
    engine::Node* listNode_ = nullptr;
    engine::Button* backButton_ = nullptr;
    std::array<engine::Button*, kPlaces> places_{};
    std::function<void(std::string)> selectAction_;
};
