#pragma once

#include "engine/base/Size.h"
#include "engine/scene/Node.h"

class ContainerWidget;
class InfoTopBarWidget;

namespace engine {
class Button;
}

// The counter and button row page: the map screen's top bar of coin and jewel counters, and
// below it two rows of evenly spaced buttons that change them. "Hide -1" takes a button out
// of its row, which closes up around the gap; pressed again it brings it back.
class ButtonRowPage : public engine::Node {
public:
    static ButtonRowPage* create(const engine::Size& area);

    int getCoins() const { return coins_; }
    int getGems() const { return gems_; }
    void setCoins(int coins);
    void setGems(int gems);

    InfoTopBarWidget* getTopBar() const { return bar_; }
    ContainerWidget* getCoinRow() const { return coinRow_; }

protected:
    ButtonRowPage() = default;
    bool initWithArea(const engine::Size& area);

private:
    ContainerWidget* addRow(const engine::Size& area, float y, const std::string& caption);
    void addCaption(const std::string& text, const engine::Size& area, float y);
    void toggleMinus();

    int coins_ = 0;
    int gems_ = 0;
    // Children, owned by the node tree.
    InfoTopBarWidget* bar_ = nullptr;
    ContainerWidget* coinRow_ = nullptr;
    engine::Button* minus_ = nullptr;
    engine::Button* toggle_ = nullptr;
};
