#pragma once

#include "toolkit/SimplePopup.h"

#include <functional>
#include <string>

// Shown by the fight screen while the fight is paused: leave for the map, or play on.
class PausePopup2 : public SimplePopup {
public:
    static constexpr const char* kMapImage = "test/second_btn.png";
    static constexpr const char* kContinueImage = "test/main_btn.png";

    // A square of the designed size; none when the popup cannot be built.
    static PausePopup2* create();
    bool init() override;

    void show(const std::string& title, const std::string& image);
    // Replace the buttons' earlier actions; a button whose action was never set does nothing.
    void setMapAction(std::function<void()> action);
    void setContinueAction(std::function<void()> action);

    engine::Button* getMapButton() const { return mapButton_; }
    engine::Button* getContinueButton() const { return continueButton_; }

protected:
    PausePopup2() = default;

private:
    // Children of the button row.
    engine::Button* mapButton_ = nullptr;
    engine::Button* continueButton_ = nullptr;
};
