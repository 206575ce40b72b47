#pragma once

#include "platform/render/flat_drawing.h"
#include "platform/render/gl/programs.h"
#include "platform/render/gl/surface.h"

#include <optional>

namespace platform::gl {

class FlatPainter {
public:
    explicit FlatPainter(Programs& programs) : programs(programs) {}

    /// `surface` is the bound one.
    void draw(const FlatDrawing& drawing, const Mat4& toClip, const Surface& surface);

private:
    /// Leaves a blurred copy of the surface on `behindUnit`.
    void blur(const Surface& surface, float size);
    void blurOnce(const Sheet& from, const Sheet& to, Vec2 step);

    Programs& programs;
    Buffer vertices;
    const Texture white{1, 1, Color::white};
    std::optional<Sheet> half, small, between;
};

} // namespace platform::gl
