#pragma once

#include "people/maths.h"

#include <vector>

namespace bake::people {

/// A colour of the palette by its role, or "#rrggbb". Channels are sRGB, 0..1.
vec3 readColour(const std::string& name, const Json& palette);

/// A patch of colour on a body in its T pose: a stripe, an emblem, an eye. It covers what lies within all its limits.
class Paint {
public:
    Paint(const Json& recipe, const Json& palette);

    /// Lays the paint over `colour`; its edge is blurred across `texel` metres.
    void apply(vec3 point, float texel, vec3& colour) const;

private:
    enum class Shape { Everywhere, Polygon, Line, Ellipse };

    float distanceOutsideShape(vec2 point) const;

    vec3 tint;
    float opacity;
    float softness;
    bool onBothSides;
    vec3 low{-10};
    vec3 high{10};
    glm::ivec2 viewAxes{0, 1};
    Shape shape = Shape::Everywhere;
    std::vector<vec2> corners; ///< For an ellipse, its centre and radii.
    float lineWidth;
};

} // namespace bake::people
