#pragma once

#include "platform/math/vector.h"
#include "platform/render/gl/programs.h"
#include "platform/render/gl/surface.h"

namespace platform::gl {

/// Effects on what has been drawn so far. `surface` is the bound one, and is so again afterwards, with its viewport.
class Filters {
public:
    explicit Filters(Programs& programs) : programs(programs) {}

    /// Leaves a blurred copy on `behindUnit`; `size` is as in `FlatPaint::blur`.
    void blur(const Surface& surface, float size) { blurCopy(surface, size, 0); }
    /// Adds halos and shades the corners. Expects alpha to hold 1 minus each pixel's glow, and leaves it at 1.
    void finish(const Surface& surface);

private:
    /// Returns the sharp picture.
    const Sheet& blurCopy(const Surface& surface, float size, unsigned features);
    void run(Stage stage, unsigned features, const Sheet& from, GLuint framebuffer, Vec2 step);

    // Blurring works on a copy of one size, so that it looks and costs the same on every screen.
    static constexpr int width = 320;
    static constexpr int height = 180;

    Programs& programs;
    const Sheet small{width, height};
    const Sheet between{width, height};
};

} // namespace platform::gl
