#pragma once

#include "core/model.h"

namespace bake::scenery {

/// A flat polygon, clockwise from outside. It may be concave.
struct Face {
    std::vector<Vertex> corners;
    std::string material; ///< empty until it, or a part around it, names one
    std::string node;     ///< likewise
    bool coloured = false;
    bool mapped = false; ///< has texture coordinates of its own; otherwise they are projected

    vec3 normal() const;
    /// Three indices into `corners` for each triangle.
    std::vector<uint32_t> triangles() const;
};

/// A named place without a mesh, such as a muzzle or a grip: it becomes a node of its own, at that pose.
struct Mark {
    std::string name;
    vec3 position{0};
    vec3 forward{0, 0, 1};
    vec3 up{0, 1, 0};
};

/// A closed loop of points.
using Ring = std::vector<vec3>;

/// Polygons in the making. Colour, material and node are given to the faces that have none yet, so the innermost part
/// that names one wins.
struct Shape {
    std::vector<Face> faces;
    std::vector<Mark> marks;

    /// Repeated points are dropped, and so is a face that has no area.
    void addFace(const Ring& points);
    /// Joins each ring to the next. Seen from the first ring's side, the rings run clockwise.
    void addLoft(const std::vector<Ring>& rings, bool capFirst, bool capLast);
    void add(Shape other);

    Shape& transform(const mat4& matrix);
    Shape& move(vec3 offset, float yawDegrees = 0);
    /// Blends from the lowest point to the highest.
    Shape& colour(vec4 bottom, vec4 top);
    Shape& colour(vec4 all) { return colour(all, all); }
    Shape& material(const std::string& name);
    Shape& node(const std::string& name);
    /// Shades across every edge but the sharp ones.
    Shape& smooth();
};

/// Level, and centred on the y axis.
Ring rectangle(vec2 size, float y);
/// Stands on y = 0 and has no underside.
Shape block(vec3 size);

} // namespace bake::scenery
