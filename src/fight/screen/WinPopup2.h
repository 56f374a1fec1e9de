#pragma once

#include "toolkit/SimplePopup.h"

#include <functional>
#include <string>

// Shown by the fight screen when a level is won: the coins won in a framed panel above the
// main picture, and one button back to the map.
class WinPopup2 : public SimplePopup {
public:
    static constexpr const char* kContinueImage = "test/main_btn.png";
    static constexpr const char* kCoinsFrameImage = "ui/coins_win_frame.png";

    // A square of the designed size; none when the popup cannot be built.
    static WinPopup2* create();
    bool init() override;

    // Shows the popup with the coin count, and the main picture moved below the centre to
    // leave the panel room.
    void show(const std::string& title, const std::string& image, int coins);
    // Replaces the button's earlier action; without one the button does nothing.
    void setContinueAction(std::function<void()> action);
    // One row of five cells: the count right-aligned in white, the coin icon centred.
    static std::string getCoinsHtml(int coins);

    engine::Button* getContinueButton() const { return continueButton_; }
    SHView* getCoinsView() const { return coinsView_; }

protected:
    WinPopup2() = default;

private:
    // The panel above the centre: a node holding the frame picture, which holds the text.
    void createCoinsWidget();

    // Children of the popup's node tree.
    engine::Button* continueButton_ = nullptr;
    SHView* coinsView_ = nullptr;
};
