#pragma once

#include "toolkit/SimplePopup.h"

#include <functional>
#include <string>

// Shown by the fight screen when a level is lost: back to the map, or try again.
namespace engine {
class Text;
} // namespace engine

class LosePopup2 : public SimplePopup {
public:
    static constexpr const char* kMapImage = "test/second_btn.png";
    static constexpr const char* kRetryImage = "test/main_btn.png";

    // A square of the designed size; none when the popup cannot be built.
    static LosePopup2* create();
    bool init() override;

    void show(const std::string& title, const std::string& image);
    // A line under the title saying why the level was lost, where the win popup has its coins;
    // none until it is given.
    void setReason(const std::string& text);
    engine::Text* getReasonLabel() const { return reasonLabel_; }
    static constexpr float kReasonY = 760.0f;
    // The buttons' face and size: open already whenever a popup has shown, so a loss opens no
    // face of its own for the rest of the run.
    static constexpr float kReasonSize = 178.0f;
    // Replace the buttons' earlier actions; a button whose action was never set does nothing.
    void setMapAction(std::function<void()> action);
    void setRetryAction(std::function<void()> action);

    engine::Button* getMapButton() const { return mapButton_; }
    engine::Button* getRetryButton() const { return retryButton_; }

protected:
    LosePopup2() = default;

private:
    // Children of the button row.
    engine::Button* mapButton_ = nullptr;
    engine::Button* retryButton_ = nullptr;
    // Child of the popup; none until `setReason`.
    engine::Text* reasonLabel_ = nullptr;
};
