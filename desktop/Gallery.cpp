/*
 * Answers every question about the gallery from one fixed table of pages. A page's position in the
 * table is its identity for `GalleryScene`, so `createScene` turns a name into an index first.
 */
#include "Gallery.h"

#include "gallery/ButtonRowPage.h"
#include "gallery/GalleryScene.h"
#include "gallery/MarkupPage.h"
#include "gallery/PopupPage.h"
#include "gallery/ScrollViewPage.h"

const std::vector<Gallery::Page>& Gallery::pages() {
    // The table is built on the first call and lives until the program ends, so the returned
    // reference stays good. The lambdas capture nothing and spell out `engine::Node*` as their
    // result, which lets them convert to the plain function pointer in `Page`.
    static const std::vector<Page> table = {
        {"buttons", "Counter and buttons",
         [](const engine::Size& area) -> engine::Node* { return ButtonRowPage::create(area); }},
        {"scroll", "Scroll view",
         [](const engine::Size& area) -> engine::Node* { return ScrollViewPage::create(area); }},
        {"markup", "Markup text",
         [](const engine::Size& area) -> engine::Node* { return MarkupPage::create(area); }},
        {"popup", "Popup", [](const engine::Size& area) -> engine::Node* { return PopupPage::create(area); }},
    };
    return table;
}

std::vector<std::string> Gallery::names() {
    std::vector<std::string> result;
    for (const auto& page : pages())
        result.push_back(page.name);
    return result;
}

int Gallery::indexOf(const std::string& name) {
    const auto& table = pages();
    for (std::size_t i = 0; i < table.size(); ++i)
        if (table[i].name == name)
            return static_cast<int>(i);
    return -1;
}

engine::Scene* Gallery::createScene(const std::string& name) {
    const int index = indexOf(name);
    // For example, "scroll" is at index 1, while an unknown name gives -1 and so no scene.
    return index < 0 ? nullptr : GalleryScene::create(index);
}
