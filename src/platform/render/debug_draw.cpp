/*
 * Gathers coloured lines in one app-wide list and turns them into ribbons that face a view.
 * Spheres and boxes are split into calls of `line`, which ignores them while drawing is off.
 * `shapeFor` only reads the list, so several views can show the same lines; `dropOld` clears them
 * out.
 */
#include "platform/render/debug_draw.h"

#include "platform/core.h"
#include "platform/render/facing_shapes.h"

namespace platform {
namespace {

struct DebugLines {
    struct Line {
        std::array<Vec3, 2> ends;
        Color color;
        int frame;
        float until;
    };

    bool shown = false;
    std::vector<Line> lines;

    // A line of 0 seconds is already due when it is added, so the frame number keeps it until its
    // frame is over.
    void dropOld() {
        std::erase_if(lines,
                      [](const Line& line) { return line.frame < Clock::frame() && line.until <= Clock::now(); });
    }
};

PHASE_TASK(effects, 0, DebugLines, dropOld);

// Widening with distance keeps lines about equally thick on screen: 0.04 at 10 metres.
constexpr float widthPerMetreAway = 0.004f;

} // namespace

// Replaces the whole state, so the present lines are forgotten too.
void DebugDraw::setShown(bool shown) { appWide<DebugLines>() = {shown}; }

void DebugDraw::line(Vec3 from, Vec3 to, Color color, float seconds) {
    DebugLines& debug = appWide<DebugLines>();
    if (debug.shown) debug.lines.push_back({{from, to}, color, Clock::frame(), Clock::now() + seconds});
}

void DebugDraw::sphere(Vec3 center, float radius, Color color) {
    constexpr int segments = 24;
    for (int axis = 0; axis < 3; ++axis) {
        const auto pointAt = [&](int index) {
            Vec3 point = center;
            point[(axis + 1) % 3] += radius * std::cos(2 * pi * index / segments);
            point[(axis + 2) % 3] += radius * std::sin(2 * pi * index / segments);
            return point;
        };
        for (int i = 0; i < segments; ++i)
            line(pointAt(i), pointAt(i + 1), color);
    }
}

void DebugDraw::box(const Bounds& box, Color color) {
    // Bits 0, 1 and 2 choose the far side in x, y and z.
    const auto corner = [&](int bits) {
        return box.min + scaled(box.size(), {float(bits & 1), float(bits >> 1 & 1), float(bits >> 2)});
    };
    // Drawing only from the corner whose bit is clear gives each of the 12 edges once.
    for (int bits = 0; bits < 8; ++bits)
        for (int edge : {1, 2, 4})
            if (!(bits & edge)) line(corner(bits), corner(bits | edge), color);
}

Mesh DebugDraw::shapeFor(const View& view) {
    Mesh mesh;
    for (const DebugLines::Line& line : appWide<DebugLines>().lines) {
        const auto endAt = [&](Vec3 at) { return RibbonEnd{distance(at, view.eye) * widthPerMetreAway, line.color}; };
        addRibbon(mesh, view, line.ends, endAt(line.ends[0]), endAt(line.ends[1]));
    }
    mesh.changed();
    return mesh;
}

} // namespace platform
