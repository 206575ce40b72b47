#include "platform/render/window.h"

#include "platform/render/gl/painter.h"
#include "platform/scene/world.h"

#include <SDL.h>

namespace platform {
namespace {

struct Screen {
    void show() {
        SDL_Window* window = gl::Context::get().window;
        if (!window || SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED) return;
        const gl::Sheet& picture = gl::painter().drawFrame(false);
        gl::copy(picture, 0, picture.width, picture.height);
        SDL_GL_SwapWindow(window);
    }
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
