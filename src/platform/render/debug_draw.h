#pragma once

#include "platform/math/color.h"
#include "platform/math/shapes.h"

namespace platform {

struct Mesh;
class View;

/// Lines for a developer, seen through walls. They cost nothing until `setShown(true)`.
struct DebugDraw {
    static void setShown(bool shown);

    /// Lasts this frame, or that many scaled seconds.
    static void line(Vec3 from, Vec3 to, Color color = Color::white, float seconds = 0);
    static void ray(Vec3 from, Vec3 along, Color color = Color::white, float seconds = 0) {
        line(from, from + along, color, seconds);
    }
    /// Three circles about the world's axes.
    static void sphere(Vec3 center, float radius, Color color = Color::white);
    static void box(const Bounds& box, Color color = Color::white);

    /// The present lines as triangles.
    static Mesh shapeFor(const View& view);
};

} // namespace platform
