// Every window the tests open, on a display or on SDL's offscreen driver, starts SDL's video,
// which loads the system's D-Bus and udev libraries (when a desktop session is around), and its
// renderer, which loads the GLX or EGL and OpenGL ones; all are unloaded again when the window
// closes. The memory those libraries keep for themselves is then reported by LeakSanitizer as
// leaks of unknown origin. Kept loaded for the whole run, the OpenGL driver's memory stays
// reachable, and what D-Bus and udev keep can be told apart by name and left out of the report.
// None of it is ours. A library this system does not have is simply not loaded.
#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>

#include <initializer_list>

namespace {
const bool kKeptLoaded = [] {
    for (const char* library : {"libdbus-1.so.3", "libudev.so.1", "libsystemd.so.0", "libEGL.so.1",
                                "libEGL_mesa.so.0", "libGL.so.1", "libGLX_mesa.so.0",
                                "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"})
        dlopen(library, RTLD_NOW | RTLD_GLOBAL | RTLD_NODELETE);
    return true;
}();
} // namespace

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n"
           "leak:libudev.so\n"
           "leak:libsystemd.so\n";
}
#endif
