// The simple parts. Unless they say otherwise they stand on y = 0, centred in x and z, and their front looks along -z.
#include "scenery/workshop.h"

#include <algorithm>

namespace bake::scenery {
namespace {

template <class Point>
std::vector<Point> points(const Value& list, size_t least) {
    // Checked here because callers go on to use the first points without asking how many there
    // are.
    if (list.size() < least) list.fail("needs at least " + std::to_string(least) + " points");
    std::vector<Point> result;
    for (const Value& item : list.items())
        result.push_back(item.as<Point>());
    return result;
}

int sidesOf(const Value& part, int usual) {
    const int sides = part.get("sides", usual);
    if (sides < 3) part["sides"].fail("needs at least 3");
    return sides;
}

/// Starts half a side in, so that four sides make an upright square.
Ring circle(vec3 centre, vec3 across, vec3 along, int sides) {
    Ring ring;
    for (int side = 0; side < sides; ++side) {
        // Four sides give 45, 135, 225 and 315 degrees. The radius reaches to the corners, so at
        // radius 1 that square is 1.41 wide, not 2.
        const float angle = 2 * pi * (side + 0.5f) / sides;
        ring.push_back(centre + across * std::cos(angle) + along * std::sin(angle));
    }
    return ring;
}

Ring levelCircle(float radius, float y, int sides) { return circle({0, y, 0}, {radius, 0, 0}, {0, 0, radius}, sides); }

Shape lofted(const std::vector<Ring>& rings, const Value& part) {
    // "open" leaves out both caps. Balls and prisms don't list it among their options, so they are
    // closed.
    const bool closed = !part.get("open", false);
    Shape shape;
    shape.addLoft(rings, closed, closed);
    return shape;
}

// A rectangle with its corners cut off. For size 4 by 2 and cut 0.5 it starts (1.5, -1), (2,
// -0.5), (2, 0.5), (1.5, 1). A cut of 0 still gives eight points, in equal pairs, so that it can
// be lofted to a ring that is cut.
Ring cutRectangle(vec2 size, float y, float cut) {
    const Ring wide = rectangle(size - vec2(0, 2 * cut), y);
    const Ring deep = rectangle(size - vec2(2 * cut, 0), y);
    return {deep[0], wide[0], wide[1], deep[1], deep[2], wide[2], wide[3], deep[3]};
}

Shape buildBox(Workshop&, const Value& part) {
    const vec3 size = part.get<vec3>("box");
    const vec2 base(size.x, size.z);
    const vec2 top = base * part.get("taper", vec2(1));
    const float bevel = part.get("bevel", 0.f);
    if (bevel == 0) return lofted({rectangle(base, 0), rectangle(top, size.y)}, part);
    // The bevel is taken from the box, not added to it. With a height of 1 and a bevel of 0.1, the
    // outline is inset by 0.1 at y = 0, full at 0.1 and 0.9, and inset again at 1.
    return lofted({cutRectangle(base - 2 * bevel, 0, 0), cutRectangle(base, bevel, bevel),
                   cutRectangle(top, size.y - bevel, bevel), cutRectangle(top - 2 * bevel, size.y, 0)},
                  part);
}

Shape buildLathe(Workshop&, const Value& part) {
    std::vector<Ring> rings;
    // Each point is a radius and a height, listed from the bottom up so that the walls face
    // outwards. A radius of 0 closes the shape in a tip.
    for (vec2 point : points<vec2>(part["lathe"], 2))
        rings.push_back(levelCircle(point.x, point.y, sidesOf(part, 8)));
    return lofted(rings, part);
}

/// Centred on the origin.
Shape buildBall(Workshop& shop, const Value& part) {
    const int sides = sidesOf(part, 8);
    // Eight sides give five bands, and so six rings, of which the first and last are the poles.
    const int bands = (sides + 2) / 2;
    const float rough = part.get("rough", 0.f);
    std::vector<Ring> rings;
    for (int band = 0; band <= bands; ++band) {
        const float angle = pi * band / bands;
        rings.push_back(levelCircle(std::sin(angle), -std::cos(angle), sides));
        // The points of a pole must stay in one place for addFace to merge them; roughness would
        // pull them apart.
        if (band == 0 || band == bands) continue;
        for (vec3& point : rings.back())
            point *= 1 + shop.between(-rough, rough);
    }
    // The rings have radius 1, so "ball" holds radii, not widths.
    return lofted(rings, part).transform(glm::scale(mat4(1), part.get<vec3>("ball")));
}

/// An outline in x and y, made thick along z. "bevel" is how far the faces are inset, and how deep the slope is.
Shape buildPrism(Workshop&, const Value& part) {
    auto outline = points<vec2>(part["prism"], 3);
    const size_t count = outline.size();
    // Twice the signed area. A negative one means that the outline runs the other way round;
    // reversing it makes the caps face outwards and lets ringAt take the left of each edge as the
    // inside.
    float area = 0;
    for (size_t index = 0; index < count; ++index)
        area += determinant(glm::mat2(outline[index], outline[(index + 1) % count]));
    if (area < 0) std::ranges::reverse(outline);

    const auto ringAt = [&](float z, float inset) {
        Ring ring;
        for (size_t index = 0; index < count; ++index) {
            const vec2 before = normalize(outline[index] - outline[(index + count - 1) % count]);
            // Moves a corner along the middle of its two edges, further the sharper it is, so that
            // each edge shifts by exactly "inset": at a right angle, 0.1 becomes 0.141.
            // Neighbouring points must differ, the last and first included, or there is no
            // direction to normalise.
            const vec2 along = normalize(before + normalize(outline[(index + 1) % count] - outline[index]));
            ring.emplace_back(outline[index] + vec2(-along.y, along.x) * inset / dot(along, before), z);
        }
        return ring;
    };
    const float half = part.get<float>("depth") / 2;
    const vec2 bevel = part.get("bevel", vec2(0));
    // A bevel deeper than half the thickness stops at the middle. Both shoulders then coincide,
    // and addFace drops the walls between them.
    const float shoulder = std::max(half - bevel.y, 0.f);
    return lofted({ringAt(half, bevel.x), ringAt(shoulder, 0), ringAt(-shoulder, 0), ringAt(-half, bevel.x)}, part);
}

/// Follows a path; "radius" is one number, or those at its start and end.
Shape buildTube(Workshop&, const Value& part) {
    const auto path = points<vec3>(part["tube"], 2);
    const vec2 radii = part.get<vec2>("radius");
    const size_t last = path.size() - 1;
    const auto heading = [&](size_t from) { return normalize(path[from + 1] - path[from]); };
    // Any start will do that isn't nearly parallel to the path, as the part along the path is
    // taken out below.
    vec3 across = std::abs(heading(0).y) > 0.9f ? vec3(1, 0, 0) : vec3(0, 1, 0);
    std::vector<Ring> rings;
    for (size_t index = 0; index <= last; ++index) {
        const vec3 forward = normalize(heading(index == 0 ? 0 : index - 1) + heading(std::min(index, last - 1)));
        // Carries the previous ring's direction on instead of choosing a new one, which keeps the
        // tube from twisting between rings.
        across = normalize(across - forward * dot(across, forward));
        // Goes by the number of points, not by length: the middle one of three gets the mean
        // radius wherever it lies.
        const float radius = glm::mix(radii.x, radii.y, float(index) / last);
        rings.push_back(circle(path[index], across * radius, cross(across, forward) * radius, sidesOf(part, 4)));
    }
    return lofted(rings, part);
}

Shape buildPanel(Workshop&, const Value& part) {
    const vec2 size = part.get<vec2>("panel");
    const float half = size.x / 2;
    Shape shape;
    // A single face, without a back. This order of points turns it towards -z.
    shape.addFace({{-half, 0, 0}, {-half, size.y, 0}, {half, size.y, 0}, {half, 0, 0}});
    return shape;
}

Shape buildFloor(Workshop&, const Value& part) {
    Shape shape;
    // A loft of one ring has no walls, and the last cap looks up.
    shape.addLoft({rectangle(part.get<vec2>("floor"), 0)}, false, true);
    return shape;
}

/// Flat lettering, 1 high. A letter in the recipe's "letters" is strokes through a grid 4 wide and 6 high.
Shape buildText(Workshop& shop, const Value& part) {
    constexpr float gridHeight = 6;
    constexpr float letterWidth = 4;
    constexpr float advance = 5.8f;
    const Value wording = part["text"].isList() ? shop.pick(part["text"]) : part["text"];
    const std::string text = wording.as<std::string>();
    const float halfWeight = part.get("weight", 1.f) / 2;
    Shape shape;
    for (size_t index = 0; index < text.size(); ++index) {
        for (const Value& stroke : shop.recipe.root()["letters"][text.substr(index, 1)].items()) {
            const auto path = points<vec2>(stroke, 2);
            for (size_t point = 1; point < path.size(); ++point) {
                const vec3 along(normalize(path[point] - path[point - 1]) * halfWeight, 0);
                const vec3 side(-along.y, along.x, 0);
                // Each segment is a quad of its own. Running 0.7 of half the weight past both ends
                // closes the gaps at bends.
                const vec3 from = vec3(path[point - 1], 0) + vec3(index * advance, 0, 0) - along * 0.7f;
                const vec3 to = vec3(path[point], 0) + vec3(index * advance, 0, 0) + along * 0.7f;
                shape.addFace({from - side, from + side, to + side, to - side});
            }
        }
    }
    // Three letters take 2 * 5.8 + 4 = 15.6 grid units, or 2.6 after scaling. Centring comes first
    // because the width is in grid units.
    const float width = (text.size() - 1.f) * advance + letterWidth;
    return shape.move({-width / 2, 0, 0}).transform(glm::scale(mat4(1), vec3(1 / gridHeight)));
}

/// A named place for the game to find, such as a muzzle or a grip. It looks along +z, with +y up, until it is turned.
Shape buildMark(Workshop&, const Value& part) {
    Shape shape;
    // Has no faces. The pose comes from the transforms that buildOnce and build apply to each
    // part.
    shape.marks.push_back({.name = part.get<std::string>("mark")});
    return shape;
}

// Constructing these registers them. A key that a build function reads must be listed here too, or
// allowOnly refuses it.
const PartKind box("box", {"bevel", "taper", "open"}, buildBox);
const PartKind lathe("lathe", {"sides", "open"}, buildLathe);
const PartKind ball("ball", {"sides", "rough"}, buildBall);
const PartKind prism("prism", {"depth", "bevel"}, buildPrism);
const PartKind tube("tube", {"radius", "sides", "open"}, buildTube);
const PartKind panel("panel", {}, buildPanel);
const PartKind floor("floor", {}, buildFloor);
const PartKind text("text", {"weight"}, buildText);
const PartKind mark("mark", {}, buildMark);

} // namespace
} // namespace bake::scenery
