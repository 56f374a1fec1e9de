// Any bytes as a translation file: reading them and applying them to a small screen and to
// definitions must neither crash nor leak, whatever kinds of node the paths lead to.
#include "resources/Localization.h"

#include "data/BaseDef.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Localization translation;
    translation.loadFromString(std::string(reinterpret_cast<const char*>(data), size), "/nonexistent/");

    // A screen with a text, a picture and a plain node under one parent, named as the seeds name them.
    engine::RefPtr<engine::Node> root(engine::Node::create());
    engine::Node* top = engine::Node::create();
    root->addChild(top, 0, "top");
    top->addChild(engine::Text::create(), 0, "title");
    top->addChild(engine::ImageView::create(), 0, "logo");
    top->addChild(engine::Node::create(), 0, "box");
    for (const auto& [screen, elements] : translation.getScreens())
        translation.translateScene(root.get(), screen);

    for (const auto& [uid, texts] : translation.getTemplates()) {
        BaseDef def;
        def.uid = uid;
        translation.translateDef(&def);
    }
    root.reset();
    engine::AutoreleasePool::getInstance().drain();
    return 0;
}
