// Applying a screen's translations needs the engine's widgets; kept apart from the reader.
#include "resources/Localization.h"

#include "engine/scene/Node.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

void Localization::translateScene(engine::Node* root, const std::string& screenName) const {
    if (root == nullptr)
        return;
    auto it = screens.find(screenName);
    if (it == screens.end())
        return;
    for (const ScreneTranslation& translation : it->second) {
        for (const auto& [path, text] : translation.entries) {
            engine::Node* node = getNodeByPath(root, path);
            // A node of the other kind than the entry needs is skipped, never cast blindly.
            if (text.isImage) {
                if (auto* image = dynamic_cast<engine::ImageView*>(node))
                    image->loadTexture(translation.imageFolder + text.value);
            } else if (auto* label = dynamic_cast<engine::Text*>(node)) {
                label->setString(text.value);
            }
        }
    }
}
