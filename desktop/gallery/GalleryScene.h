#pragma once

#include "engine/scene/Scene.h"

#include <string>

namespace engine {
class Node;
}

// One page of the gallery on a screen of its own: a soft backdrop, the page's title at the
// top, buttons to the previous and next page at the bottom, the page in between. The back
// key (Escape on a desktop) ends the run.
class GalleryScene : public engine::Scene {
public:
    static constexpr float kHeaderHeight = 520.0f; // design units
    static constexpr float kFooterHeight = 420.0f;

    // The scene of page `index` of `Gallery::pages()`; none when there is no such page.
    static GalleryScene* create(int index);

    int getIndex() const { return index_; }
    // The page's own node (named "page").
    engine::Node* getPage() const { return page_; }

protected:
    GalleryScene() = default;
    bool initWithPage(int index);

private:
    void addHeader(const std::string& title);
    void addFooter();
    void listenForBack();

    int index_ = 0;
    engine::Node* page_ = nullptr; // a child
};
