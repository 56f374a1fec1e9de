#pragma once

#include "engine/app/GLContextAttrs.h"

#include <functional>
#include <utility>
#include <string>

namespace engine {

// What the engine calls on the game: once at launch, and whenever the app leaves for the
// background or comes back. The platform's entry point makes one instance, which becomes
// the current one, and calls `launch` when the drawing surface can be made or exists.
class Application {
public:
    // Makes the window, where the application makes its own (the desktop runner installs
    // one); it sets the director's window size. On Android the host activity has made the
    // surface before launch, so none is installed there.
    using SurfaceMaker = std::function<void(const std::string& title, const GLContextAttrs& attrs)>;

    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The application made last and not yet destroyed; none otherwise.
    static Application* getInstance();

    // Asks for the drawing surface's attributes (`setGLContextAttrs`) before it is made.
    virtual void initGLContextAttrs() {}
    // The game's start: first scene, resources, profile. False stops the launch.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;

    // The entry point's launch: surface attributes, then the game's start.
    bool launch();

    static void setGLContextAttrs(const GLContextAttrs& attrs);
    static const GLContextAttrs& getGLContextAttrs();

    // The device's language ("en", "de" ...): the one the platform set, else the one of the
    // process's locale settings; empty when neither names one.
    std::string getCurrentLanguageCode() const;
    // Set by a platform that knows the device language itself (the Java side on Android).
    void setCurrentLanguageCode(std::string code) { languageCode_ = std::move(code); }

    void setSurfaceMaker(SurfaceMaker maker) { surfaceMaker_ = std::move(maker); }
    // A drawing surface exists once the director knows a window size.
    bool hasSurface() const;
    // Makes the window titled `title` when there is no surface yet and a maker is installed.
    void createSurfaceIfMissing(const std::string& title);

private:
    SurfaceMaker surfaceMaker_;
    std::string languageCode_; // empty: not set by the platform
};

} // namespace engine
