/*
 * Paints flat drawings with the shared programs and filters, refilling one vertex buffer for each
 * batch.
 */
#pragma once

#include "platform/render/flat_drawing.h"
#include "platform/render/gl/filters.h"

namespace platform::gl {

class FlatPainter {
public:
    FlatPainter(Programs& programs, Filters& filters) : programs(programs), filters(filters) {}

    /// `surface` is the bound one.
    void draw(const FlatDrawing& drawing, const Mat4& toClip, const Surface& surface);

private:
    Programs& programs;
    Filters& filters;
    Buffer vertices;
    // Bound for batches that have no texture.
    const Texture white{1, 1, Color::white};
};

} // namespace platform::gl
