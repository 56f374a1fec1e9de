#pragma once

#include "toolkit/SimplePopup.h"

#include <functional>
#include <string>

// The map's offer of a fight: the level's description, a button that starts the fight and
// one that goes back. It only shows and reports; the map sets what the buttons do before
// each showing.
class FightPopup2 : public SimplePopup {
public:
    static constexpr const char* kCancelImage = "test/fight_back.png";
    static constexpr const char* kFightImage = "test/main_btn.png";

    // A square of the designed size; none when the popup cannot be built.
    static FightPopup2* create();
    bool init() override;

    void show(const std::string& title, const std::string& image);
    // Replace the buttons' earlier actions; a button whose action was never set does nothing.
    void setFightAction(std::function<void()> action);
    void setCancelAction(std::function<void()> action);

    engine::Button* getFightButton() const { return fightButton_; }
    engine::Button* getCancelButton() const { return cancelButton_; }

protected:
    FightPopup2() = default;

private:
    // Children of the button row.
    engine::Button* fightButton_ = nullptr;
    engine::Button* cancelButton_ = nullptr;
};
