#pragma once

#include <string>

namespace engine {
class Node;
}

// One attribute of a markup tag: its value as written, and what it does to the node the tag
// draws. The base does nothing and answers to no name.
class iAttribute {
public:
    explicit iAttribute(std::string value) : value_(std::move(value)) {}
    virtual ~iAttribute() = default;
    virtual void apply(engine::Node* node);
    virtual bool isAttribute(const std::string& name) const;

    const std::string& getValue() const { return value_; }
    // The value's leading integer as `StdHelper::from_string` reads it; 0 when there is none.
    float getNumber() const;
    void setValue(const std::string& value) { value_ = value; }

private:
    std::string value_;
};
