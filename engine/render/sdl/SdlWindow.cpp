#include "engine/render/sdl/SdlWindow.h"

#include "engine/app/Application.h"
#include "engine/base/FramePacer.h"
#include "engine/base/Log.h"
#include "engine/files/Image.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/scene/Director.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <string>
#include <thread>
#include <utility>

namespace engine {

namespace {
constexpr int kTouchId = 0;

// SDL reports window positions in whole pixels; the director takes them as a point.
Vec2 pointAt(int x, int y) {
    return Vec2(static_cast<float>(x), static_cast<float>(y));
}

// SDL falls back to a video driver that shows nothing ("offscreen", "dummy") when no real
// one works; a window there would run unseen. Such a driver counts only when asked for by name.
bool hasRealDisplay() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver)
        return false;
    const std::string name = driver;
    if (name != "offscreen" && name != "dummy")
        return true;
    const char* wanted = SDL_getenv("SDL_VIDEODRIVER");
    return wanted && name == wanted;
}

bool isSet(const char* variable) {
    const char* value = SDL_getenv(variable);
    return value && *value;
}

// Starts SDL's video on a display that shows something. A display server that is there can
// still turn a connection away now and then (a busy virtual X server does), so when the
// environment names one the start is tried a few times before the window gives up.
bool startVideo() {
    constexpr int kAttempts = 10;
    constexpr Uint32 kPauseMs = 20;
    const int attempts = isSet("DISPLAY") || isSet("WAYLAND_DISPLAY") ? kAttempts : 1;
    std::string reason;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        if (attempt > 0)
            SDL_Delay(kPauseMs);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            reason = SDL_GetError();
            continue;
        }
        if (hasRealDisplay())
            return true;
        const char* driver = SDL_GetCurrentVideoDriver();
        reason = std::string("SDL fell back to its \"") + (driver ? driver : "?") + "\" driver";
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    logAt(LogLevel::Warning, "window: no display (%s)", reason.c_str());
    return false;
}

// The name of the OpenGL renderer behind an SDL renderer that draws with OpenGL, or empty.
std::string glRendererName(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name ||
        std::string(info.name).rfind("opengl", 0) != 0)
        return {};
    using GetString = const unsigned char* (*)(unsigned int);
    constexpr unsigned int kGlRenderer = 0x1F01;
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}

// Mesa's software rasterisers: an accelerated renderer in name only, slower on a CPU than
// SDL's own software renderer drawing straight into the window.
bool isSoftwareRasteriser(const std::string& glRenderer) {
    for (const char* name : {"llvmpipe", "softpipe", "swrast", "SWR"})
        if (glRenderer.find(name) != std::string::npos)
            return true;
    return false;
}

// The accelerated renderer where a GPU draws, else SDL's software renderer; the choice is said
// in one line when it is not the accelerated one.
SdlHandle<SDL_Renderer> makeRenderer(SDL_Window* window) {
    SdlHandle<SDL_Renderer> renderer(
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    if (renderer) {
        const std::string gl = glRendererName(renderer.get());
        if (!isSoftwareRasteriser(gl))
            return renderer;
        renderer.reset();
        logAt(LogLevel::Info, "window: OpenGL draws on the CPU here (%s); SDL's software renderer is faster",
              gl.c_str());
        // Its frame goes straight to the window, not through an OpenGL texture drawn on the CPU.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    renderer.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
    return renderer;
}

double secondsNow() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double processorSeconds() {
    timespec t{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}
} // namespace

Size SdlWindow::fitToDesktop(Size wanted, Size desktop) {
    if (desktop.width <= 0 || desktop.height <= 0 ||
        (wanted.width <= desktop.width && wanted.height <= desktop.height))
        return wanted;
    const float scale = std::min(desktop.width / wanted.width, desktop.height / wanted.height);
    return {std::floor(wanted.width * scale), std::floor(wanted.height * scale)};
}

std::unique_ptr<SdlWindow> SdlWindow::open(const std::string& title, Size size) {
    if (!startVideo())
        return nullptr;
    SDL_Rect usable{0, 0, 0, 0};
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0)
        size = fitToDesktop(size, Size(static_cast<float>(usable.w), static_cast<float>(usable.h)));
    const int w = static_cast<int>(size.width), h = static_cast<int>(size.height);
    SdlHandle<SDL_Window> window(
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, 0));
    if (!window) {
        logAt(LogLevel::Warning, "window: cannot open (%s)", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SdlHandle<SDL_Renderer> renderer = makeRenderer(window.get());
    if (!renderer) {
        logAt(LogLevel::Warning, "window: no renderer (%s)", SDL_GetError());
        window.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    Director* director = Director::getInstance();
    director->setWinSize(size);
    director->setRenderer(std::make_unique<SdlRenderer>(std::move(renderer)));
    return std::unique_ptr<SdlWindow>(new SdlWindow(std::move(window), size));
}

SdlWindow::SdlWindow(SdlHandle<SDL_Window> window, Size size) : window_(std::move(window)), size_(size) {}

SdlWindow::~SdlWindow() {
    // The renderer draws into this window; it goes first.
    if (Director* director = Director::getInstanceIfAlive())
        director->setRenderer(nullptr);
    window_.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::string SdlWindow::getTitle() const {
    return SDL_GetWindowTitle(window_.get());
}

bool SdlWindow::setIcon(const std::string& file) {
    Image picture;
    if (!picture.initWithImageFile(file)) {
        logAt(LogLevel::Warning, "window: no icon, %s is not a readable picture", file.c_str());
        return false;
    }
    // The surface only borrows the pixels; SDL copies them into the icon.
    SdlHandle<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(picture.getData().data()), picture.getWidth(), picture.getHeight(), 32,
        4 * picture.getWidth(), SDL_PIXELFORMAT_RGBA32));
    if (!surface) {
        logAt(LogLevel::Warning, "window: no icon (%s)", SDL_GetError());
        return false;
    }
    SDL_SetWindowIcon(window_.get(), surface.get());
    hasIcon_ = true;
    return true;
}

void SdlWindow::pumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event))
        handle(event);
}

void SdlWindow::handle(const SDL_Event& event) {
    Director* director = Director::getInstance();
    switch (event.type) {
    case SDL_QUIT:
        director->end();
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT && !mouseDown_) {
            mouseDown_ = true;
            director->handleTouch(TouchPhase::Began, kTouchId, pointAt(event.button.x, event.button.y));
        }
        break;
    case SDL_MOUSEMOTION:
        if (mouseDown_)
            director->handleTouch(TouchPhase::Moved, kTouchId, pointAt(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT && mouseDown_) {
            mouseDown_ = false;
            director->handleTouch(TouchPhase::Ended, kTouchId, pointAt(event.button.x, event.button.y));
        }
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST && mouseDown_) {
            mouseDown_ = false;
            int x = 0, y = 0;
            SDL_GetMouseState(&x, &y);
            director->handleTouch(TouchPhase::Cancelled, kTouchId, pointAt(x, y));
        } else if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
            director->end();
        } else if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
            setInBackground(true);
        } else if (event.window.event == SDL_WINDOWEVENT_RESTORED) {
            setInBackground(false);
        }
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        const SDL_Keycode key = event.key.keysym.sym;
        if (event.key.repeat == 0 && (key == SDLK_ESCAPE || key == SDLK_BACKSPACE || key == SDLK_AC_BACK))
            director->handleKey(KeyCode::KEY_BACK, event.type == SDL_KEYDOWN);
        break;
    }
    default:
        break;
    }
}

// A minimised window is the desktop's background: the application hears it as a phone app
// hears being sent away and brought back, once each way.
void SdlWindow::setInBackground(bool background) {
    if (background == inBackground_)
        return;
    inBackground_ = background;
    Application* app = Application::getInstance();
    if (!app)
        return;
    if (background)
        app->applicationDidEnterBackground();
    else
        app->applicationWillEnterForeground();
}

int SdlWindow::run(int maxFrames) {
    Director* director = Director::getInstance();
    int frames = 0;
    FramePacer pacer(director->getAnimationInterval(), secondsNow());
    double reportStart = secondsNow(), reportProcessor = processorSeconds();
    int reportFrames = 0;
    while (!director->isEnded() && (maxFrames <= 0 || frames < maxFrames)) {
        pumpEvents();
        const double interval = director->getAnimationInterval();
        if (interval != pacer.getInterval())
            pacer.setInterval(interval, secondsNow());
        director->mainLoop(static_cast<float>(interval));
        ++frames;
        ++reportFrames;
        const double wait = pacer.frameDone(secondsNow());
        if (wait > 0.0)
            std::this_thread::sleep_for(std::chrono::duration<double>(wait));
        if (reportFps_) {
            const double now = secondsNow();
            if (now - reportStart >= 1.0) {
                const double processor = processorSeconds();
                std::printf("window: %.1f frames a second, %.0f %% of one core\n",
                            reportFrames / (now - reportStart),
                            100.0 * (processor - reportProcessor) / (now - reportStart));
                std::fflush(stdout);
                reportStart = now;
                reportProcessor = processor;
                reportFrames = 0;
            }
        }
    }
    return frames;
}

} // namespace engine
