/*
 * Turns a row of sections into a closed triangle surface with normals, and tells how strongly each
 * bone moves a point. Sections are refined into rings along a smooth curve, and each ring becomes
 * a row of points between two rows that are gathered into poles. Triangles are joined once all
 * points exist, then turned outward, and only then averaged into normals, as each step uses the
 * result of the one before. Covers and mirror images are merely lofts with other sections, so they
 * take the same path.
 */
#include "people/loft.h"

#include <algorithm>

namespace bake::people {
namespace {

// Each end's slope is half the difference between its neighbours, so successive spans meet without
// a kink. Values 0, 1, 3, 4 give a slope of 1.5 at both 1 and 3.
template <class T>
T throughNeighbours(T before, T from, T to, T after, float t) {
    return cubic(from, (to - before) * 0.5f, to, (after - from) * 0.5f, t);
}

/// The cross-section at a place on the axis; beyond the ends it is the end's, moved there.
Section sectionAt(const std::vector<Section>& rings, vec3 axis, float place) {
    const auto gap = [&](const Section& ring) { return glm::dot(ring.centre, axis) - place; };
    for (size_t i = 0; i + 1 < rings.size(); ++i) {
        const Section& a = rings[i];
        const Section& b = rings[i + 1];
        // Gaps of the same sign mean that the place is not between these rings. Equal gaps are
        // passed over because the next line divides by their difference.
        if (gap(a) * gap(b) > 0 || gap(a) == gap(b)) continue;
        // Gaps of -0.1 and 0.3 give 0.25, a quarter of the way from a to b.
        const float t = gap(a) / (gap(a) - gap(b));
        return {glm::mix(a.centre, b.centre, t), glm::mix(a.radii, b.radii, t)};
    }
    const Section& end = std::abs(gap(rings.front())) < std::abs(gap(rings.back())) ? rings.front() : rings.back();
    return {end.centre - axis * gap(end), end.radii};
}

// std::pow gives NaN for a negative base with a fractional exponent, so the sign is taken off and
// put back.
float signedPower(float value, float exponent) { return std::copysign(std::pow(std::abs(value), exponent), value); }

} // namespace

std::vector<Section> Loft::rings() const {
    const int last = int(sections.size()) - 1;
    // Beyond either end the end section stands in for the missing neighbour.
    const auto at = [&](int i) { return sections[std::clamp(i, 0, last)]; };
    std::vector<Section> result;
    for (int i = 0; i < last; ++i) {
        const Section a = at(i - 1), b = at(i), c = at(i + 1), d = at(i + 2);
        for (int step = 0; step < steps; ++step) {
            const float t = float(step) / float(steps);
            result.push_back({throughNeighbours(a.centre, b.centre, c.centre, d.centre, t),
                              throughNeighbours(a.radii, b.radii, c.radii, d.radii, t)});
        }
    }
    // Each span adds its start but not its end, so the last section is added here. Three sections
    // with 4 steps make 2 * 4 + 1 = 9 rings.
    result.push_back(sections.back());
    return result;
}

Loft Loft::shell(float from, float to, vec2 gaps) const {
    if (!axis) throw std::runtime_error("only a part with an axis can be covered");
    const std::vector<Section> inner = rings();
    // Sharing the inner rings makes both bend alike, so that the body does not poke through.
    std::vector<float> places{from, to};
    for (const Section& ring : inner) {
        const float place = glm::dot(ring.centre, *axis);
        // Rings close to either end are left out, as they would all but coincide with the end
        // rings.
        if (place > from + 0.01f && place < to - 0.01f) places.push_back(place);
    }
    std::ranges::sort(places);

    Loft result = *this;
    // The places already follow the refined curve. With one step, rings() returns these sections
    // unchanged.
    result.steps = 1;
    result.sections.clear();
    for (const float place : places) {
        Section section = sectionAt(inner, *axis, place);
        // The gap changes evenly along the cover: for a range of 1 to 2 and gaps of 0.01 and 0.03,
        // it is 0.02 at 1.5. The range must not be empty, since its length is the divisor.
        section.radii += glm::mix(gaps.x, gaps.y, (place - from) / (to - from));
        result.sections.push_back(section);
    }
    return result;
}

Loft Loft::mirrored() const {
    Loft result = *this;
    for (Section& section : result.sections)
        section.centre.x *= -1;
    if (result.axis) result.axis->x *= -1;
    result.across.x *= -1;
    // Each bone is swapped for its counterpart on the other side, in the same order, because
    // influenceOn() reads the list as a chain.
    std::ranges::transform(bones, result.bones.begin(), opposite);
    return result;
}

Surface::Surface(const Loft& loft) : columns(loft.sides + 1) {
    const std::vector<Section> rings = loft.rings();
    // The first and last rows hold a full set of columns in one place, so every row has the same
    // length and an index splits into row and column by division.
    points.assign(columns, rings.front().centre);
    vec3 across = loft.across;
    for (size_t i = 0; i < rings.size(); ++i) {
        const vec3 path = rings[std::min(i + 1, rings.size() - 1)].centre - rings[i > 0 ? i - 1 : 0].centre;
        const vec3 axis = loft.axis.value_or(directionOr(path, up));
        // The direction is carried on from ring to ring and only squared to the new axis, so the
        // sections do not spin around a bending path.
        across = squareTo(across, axis);
        addRing(loft, rings[i], axis, across);
    }
    points.insert(points.end(), columns, rings.back().centre);
    joinRows();
    faceOutward();
    smoothNormals();
}

void Surface::addRing(const Loft& loft, const Section& ring, vec3 axis, vec3 across) {
    const vec3 deep = glm::cross(axis, across);
    // A squareness of 2 gives an exponent of 1, a plain ellipse. At 4 the exponent is 0.5, which
    // lifts 0.71 at 45° to 0.84 and pushes the corners out.
    const float exponent = 2 / loft.squareness;
    for (int column = 0; column < columns; ++column) {
        // The modulo gives the last column the angle 0 again, so the seam's two points match
        // exactly and not just up to rounding.
        const float angle = fullCircle * float(column % loft.sides) / float(loft.sides);
        points.push_back(ring.centre + across * (ring.radii.x * signedPower(std::sin(angle), exponent)) +
                         deep * (ring.radii.y * signedPower(std::cos(angle), exponent)));
    }
}

void Surface::joinRows() {
    for (int row = 0; row + 1 < rows(); ++row) {
        for (int column = 0; column + 1 < columns; ++column) {
            const int here = row * columns + column;
            const int above = here + columns;
            // Each square makes two triangles, but beside a pole one of them would have two
            // corners in the same place, so it is skipped.
            if (row > 0) triangles.emplace_back(here, here + 1, above);
            if (row + 2 < rows()) triangles.emplace_back(here + 1, above + 1, above);
        }
    }
}

void Surface::faceOutward() {
    // The sum is six times the enclosed volume, with a sign that is negative if the triangles face
    // inward. One test for the whole surface is enough, as joinRows() winds them all alike.
    float volume = 0;
    for (const glm::ivec3 t : triangles)
        volume += glm::dot(points[t.x] - points[0], glm::cross(points[t.y] - points[0], points[t.z] - points[0]));
    if (volume >= 0) return;
    for (glm::ivec3& triangle : triangles)
        std::swap(triangle.y, triangle.z);
}

void Surface::smoothNormals() {
    // Points in one place (a pole, the seam) gather their normal on the first of them.
    const auto first = [&](int index) {
        const int row = index / columns;
        const bool repeated = row == 0 || row == rows() - 1 || index % columns == columns - 1;
        // With 9 columns, point 26 lies in row 2 at the seam and leads to point 18, the first of
        // that row.
        return repeated ? row * columns : index;
    };
    std::vector<vec3> sums(points.size(), vec3(0));
    // Every triangle adds a normal of length 1, so large and small ones count the same.
    for (const glm::ivec3 t : triangles) {
        const vec3 normal = directionOr(glm::cross(points[t.y] - points[t.x], points[t.z] - points[t.x]), vec3(0));
        for (int corner = 0; corner < 3; ++corner)
            sums[first(t[corner])] += normal;
    }
    for (int index = 0; index < int(points.size()); ++index)
        normals.push_back(directionOr(sums[first(index)], up));
}

Influence Loft::influenceOn(vec3 point) const {
    const int count = int(bones.size());
    // Four influences fit on a point, and draping needs one of them for the opposite bone.
    if (count < 1 || count > (drapes ? 3 : 4)) throw std::runtime_error("a part has no bones, or too many");
    Influence result;
    result.bones[0] = bones[0];
    // Each bone passes a share of its weight on to the next, so the total stays the same. Starting
    // from 1, two shares of 0.5 leave 0.5, 0.25 and 0.25.
    for (int i = 1; i < count; ++i) {
        const BoneShape& bone = skeleton()[bones[i]];
        // The share is a half level with the joint and becomes full at a distance of `fade`
        // further along the bone.
        const float share = glm::smoothstep(-bone.fade, bone.fade, glm::dot(point - bone.joint, bone.along));
        result.weights[i] = result.weights[i - 1] * share;
        result.weights[i - 1] -= result.weights[i];
        result.bones[i] = bones[i];
    }
    if (drapes) {
        result.bones[count] = opposite(bones.back());
        // The last bone's weight moves to its counterpart as x goes from 0.08 to -0.08, and at x =
        // 0 both have half, so the middle follows the two sides equally.
        result.weights[count] = result.weights[count - 1] * glm::smoothstep(-0.08f, 0.08f, -point.x);
        result.weights[count - 1] -= result.weights[count];
    }
    return result;
}

} // namespace bake::people
