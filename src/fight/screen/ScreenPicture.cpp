#include "fight/screen/ScreenPicture.h"

#include "engine/base/Log.h"
#include "engine/ui/ImageView.h"

engine::ImageView* createScreenPicture(const std::string& file) {
    engine::ImageView* picture = engine::ImageView::create();
    if (!picture->loadTexture(file))
        engine::logOnce(engine::LogLevel::Warning,
                        "fight screen: no picture %s; nothing is drawn in its place", file.c_str());
    return picture;
}
