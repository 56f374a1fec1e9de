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
    // leave the panel room. Counting up, the count starts at 0 once the popup has popped in
    // and rises to the coins over `kCountTime`, and the main picture hops for joy.
    void show(const std::string& title, const std::string& image, int coins);
    // With the view's effects on, the coins are counted up and the picture cheers; off (the
    // default), both show at once as they are.
    void setCountUp(bool countUp) { countUp_ = countUp; }
    static constexpr float kCountDelay = 0.35f;
    static constexpr float kCountTime = 0.8f;
    static constexpr float kHopTime = 0.7f;
    // The tags of the count and of the hop, so a new showing replaces them.
    static constexpr int kCountActionTag = 0x5e1;
    static constexpr int kHopActionTag = 0x5e2;
    // The coins the view shows now.
    int getShownCoins() const { return shownCoins_; }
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
    void showCoins(int coins);
    // The count from 0 up to `coins`, and the main picture's hop.
    void countUp(int coins);
    void cheer();

    // Children of the popup's node tree.
    engine::Button* continueButton_ = nullptr;
    SHView* coinsView_ = nullptr;
    bool countUp_ = false;
    int shownCoins_ = 0;
};
