/*
 * Makes picture nodes for the screens. A failed load still gives a node, with a warning logged, so
 * callers can place and scale it like the others.
 */
#include "fight/screen/ScreenPicture.h"

#include "engine/base/Log.h"
#include "engine/ui/ImageView.h"

engine::ImageView* createScreenPicture(const std::string& file, const char* screen) {
    engine::ImageView* picture = engine::ImageView::create();
    if (!picture->loadTexture(file))
        engine::logOnce(engine::LogLevel::Warning, "%s: no picture %s; nothing is drawn in its place", screen,
                        file.c_str());
    return picture;
}

engine::ImageView* createScreenPicture(const std::string& file, const PictureProfile& pictures,
                                       const char* screen) {
    const PictureProfile::Source source = pictures.source(file);
    engine::ImageView* picture = createScreenPicture(source.file, screen);
    // Makes up for a source of another resolution: 100 pixels at a `pixelScale` of 2 measure 200.
    picture->setContentSize(picture->getContentSize() * source.pixelScale);
    return picture;
}
