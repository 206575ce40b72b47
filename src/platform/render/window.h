#pragma once

#include "platform/render/texture.h"

namespace platform {

/// The resizable window, of the size in `appSettings()`, which then follows it.
struct Window {
    /// Throws std::runtime_error with a one-line reason.
    static void open();
    static void setFullscreen(bool fullscreen);
    static void setVerticalSync(bool on);

    /// Draws the frame as the player would see it, also when headless.
    static Asset<Texture> capture();
};

} // namespace platform
