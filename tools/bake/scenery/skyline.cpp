// The part "skyline": the city that is only looked at, as cheap towers on a grid of blocks.
#include "scenery/building.h"

#include <algorithm>

namespace bake::scenery {
namespace {

constexpr int storeysAlike = 64;

/// Walls and a flat roof with a rim.
Shape tier(Workshop& shop, const Value& style, vec3 size) {
    constexpr float rimHeight = 0.9f;
    const vec2 plan = vec2(size.x, size.z) + 0.5f;
    const std::vector<Ring> rings{rectangle(plan, size.y - rimHeight / 2), rectangle(plan, size.y + rimHeight / 2)};
    Shape shape = facadeWalls(shop, style, size, storeysAlike);
    shape.addLoft(rings, false, false);
    shape.colour(shop.colour(style["trim"]));
    shape.addLoft({rings.back()}, false, true);
    return shape.colour(shop.colour(style["roof"]) * vec4(vec3(0.7f), 1));
}

/// Tall towers step back as they rise. The style's "onTop" is made for a roof 10 m wide.
Shape tower(Workshop& shop, const Value& style, vec3 size) {
    const int tiers = size.y < 45 ? 1 : 1 + shop.below(3);
    Shape shape;
    float y = 0;
    for (int index = 1; index <= tiers; ++index) {
        if (index > 1) size *= vec3(0.72f, 1, 0.72f);
        const float height = (size.y - y) * (index == tiers ? 1 : shop.between(0.6f, 0.8f));
        shape.add(tier(shop, style, {size.x, height, size.z}).move({0, y, 0}));
        y += height;
    }
    const mat4 toRoofSize = glm::scale(mat4(1), vec3(std::min(size.x, size.z) / 10));
    shape.add(shop.build(style["onTop"]).transform(toRoofSize).move({0, y, 0}, 90 * shop.below(4)));
    return shape;
}

bool contains(vec4 area, vec2 point) {
    return point.x > area.x && point.y > area.y && point.x < area.z && point.y < area.w;
}

/// Blocks lie "pitch" apart, one of them centred on "origin"; each has a tower on every one of its "lots". Only lots
/// inside the area "within" and outside "clear" (both least x, least z, greatest x, greatest z) are built on.
Shape buildSkyline(Workshop& shop, const Value& part) {
    const vec2 pitch = max(part.get<vec2>("pitch"), vec2(1));
    const vec2 origin = part.get<vec2>("origin");
    const vec4 within = part.get<vec4>("within");
    const vec2 widths = part.get<vec2>("widths");
    const vec2 heights = part.get<vec2>("heights");
    const glm::ivec2 first = floor((vec2(within.x, within.y) - origin) / pitch);
    const glm::ivec2 last = ceil((vec2(within.z, within.w) - origin) / pitch);
    Shape shape;
    for (int row = first.y; row <= last.y; ++row)
        for (int column = first.x; column <= last.x; ++column)
            for (const Value& lot : part.items("lots")) {
                const vec2 centre = origin + pitch * vec2(column, row) + lot.as<vec2>();
                if (!contains(within, centre) || contains(part.get<vec4>("clear"), centre)) continue;
                if (shop.between(0, 1) > part.get("built", 1.f)) continue;
                // Most are low, so that the few tall ones stand out.
                const float height = glm::mix(heights.x, heights.y, std::pow(shop.between(0, 1), 2.5f));
                const vec3 size{shop.between(widths.x, widths.y), height, shop.between(widths.x, widths.y)};
                const Value style = shop.lookUp("styles", shop.pick(part["skyline"]));
                shape.add(tower(shop, style, size).move({centre.x, 0, centre.y}));
            }
    return shape;
}

const PartKind kind("skyline", {"pitch", "origin", "lots", "within", "clear", "widths", "heights", "built"},
                    buildSkyline);

} // namespace
} // namespace bake::scenery
