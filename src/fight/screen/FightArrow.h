#pragma once

#include "engine/ui/Widget.h"

#include <string>
#include <vector>

namespace engine {
class ImageView;
}

// The aiming arrow: a column of equal pictures spread evenly up its height, the lowest one
// opaque and each further one fainter. It is turned about the middle of its base, and its
// height is the length of the aim.
class FightArrow : public engine::Widget {
public:
    // One picture per name, lowest first; none when the widget cannot be built.
    static FightArrow* create(const std::vector<std::string>& names);
    bool init(const std::vector<std::string>& names);

    // Places picture k of n (k = 1 … n) at height size.height ÷ n × k on the middle line.
    void setContentSize(const engine::Size& size) override;

    const std::vector<engine::ImageView*>& getPictures() const { return pictures_; }

protected:
    FightArrow() = default;

private:
    // Children of the arrow, in the order of the names.
    std::vector<engine::ImageView*> pictures_;
};
