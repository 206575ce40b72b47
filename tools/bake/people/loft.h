#pragma once

#include "people/skeleton.h"

#include <optional>
#include <vector>

namespace bake::people {

/// How bones share a point of skin.
struct Influence {
    glm::ivec4 bones{0};
    vec4 weights{1, 0, 0, 0};
};

struct Section {
    vec3 centre;
    vec2 radii; ///< Along the loft's `across` direction, and square to it.
};

/// A closed, smooth shape drawn through cross-sections: a limb, a shoe, a lock of hair.
struct Loft {
    std::vector<Section> sections;
    std::optional<vec3> axis; ///< The sections lie square to it; without one, square to their own path.
    vec3 across = right;
    int sides = 8;
    int steps = 1;           ///< Rings from one section to the next; more of them round the outline.
    float squareness = 2;    ///< 2 gives an ellipse, 4 a box with round corners.
    std::vector<Bone> bones; ///< The chain that moves it, from the trunk outward.
    bool drapes = false;     ///< Hangs round both legs: the chain's last bone shares it with its opposite.

    /// The sections with the steps between them filled in.
    std::vector<Section> rings() const;

    /// A shell round this loft between two places on its axis, standing off by a gap that may widen: a belt, a cuff.
    Loft shell(float from, float to, vec2 gaps) const;

    /// The same shape on the other side of the body.
    Loft mirrored() const;

    Influence influenceOn(vec3 point) const;
};

/// A loft's skin as rows of points. The first and last rows are the two poles, and the last column repeats the first.
struct Surface {
    int columns = 0;
    std::vector<vec3> points;
    std::vector<vec3> normals;
    std::vector<glm::ivec3> triangles;

    explicit Surface(const Loft& loft);

    int rows() const { return int(points.size()) / columns; }
    vec3 point(int row, int column) const { return points[row * columns + column]; }

private:
    void addRing(const Loft& loft, const Section& ring, vec3 axis, vec3 across);
    void joinRows();
    void faceOutward();
    void smoothNormals();
};

} // namespace bake::people
