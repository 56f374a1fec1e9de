// The window tests open a window on SDL's offscreen driver, whose renderer loads the system's
// EGL and OpenGL libraries and unloads them again when the window closes. The memory those
// libraries keep for themselves is then reported by LeakSanitizer as leaks of unknown origin.
// Kept loaded for the whole run, it stays reachable. None of it is ours.
#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>

#include <initializer_list>

namespace {
const bool kKeptLoaded = [] {
    for (const char* library : {"libEGL.so.1", "libEGL_mesa.so.0", "libGL.so.1", "libGLX_mesa.so.0",
                                "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"})
        dlopen(library, RTLD_NOW | RTLD_GLOBAL | RTLD_NODELETE);
    return true;
}();
} // namespace
#endif
