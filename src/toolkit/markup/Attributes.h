#pragma once

#include "toolkit/markup/iAttribute.h"

// The attributes of the markup, one class per name. Numbers are read as their leading
// integer, so "30%" is 30 and "12.7" is 12.

// Content width, keeping the height.
class WidthAttribute : public iAttribute {
public:
    static constexpr const char* kName = "width";
    using iAttribute::iAttribute;
    void apply(engine::Node* node) override;
    bool isAttribute(const std::string& name) const override { return name == kName; }
};

// Content height, keeping the width.
class HeightAttribute : public iAttribute {
public:
    static constexpr const char* kName = "height";
    using iAttribute::iAttribute;
    void apply(engine::Node* node) override;
    bool isAttribute(const std::string& name) const override { return name == kName; }
};

// The y position.
class TopAttribute : public iAttribute {
public:
    static constexpr const char* kName = "top";
    using iAttribute::iAttribute;
    void apply(engine::Node* node) override;
    bool isAttribute(const std::string& name) const override { return name == kName; }
};

// The x position.
class LeftAttribute : public iAttribute {
public:
    static constexpr const char* kName = "left";
    using iAttribute::iAttribute;
    void apply(engine::Node* node) override;
    bool isAttribute(const std::string& name) const override { return name == kName; }
};

// Read by `div`: "row" stacks the children along the height.
class ClassAttribute : public iAttribute {
public:
    static constexpr const char* kName = "class";
    using iAttribute::iAttribute;
    void apply(engine::Node* node) override;
    bool isAttribute(const std::string& name) const override { return name == kName; }
};

// The node's name.
class NameAttribute : public iAttribute {
public:
    static constexpr const char* kName = "name";
    using iAttribute::iAttribute;
    void apply(engine::Node* node) override;
    bool isAttribute(const std::string& name) const override { return name == kName; }
};

// "center", "left" or "right" in the parent's width.
class HorizontalAllignAttribute : public iAttribute {
public:
    static constexpr const char* kName = "hallign";
    using iAttribute::iAttribute;
    void apply(engine::Node* node) override;
    bool isAttribute(const std::string& name) const override { return name == kName; }
};

// "center", "top" or "bottom" in the parent's height.
class VerticalAllignAttribute : public iAttribute {
public:
    static constexpr const char* kName = "vallign";
    using iAttribute::iAttribute;
    void apply(engine::Node* node) override;
    bool isAttribute(const std::string& name) const override { return name == kName; }
};

// Read by `font`: the TrueType file.
class FaceAttribute : public iAttribute {
public:
    static constexpr const char* kName = "face";
    using iAttribute::iAttribute;
    void apply(engine::Node* node) override;
    bool isAttribute(const std::string& name) const override { return name == kName; }
};

// Read by `font`: the size in design units.
class SizeAttribute : public iAttribute {
public:
    static constexpr const char* kName = "size";
    using iAttribute::iAttribute;
    void apply(engine::Node* node) override;
    bool isAttribute(const std::string& name) const override { return name == kName; }
};

// Read by `img`: the picture file.
class SrcAttribute : public iAttribute {
public:
    static constexpr const char* kName = "src";
    using iAttribute::iAttribute;
    void apply(engine::Node* node) override;
    bool isAttribute(const std::string& name) const override { return name == kName; }
};

// Read by `font`: "#RRGGBB".
class ColorAttribute : public iAttribute {
public:
    static constexpr const char* kName = "color";
    using iAttribute::iAttribute;
    void apply(engine::Node* node) override;
    bool isAttribute(const std::string& name) const override { return name == kName; }
};
