/*
 * Creates an image view for a picture file and returns it even when loading fails, logging each
 * failing name only once to keep the log short.
 */
#include "fight_view/ScreenPicture.h"

#include "engine/base/Log.h"
#include "engine/ui/ImageView.h"

#include <set>

engine::ImageView* createScreenPicture(const std::string& file) {
    engine::ImageView* picture = engine::ImageView::create();
    if (!picture->loadTexture(file)) {
        static std::set<std::string> told;
        if (told.insert(file).second)
            engine::logAt(engine::LogLevel::Warning, "fight screen: no picture %s; nothing is drawn in its place",
                          file.c_str());
    }
    return picture;
}
