/*
 * Draws bands that face the camera, along a list of points or behind a moving object.
 * `RibbonRenderer` turns whatever `path` returns into bounds and a mesh, and the two subclasses
 * differ in how they make that path. A trail records marks in its late callback and strings them
 * together when asked for its path.
 */
#include "platform/render/line_renderer.h"

#include "platform/core.h"
#include "platform/render/facing_shapes.h"

namespace platform {

COMPONENT(RibbonRenderer, BASE(Renderer), FIELDS((startWidth, "m", 0), (endWidth, "m", 0), startColor, endColor),
          METHODS(setWidth, setColor));
COMPONENT(LineRenderer, BASE(RibbonRenderer), FIELDS(points, worldSpace, loop, startAnchor, endAnchor));
COMPONENT(TrailRenderer, BASE(RibbonRenderer), ORDER(1000), FIELDS((time, "s", 0), (minSpacing, "m", 0), emitting),
          METHODS(clear));

Bounds RibbonRenderer::bounds() const {
    const std::vector<Vec3> points = path();
    const Vec3 size = Vec3::one * std::max(startWidth, endWidth);
    Bounds box = Bounds::around(points.empty() ? object->position() : points[0], size);
    for (Vec3 point : points)
        box = box.including(Bounds::around(point, size));
    return box;
}

const Mesh* RibbonRenderer::shapeFor(const View& view) {
    // Built again for each view, as the band turns to face it. One mesh serves them all, so the
    // returned pointer shows the latest view only.
    shape.clear();
    addRibbon(shape, view, path(), {startWidth, startColor}, {endWidth, endColor});
    shape.changed();
    return &shape;
}

const Material& RibbonRenderer::defaultMaterial() const { return spriteMaterial(); }

std::vector<Vec3> LineRenderer::path() const {
    std::vector<Vec3> placed;
    for (Vec3 point : points)
        placed.push_back(worldSpace ? point : object->pointToWorld(point));
    if (placed.empty()) return placed;
    if (startAnchor) placed.front() = startAnchor->position();
    if (endAnchor) placed.back() = endAnchor->position();
    // Comes after the anchors, so that the loop closes on the anchored start.
    if (loop) placed.push_back(placed.front());
    return placed;
}

void TrailRenderer::onLateFrame() {
    const Vec3 here = object->position();
    if (emitting && (marks.empty() || distance(marks[0].position, here) >= minSpacing))
        marks.insert(marks.begin(), {here, Clock::now()});
    // Runs even when not emitting, so a stopped trail shrinks away from its old end.
    std::erase_if(marks, [&](const Mark& mark) { return Clock::now() - mark.madeAt >= time; });
}

std::vector<Vec3> TrailRenderer::path() const {
    std::vector<Vec3> points;
    if (emitting) points.push_back(object->position());
    for (const Mark& mark : marks) {
        // This frame's mark is at the true position, which may be ahead of where the object is drawn.
        if (!emitting || mark.madeAt < Clock::now()) points.push_back(mark.position);
    }
    return points;
}

} // namespace platform
