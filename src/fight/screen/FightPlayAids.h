#pragma once

#include <vector>

class WorldPlayPresenter;
class WorldPlayScene;

namespace engine {
class Button;
class ImageView;
} // namespace engine

// The fight screen's side of the play aids: the aim preview's dots over the arena, and the
// fast-forward and recall buttons to the left of the pause. It draws what the presenter says
// each frame (`refresh`) and hides it all while a popup is up; a tap on a button goes to the
// presenter. The nodes belong to the screen's tree.
class FightPlayAids {
public:
    static constexpr const char* kDotImage = "ui/aim_dot.png";
    static constexpr const char* kFastForwardImage = "ui/fast_forward.png";
    static constexpr const char* kFastForwardOnImage = "ui/fast_forward_on.png";
    static constexpr const char* kRecallImage = "ui/recall.png";
    // Dots made once; a preview never needs more inside the arena.
    static constexpr int kDots = 48;

    // Makes the nodes on `screen`, the buttons beside its pause button.
    explicit FightPlayAids(WorldPlayScene& screen);

    // Shows the preview and the buttons as the presenter has them now, or nothing at all when
    // `covered` (a popup is up) or there is no presenter.
    void refresh(const WorldPlayPresenter* presenter, bool covered);

    engine::Button* getFastForwardButton() const { return fastForward_; }
    // The left edge of the row of buttons, the pause's included, in the screen's front layer:
    // nothing else at the top of the screen may reach past it.
    float rowLeft() const;
    engine::Button* getRecallButton() const { return recall_; }
    const std::vector<engine::ImageView*>& getDots() const { return dots_; }
    // The dots shown now.
    int visibleDots() const;

private:
    WorldPlayScene& screen_;
    // Nodes of the screen's tree (owned by it), never null.
    std::vector<engine::ImageView*> dots_;
    engine::Button* fastForward_ = nullptr;
    engine::Button* recall_ = nullptr;
    bool fastForwardShownOn_ = false;
};
