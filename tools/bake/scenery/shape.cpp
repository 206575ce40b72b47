/*
 * Builds flat polygons and reshapes them. New faces go through addFace, which addLoft uses too: it
 * drops what has no area and gives the rest a flat normal. transform then keeps normals and corner
 * order right, while colour, material and node fill in only the faces that still lack one, so an
 * inner part has to be finished before the outer one that gathers it. triangles cuts up a face
 * without changing it.
 */
#include "scenery/shape.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace bake::scenery {
namespace {

constexpr float samePlace = 1e-5f;
// About 63 degrees between two normals. The walls of a six-sided column turn by 60 (cosine 0.5)
// and are shaded as round; those of a five-sided one turn by 72 (0.31) and stay sharp.
constexpr float sharpEdgeCosine = 0.45f;

/// Along the normal, and twice as long as the face is large.
vec3 areaVector(const std::vector<Vertex>& corners) {
    // Fans out from the first corner. In a concave face some triangles count as negative and
    // cancel what lies outside the outline. Fewer than three corners give zero.
    vec3 sum(0);
    for (size_t index = 2; index < corners.size(); ++index)
        sum += cross(corners[index - 1].position - corners[0].position, corners[index].position - corners[0].position);
    return sum;
}

} // namespace

vec3 Face::normal() const { return normalize(areaVector(corners)); }

// Cuts off one convex corner after another whose triangle holds no other corner.
std::vector<uint32_t> Face::triangles() const {
    const vec3 outward = normal();
    const auto turnsInward = [&](uint32_t a, uint32_t b, uint32_t c) {
        const vec3 from = corners[a].position;
        return dot(cross(corners[b].position - from, corners[c].position - from), outward) >= 0;
    };
    std::vector<uint32_t> left(corners.size());
    std::iota(left.begin(), left.end(), 0);
    std::vector<uint32_t> result;
    // After a cut, "at" already points to the following corner and the step passes over it, which
    // spreads the cuts around the outline. A square gives 3, 0, 1 and then 1, 2, 3.
    for (size_t at = 0, misses = 0; left.size() >= 3; at = (at + 1) % left.size()) {
        const uint32_t a = left[(at + left.size() - 1) % left.size()];
        const uint32_t b = left[at];
        const uint32_t c = left[(at + 1) % left.size()];
        const auto inside = [&](uint32_t point) {
            return point != a && point != b && point != c && turnsInward(a, b, point) && turnsInward(b, c, point) &&
                   turnsInward(c, a, point);
        };
        const bool isEar = turnsInward(a, b, c) && std::ranges::none_of(left, inside);
        // An outline that crosses itself may have no ear at all.
        if (!isEar && ++misses <= left.size()) continue;
        // Reached with an ear, or with any corner after a full round of misses. Each cut leaves
        // one corner fewer, so the loop ends, with n - 2 triangles for n corners.
        result.insert(result.end(), {a, b, c});
        left.erase(left.begin() + at);
        misses = 0;
    }
    return result;
}

void Shape::addFace(const Ring& points) {
    Face face;
    for (size_t index = 0; index < points.size(); ++index)
        if (distance(points[index], points[(index + 1) % points.size()]) > samePlace)
            face.corners.push_back({.position = points[index]});
    // Has to come before normal(), as a zero vector cannot be normalised. It also catches a ring
    // whose points were all dropped.
    if (length(areaVector(face.corners)) < samePlace * samePlace) return;
    const vec3 normal = face.normal();
    for (Vertex& corner : face.corners)
        corner.normal = normal;
    faces.push_back(std::move(face));
}

void Shape::addLoft(const std::vector<Ring>& rings, bool capFirst, bool capLast) {
    for (size_t level = 1; level < rings.size(); ++level) {
        const Ring& lower = rings[level - 1];
        const Ring& upper = rings[level];
        // Points are paired by index, so the rings need equally many. Where a ring shrinks to a
        // single place, addFace drops the repeated point and the quad becomes a triangle.
        for (size_t index = 0; index < lower.size(); ++index) {
            const size_t next = (index + 1) % lower.size();
            addFace({lower[index], upper[index], upper[next], lower[next]});
        }
    }
    if (capFirst) addFace(rings.front());
    // Reversed, so that it faces away from the first cap.
    if (capLast) addFace({rings.back().rbegin(), rings.back().rend()});
}

void Shape::add(Shape other) {
    std::ranges::move(other.faces, std::back_inserter(faces));
    std::ranges::move(other.marks, std::back_inserter(marks));
}

Shape& Shape::transform(const mat4& matrix) {
    // Keeps normals upright on their faces under uneven scaling: stretched to twice its width, a
    // slope with normal (1, 1, 0) gets (0.5, 1, 0) before normalising. The matrix must have an
    // inverse.
    const glm::mat3 forNormals = transpose(inverse(glm::mat3(matrix)));
    const bool mirrors = determinant(forNormals) < 0;
    for (Face& face : faces) {
        for (Vertex& corner : face.corners) {
            corner.position = matrix * vec4(corner.position, 1);
            corner.normal = normalize(forNormals * corner.normal);
        }
        // A mirror image turns the winding round, and normal() and triangles() go by the winding.
        if (mirrors) std::ranges::reverse(face.corners);
    }
    for (Mark& mark : marks) {
        mark.position = matrix * vec4(mark.position, 1);
        mark.forward = normalize(glm::mat3(matrix) * mark.forward);
        mark.up = normalize(glm::mat3(matrix) * mark.up);
    }
    return *this;
}

Shape& Shape::move(vec3 offset, float yawDegrees) {
    return transform(glm::translate(mat4(1), offset) * glm::mat4_cast(euler({0, yawDegrees, 0})));
}

Shape& Shape::colour(vec4 bottom, vec4 top) {
    // The range covers faces that already have a colour as well, so the blend spans the whole
    // shape. From 0 to 2, a corner at 0.5 gets a quarter of "top".
    float low = INFINITY;
    float high = -INFINITY;
    for (const Face& face : faces)
        for (const Vertex& corner : face.corners) {
            low = std::min(low, corner.position.y);
            high = std::max(high, corner.position.y);
        }
    for (Face& face : faces) {
        if (std::exchange(face.coloured, true)) continue;
        for (Vertex& corner : face.corners)
            corner.colour = mix(bottom, top, (corner.position.y - low) / std::max(high - low, samePlace));
    }
    return *this;
}

Shape& Shape::material(const std::string& name) {
    for (Face& face : faces)
        if (face.material.empty()) face.material = name;
    return *this;
}

Shape& Shape::node(const std::string& name) {
    for (Face& face : faces)
        if (face.node.empty()) face.node = name;
    return *this;
}

Shape& Shape::smooth() {
    // A copy of the normals as they were, so that corners smoothed earlier in the loop don't
    // affect later ones.
    std::vector<Vertex> flat;
    for (const Face& face : faces)
        flat.insert(flat.end(), face.corners.begin(), face.corners.end());
    for (Face& face : faces)
        for (Vertex& corner : face.corners) {
            vec3 sum(0);
            for (const Vertex& other : flat)
                if (distance(other.position, corner.position) < samePlace &&
                    dot(other.normal, corner.normal) > sharpEdgeCosine)
                    sum += other.normal;
            corner.normal = normalize(sum);
        }
    return *this;
}

Ring rectangle(vec2 size, float y) {
    const vec2 half = size / 2.f;
    // cutRectangle picks these corners by index, and addLoft needs this direction for walls that
    // face outwards.
    return {{half.x, y, -half.y}, {half.x, y, half.y}, {-half.x, y, half.y}, {-half.x, y, -half.y}};
}

Shape block(vec3 size) {
    Shape shape;
    shape.addLoft({rectangle({size.x, size.z}, 0), rectangle({size.x, size.z}, size.y)}, false, true);
    return shape;
}

} // namespace bake::scenery
