#include "platform/render/window.h"

#include "platform/render/gl/painter.h"
#include "platform/scene/world.h"

#include <SDL.h>

#include <chrono>

namespace platform {
namespace {

class Screen {
public:
    void show() {
        const gl::Context& context = gl::Context::get();
        if (!context.window || SDL_GetWindowFlags(context.window) & SDL_WINDOW_MINIMIZED) return;
        const auto begin = std::chrono::steady_clock::now();
        const gl::Sheet& picture = gl::painter().drawFrame(context.software ? governor.quality() : gl::Quality{});
        gl::copy(picture, 0, picture.width, picture.height);
        SDL_GL_SwapWindow(context.window);
        // A driven run waits for its frames, so it gains nothing from a coarser picture.
        if (!appSettings().driven)
            governor.noteFrame(std::chrono::duration<float>(std::chrono::steady_clock::now() - begin).count());
    }

private:
    gl::QualityGovernor governor;
};

PHASE_TASK(drawing, 0, Screen, show);

} // namespace

void Window::open() { gl::Context::get(); }

void Window::setFullscreen(bool fullscreen) {
    appSettings().fullscreen = fullscreen;
    if (appSettings().headless) return;
    SDL_SetWindowFullscreen(gl::Context::get().window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void Window::setVerticalSync(bool on) {
    if (!appSettings().headless && gl::Context::get().window) SDL_GL_SetSwapInterval(on);
}

Asset<Texture> Window::capture() {
    const DrawnPoses smoothed;
    return gl::painter().captureFrame();
}

} // namespace platform
