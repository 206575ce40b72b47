/*
 * Reads a patch of colour from a recipe and blends it over the colour at a point of the body. The
 * constructor settles the box limits, the view and the shape; `apply` then treats limits and shape
 * as distances that are negative inside, takes the larger, and turns it into a soft edge. Shapes
 * are flat, so the view decides which two axes they are measured on.
 */
#include "people/paint.h"

namespace bake::people {
namespace {

float distanceToSegment(vec2 point, vec2 a, vec2 b) {
    const float t = glm::clamp(glm::dot(point - a, b - a) / glm::dot(b - a, b - a), 0.f, 1.f);
    return glm::distance(point, glm::mix(a, b, t));
}

float distanceToLine(vec2 point, const std::vector<vec2>& corners) {
    float nearest = 10;
    for (size_t i = 0; i + 1 < corners.size(); ++i)
        nearest = std::min(nearest, distanceToSegment(point, corners[i], corners[i + 1]));
    return nearest;
}

// Counts the edges crossed by a ray toward +x; an odd count is inside. The outline must end on its
// first corner, or the closing edge is missed.
bool encloses(const std::vector<vec2>& outline, vec2 point) {
    bool inside = false;
    for (size_t i = 0; i + 1 < outline.size(); ++i) {
        const vec2 a = outline[i], b = outline[i + 1];
        // One end must lie above the point and the other not, so a corner shared by two edges
        // counts once and a level edge never divides by zero.
        if ((a.y > point.y) != (b.y > point.y) && point.x < glm::mix(a.x, b.x, (point.y - a.y) / (b.y - a.y)))
            inside = !inside;
    }
    return inside;
}

std::vector<vec2> readCorners(const Json& list) {
    std::vector<vec2> corners;
    for (const Json& corner : list)
        corners.emplace_back(readVector(corner));
    if (corners.size() < 2) throw std::runtime_error("a painted shape needs two pairs or more: " + list.dump());
    return corners;
}

} // namespace

vec3 readColour(const std::string& name, const Json& palette) {
    const std::string code = name.starts_with('#') ? name : named(palette, name, "colour").get<std::string>();
    const unsigned long rgb = std::stoul(code.substr(1), nullptr, 16);
    // "#ff8000" gives 255, 128 and 0, hence about (1, 0.5, 0).
    return vec3(rgb >> 16, (rgb >> 8) & 255, rgb & 255) / 255.f;
}

Paint::Paint(const Json& recipe, const Json& palette)
    : tint(readColour(recipe.at("colour"), palette)), opacity(recipe.value("opacity", 1.f)),
      softness(recipe.value("soft", 0.f)), onBothSides(recipe.value("mirror", true)),
      lineWidth(recipe.value("width", 0.01f)) {
    Value(recipe, recipe.dump())
        .allowOnly({"on", "colour", "opacity", "soft", "mirror", "view", "x", "y", "z", "polygon", "line", "width",
                    "ellipse"});
    const std::string view = recipe.value("view", "through");
    if (view == "front")
        low.z = 0;
    else if (view == "back")
        high.z = 0;
    else if (view == "side")
        viewAxes = {2, 1};
    else if (view == "top")
        viewAxes = {0, 2};
    else if (view != "through")
        throw std::runtime_error("unknown view \"" + view + "\"");

    // Comes after the view, whose limits serve as fallbacks: an explicit "z" replaces the half
    // chosen by "front" or "back".
    for (int axis = 0; axis < 3; ++axis) {
        const vec3 limits = readVector(recipe, std::array{"x", "y", "z"}[axis], {low[axis], high[axis], 0});
        low[axis] = limits.x;
        high[axis] = limits.y;
    }
    for (const auto& [key, kind] :
         {std::pair{"polygon", Shape::Polygon}, {"line", Shape::Line}, {"ellipse", Shape::Ellipse}}) {
        if (!recipe.contains(key)) continue;
        shape = kind;
        corners = readCorners(recipe[key]);
    }
    if (shape == Shape::Polygon) corners.push_back(corners.front());
}

float Paint::distanceOutsideShape(vec2 point) const {
    switch (shape) {
    case Shape::Polygon: return distanceToLine(point, corners) * (encloses(corners, point) ? -1.f : 1.f);
    case Shape::Line: return distanceToLine(point, corners) - lineWidth / 2;
    case Shape::Ellipse:
        // Exact for a circle, otherwise an estimate: with radii 0.2 and 0.1, a point 0.3 along the
        // long axis gives (1.5 - 1) * 0.1 = 0.05.
        return (glm::length((point - corners[0]) / corners[1]) - 1) * std::min(corners[1].x, corners[1].y);
    // Deep inside, so that the box limits alone decide.
    default: return -10;
    }
}

void Paint::apply(vec3 point, float texel, vec3& colour) const {
    // Folds negative x onto positive x, so a mirrored shape has to be drawn on the positive side.
    if (onBothSides) point.x = std::abs(point.x);
    const float blur = texel * 0.6f + softness;
    const vec3 beyond = glm::max(low - point, point - high);
    float outside = std::max({beyond.x, beyond.y, beyond.z});
    // Past the blur nothing would be laid on, so the shape's costlier distance is skipped.
    if (outside > blur) return;
    outside = std::max(outside, distanceOutsideShape({point[viewAxes.x], point[viewAxes.y]}));
    colour = glm::mix(colour, tint, opacity * (1 - glm::smoothstep(-blur, blur, outside)));
}

} // namespace bake::people
