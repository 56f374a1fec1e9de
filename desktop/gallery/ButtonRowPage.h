#pragma once

#include "engine/base/Size.h"
#include "engine/scene/Node.h"

class SHView;

// The counter and button row page: a coin counter above a row of evenly spaced buttons that
// count down, up and back to zero.
class ButtonRowPage : public engine::Node {
public:
    static ButtonRowPage* create(const engine::Size& area);

    int getCount() const { return count_; }
    void setCount(int count);

protected:
    ButtonRowPage() = default;
    bool initWithArea(const engine::Size& area);

private:
    void addCounter(const engine::Size& area);
    void addButtonRow(const engine::Size& area);

    int count_ = 0;
    SHView* amount_ = nullptr; // a child
};
