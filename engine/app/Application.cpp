/*
 * Keeps the current application and the surface attributes in file-wide variables, so the static
 * getters need no instance.
 */
#include "engine/app/Application.h"

#include "engine/app/LanguageCode.h"
#include "engine/scene/Director.h"

namespace engine {

namespace {
Application* gCurrent = nullptr;
GLContextAttrs gContextAttrs;
} // namespace

Application::Application() {
    gCurrent = this;
}

Application::~Application() {
    // A newer application may have taken over, and destroying an older one must leave it current.
    if (gCurrent == this)
        gCurrent = nullptr;
}

Application* Application::getInstance() {
    return gCurrent;
}

bool Application::launch() {
    // Comes first because a surface made during the next call is given these attributes.
    initGLContextAttrs();
    return applicationDidFinishLaunching();
}

void Application::setGLContextAttrs(const GLContextAttrs& attrs) {
    gContextAttrs = attrs;
}

const GLContextAttrs& Application::getGLContextAttrs() {
    return gContextAttrs;
}

std::string Application::getCurrentLanguageCode() const {
    return languageCode_.empty() ? languageFromEnvironment() : languageCode_;
}

bool Application::hasSurface() const {
    return Director::getInstance()->getWinSize() != Size::ZERO;
}

void Application::createSurfaceIfMissing(const std::string& title) {
    // Calling an empty `std::function` would throw, hence the second test.
    if (!hasSurface() && surfaceMaker_)
        surfaceMaker_(title, gContextAttrs);
}

} // namespace engine
