#pragma once

#include "data/BaseBox2dDef.h"

#include <memory>

// A round body, sized by its diameter.
class CircleBox2dDef : public BaseBox2dDef {
public:
    explicit CircleBox2dDef(float diameter);

    static std::unique_ptr<CircleBox2dDef> getStaticInstance(float diameter);
    static std::unique_ptr<CircleBox2dDef> getDynamicInstance(float diameter);

    // The radius becomes the larger half of the two sides.
    void setBox2dSize(b2Vec2 size) override;
    b2Vec2 getBox2dSize() const override { return {shape_.m_radius, shape_.m_radius}; }
    float getRadius() const { return shape_.m_radius; }

private:
    b2CircleShape shape_;
};
