/*
 * Draws the frame to the window in each drawing phase: it settles on a quality, has the painter
 * draw, copies the picture over and swaps the buffers. In a software context the time this took
 * goes back to the governor, which sets the quality of later frames, and a scene load restarts
 * that governor.
 */
#include "platform/render/window.h"

#include "platform/render/camera.h"
#include "platform/render/gl/painter.h"
#include "platform/scene/world.h"

#include <SDL.h>

#include <chrono>

namespace platform {
namespace {

/// A camera that asks to stay sharp, as a menu's does, draws to the screen.
bool sharpnessWanted() {
    return Camera::all().any([](Ref<Camera> camera) { return camera->sharp && !camera->target; });
}

class Screen {
public:
    void show() {
        const gl::Context& context = gl::Context::get();
        // Leaving before the clock starts keeps skipped frames out of the governor's timing.
        if (!context.window || SDL_GetWindowFlags(context.window) & SDL_WINDOW_MINIMIZED) return;
        const auto begin = std::chrono::steady_clock::now();
        // A driven run waits for its frames, so it gains nothing from a coarser picture.
        const bool governed = context.software && !appSettings().driven && !sharpnessWanted();
        // A hardware context takes the default quality. A software one takes the governor's
        // choice, or the best quality when the run is driven or a camera wants sharpness.
        const gl::Quality& quality = !context.software ? gl::Quality{} : governed ? governor.quality()
                                                                                 : gl::QualityGovernor::best();
        const gl::Sheet& picture = gl::painter().drawFrame(quality);
        gl::copy(picture, 0, picture.width, picture.height);
        SDL_GL_SwapWindow(context.window);
        // Frames drawn at a fixed quality are not noted, as their times say nothing about the
        // governor's choice.
        if (governed)
            governor.noteFrame(std::chrono::duration<float>(std::chrono::steady_clock::now() - begin).count());
    }

    void restart() { governor.restart(); }

private:
    gl::QualityGovernor governor;
};

PHASE_TASK(drawing, 0, Screen, show);
PHASE_TASK(sceneLoaded, 0, Screen, restart);

} // namespace

void Window::open() { gl::Context::get(); }

void Window::setFullscreen(bool fullscreen) {
    // Recorded before the headless check, so the setting holds even without a window.
    appSettings().fullscreen = fullscreen;
    if (appSettings().headless) return;
    SDL_SetWindowFullscreen(gl::Context::get().window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void Window::setVerticalSync(bool on) {
    if (!appSettings().headless && gl::Context::get().window) SDL_GL_SetSwapInterval(on);
}

Asset<Texture> Window::capture() {
    // Lives until the function returns, so the capture is drawn while it is in force.
    const DrawnPoses smoothed;
    return gl::painter().captureFrame();
}

} // namespace platform
