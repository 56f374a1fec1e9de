#pragma once

#include "engine/base/Size.h"

#include <string>
#include <vector>

namespace engine {
class Node;
class Scene;
} // namespace engine

// The widget gallery: one page per kind of widget, each on a scene of its own with buttons to
// its neighbours, to look at in a window or in a picture made offscreen.
class Gallery {
public:
    struct Page {
        std::string name;  // as `--gallery` takes it
        std::string title; // shown above the page
        // Builds the page's nodes in an area of this size, origin at its bottom left.
        engine::Node* (*create)(const engine::Size& area);
    };

    static const std::vector<Page>& pages();
    static std::vector<std::string> names();
    // The position of a page in `pages()`; -1 for an unknown name.
    static int indexOf(const std::string& name);
    // The scene of the named page; none for an unknown name.
    static engine::Scene* createScene(const std::string& name);
};
