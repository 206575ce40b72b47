/*
 * Opens the process's OpenGL ES 3 context, either in an SDL window or through EGL without a
 * surface, then reads its abilities and sets the blend and depth functions. The app settings are
 * read once, at the first `get`, so they must be filled in before it. The context becomes current
 * on the thread that makes that call.
 */
#include "platform/render/gl/context.h"

#include "platform/scene/app.h"
#include "platform/scene/log.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <SDL.h>
#include <fmt/core.h>

#include <stdexcept>
#include <string_view>

namespace platform::gl {
namespace {

// Reports SDL's latest error, so it has to directly follow the SDL call it judges.
void require(bool succeeded) {
    if (!succeeded) throw std::runtime_error(fmt::format("The window cannot be opened: {}", SDL_GetError()));
}

SDL_Window* openWindow() {
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft");
    require(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0);
    SDL_DisableScreenSaver();
    if (SDL_GetCurrentVideoDriver() == std::string_view("offscreen"))
        logInfo("There is no display: the game runs, but nobody can see it.");
    // These attributes only take effect if they are set before the window is created.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0); // The window only receives finished pictures.

    AppSettings& settings = appSettings();
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (settings.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    SDL_Window* window = SDL_CreateWindow("Korvane", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          settings.screenWidth, settings.screenHeight, flags);
    // Without a window, no context is attempted. The swap interval below needs the context that
    // becomes current here.
    require(window && SDL_GL_CreateContext(window));
    SDL_SetWindowMinimumSize(window, 160, 120);
    SDL_GL_SetSwapInterval(settings.driven ? 0 : 1);
    // On a high-density display the picture has more pixels than the window has units, so the
    // settings receive the real size.
    SDL_GL_GetDrawableSize(window, &settings.screenWidth, &settings.screenHeight);
    return window;
}

/// Through EGL alone, so that taking a picture needs no display and starts no window events.
void openOffScreen() {
    EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display == EGL_NO_DISPLAY) display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
    const EGLint version[] = {EGL_CONTEXT_CLIENT_VERSION, 3, EGL_NONE};
    // Any failed step ends in EGL_NO_CONTEXT, so the one test below covers them all.
    const EGLContext context = eglInitialize(display, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API)
                                   ? eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, version)
                                   : EGL_NO_CONTEXT;
    // With no surface there is no default framebuffer, so all drawing must go into framebuffer
    // objects.
    if (context == EGL_NO_CONTEXT || !eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context))
        throw std::runtime_error(fmt::format("OpenGL ES 3 is not available off screen (error {:#x})", eglGetError()));
}

bool mentions(GLenum text, std::string_view word) {
    return std::string_view(reinterpret_cast<const char*>(glGetString(text))).find(word) != std::string_view::npos;
}

} // namespace

const Context& Context::get() {
    // If the constructor throws, the next call tries again.
    static const Context context;
    return context;
}

Context::Context() {
    if (appSettings().headless) {
        openOffScreen();
    } else {
        window = openWindow();
    }
    // Mesa's software renderers give these names. The strings can only be read once a context is
    // current.
    software = mentions(GL_RENDERER, "llvmpipe") || mentions(GL_RENDERER, "softpipe");
    anisotropic = !software && mentions(GL_EXTENSIONS, "GL_EXT_texture_filter_anisotropic");
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    // Expects colours already multiplied by their alpha: half-transparent white is 0.5 in all four
    // channels.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Lets a surface that is drawn again at exactly the same depth pass the test.
    glDepthFunc(GL_LEQUAL);
}

} // namespace platform::gl
