#include "scenery/building.h"

#include <algorithm>

namespace bake::scenery {
namespace {

constexpr float usualBayWidth = 3;
constexpr float shopWidth = 6;

/// One of a box's four sides. Things are built for it as if it faced -z through the origin, then placed.
struct Side {
    float length;
    float distance; ///< from the box's centre
    float yaw;

    Shape place(Shape shape, vec3 offset) const {
        shape.move(offset - vec3(0, 0, distance)).move(vec3(0), yaw);
        return shape;
    }
    int bays(float bayWidth) const { return std::max(1l, std::lround(length / bayWidth)); }
};

std::vector<Side> sidesOf(vec3 size) {
    return {{size.x, size.z / 2, 0}, {size.z, size.x / 2, 90}, {size.x, size.z / 2, 180}, {size.z, size.x / 2, 270}};
}

int storeysIn(float height) { return std::max(1l, std::lround(height / storeyHeight)); }

/// A wall that shows `cells` of a material's painting, starting at a random one.
Shape wall(Workshop& shop, const Value& material, vec2 size, vec2 cells) {
    const int across = shop.lookUp("materials", material).get("cells", 1);
    const vec2 first{shop.below(across), shop.below(across)};
    const float half = size.x / 2;
    Shape shape;
    shape.addFace({{-half, 0, 0}, {-half, size.y, 0}, {half, size.y, 0}, {half, 0, 0}});
    for (Face& face : shape.faces) {
        face.mapped = true;
        for (Vertex& corner : face.corners)
            corner.uv = (first + cells * vec2(corner.position.x + half, -corner.position.y) / size) / float(across);
    }
    return shape.material(material.as<std::string>());
}

class Builder {
public:
    Builder(Workshop& shop, const Value& style, vec3 size)
        : shop(shop), style(style), size(size), plan(size.x, size.z), storeys(storeysIn(size.y)),
          storey(size.y / storeys), bayWidth(style.get("bay", usualBayWidth)) {
        style.allowOnly({"facade", "shops", "tint", "trim", "roof", "roofing", "bay", "ledgeEvery", "pierEvery",
                         "pierWidth", "cornice", "onWalls", "onCorners", "onEdges", "onTop"});
    }

    Shape build() {
        addWalls();
        result.add(trim().colour(shop.colour(style["trim"])));
        addRoof();
        for (const Side& side : sidesOf(size)) {
            if (style.has("onWalls")) dressWall(side);
            dressRoofEdge(side);
        }
        return std::move(result);
    }

private:
    void addWalls() {
        for (const Side& side : sidesOf(size))
            result.add(side.place(wall(shop, style["shops"], {side.length, storey}, {side.bays(shopWidth), 1}), {}));
        result.add(facadeWalls(shop, style, size - vec3(0, storey, 0), 2).move({0, storey, 0}));
    }

    /// A moulding round the building; each point of the profile is a distance out from the wall and a height.
    Shape moulding(std::initializer_list<vec2> profile) const {
        std::vector<Ring> rings;
        for (vec2 point : profile)
            rings.push_back(rectangle(plan + 2 * point.x, point.y));
        Shape shape;
        shape.addLoft(rings, false, false);
        return shape;
    }

    Shape ledge(float y, float height) const {
        constexpr float out = 0.16f;
        return moulding({{0, y - height}, {out, y - height / 2}, {out, y + height / 2}, {0, y + height / 2}});
    }

    Shape trim() const {
        constexpr float parapetHeight = 0.3f;
        constexpr float parapetWidth = 0.4f;
        const float out = style.get("cornice", 0.25f);
        const float top = size.y + parapetHeight;
        Shape shape = moulding({{0.14f, size.y - 0.55f},
                                {0.14f, size.y - 0.3f},
                                {out, size.y - 0.1f},
                                {out, top},
                                {-parapetWidth, top},
                                {-parapetWidth, size.y}});
        shape.add(moulding({{0, size.y - 0.6f}, {0.14f, size.y - 0.55f}}));
        shape.add(ledge(storey, 0.3f));
        if (const int every = style.get("ledgeEvery", 0); every > 0)
            for (int level = storeys - 1; level > 2; level -= every)
                shape.add(ledge(level * storey, 0.18f));
        for (const Side& side : sidesOf(size))
            shape.add(piers(side));
        return shape;
    }

    /// The pier at the side's left corner, and those between its bays.
    Shape piers(const Side& side) const {
        constexpr float out = 0.1f;
        const float width = style.get("pierWidth", 0.5f);
        const auto pier = [&](float x, float z, float depth) {
            Shape shape;
            shape.addLoft({rectangle({width, depth}, 0), rectangle({width, depth}, size.y - 0.3f)}, false, false);
            return side.place(shape, {x - side.length / 2, 0, z});
        };
        Shape shape = pier(width / 2 - out, width / 2 - out, width);
        const int bays = side.bays(bayWidth);
        if (const int every = style.get("pierEvery", 0); every > 0)
            for (int bay = every; bay < bays; bay += every)
                shape.add(pier(bay * side.length / bays, 0, 2 * out));
        return shape;
    }

    /// Darker toward the parapet, as if shaded and stained by it.
    void addRoof() {
        constexpr float stainWidth = 1.6f;
        Shape roof;
        roof.addLoft({rectangle(plan, size.y), rectangle(plan - 2 * stainWidth, size.y)}, false, true);
        roof.colour(shop.colour(style["roof"])).material(style.get<std::string>("roofing"));
        for (Face& face : roof.faces)
            for (Vertex& corner : face.corners)
                if (std::abs(corner.position.x) > (size.x - stainWidth) / 2) corner.colour *= vec4(vec3(0.55f), 1);
        result.add(std::move(roof));
    }

    /// "onWalls" is offered the foot of every bay above the shops.
    void dressWall(const Side& side) {
        const int bays = side.bays(bayWidth);
        for (int level = 1; level < storeys; ++level)
            for (int bay = 0; bay < bays; ++bay) {
                const float x = ((bay + 0.5f) / bays - 0.5f) * side.length;
                result.add(side.place(shop.build(style["onWalls"]), {x, level * storey, 0}));
            }
    }

    /// Large things stand in the corners and small ones along the edges, which leaves the middle free to run on.
    void dressRoofEdge(const Side& side) {
        constexpr float cornerInset = 2.7f;
        constexpr float edgeInset = 1.5f;
        constexpr float spacing = 3.4f;
        const auto stand = [&](const char* key, float x, float inset) {
            if (style.has(key)) result.add(side.place(shop.build(style[key]).move({}, 180), {x, size.y, inset}));
        };
        stand("onCorners", cornerInset - side.length / 2, cornerInset);
        const int places = (side.length - 4 * cornerInset) / spacing;
        for (int place = 0; place < places; ++place)
            stand("onEdges", (place - (places - 1) / 2.f) * spacing, edgeInset);
    }

    Workshop& shop;
    const Value& style;
    vec3 size;
    vec2 plan;
    int storeys;
    float storey; ///< the height of one
    float bayWidth;
    Shape result;
};

Shape buildOne(Workshop& shop, const Value& part) {
    return building(shop, shop.lookUp("styles", part["building"]), part.get<vec3>("size"));
}

/// Dresses the box colliders of a scene template, so that what is seen and what is climbed cannot disagree. They are
/// the entries of "each" in its first child, with "style", "centre" and "size". Each becomes a node, to be culled.
Shape buildLayout(Workshop& shop, const Value& part) {
    const Value file = shop.recipe.read(part.get<std::string>("layout"));
    Shape shape;
    int number = 0;
    for (const Value& lot : file["children"][size_t(0)].items("each")) {
        const vec3 size = lot.get<vec3>("size");
        Shape one = building(shop, shop.lookUp("styles", lot["style"]), size);
        one.move(lot.get<vec3>("centre") - vec3(0, size.y / 2, 0)).node("Facade " + std::to_string(++number));
        shape.add(std::move(one));
    }
    return shape;
}

const PartKind one("building", {"size"}, buildOne);
const PartKind layout("layout", {}, buildLayout);

} // namespace

Shape facadeWalls(Workshop& shop, const Value& style, vec3 size, int storeysAlike) {
    const int storeys = storeysIn(size.y);
    const float storey = size.y / storeys;
    Shape walls;
    for (const Side& side : sidesOf(size))
        for (int level = 0; level < storeys; level += storeysAlike) {
            const vec2 cells(side.bays(style.get("bay", usualBayWidth)), std::min(storeysAlike, storeys - level));
            Shape band = wall(shop, style["facade"], {side.length, cells.y * storey}, cells);
            walls.add(side.place(std::move(band), {0, level * storey, 0}));
        }
    // Less light reaches down into the street.
    const vec4 tint = style.has("tint") ? shop.colour(style["tint"]) : vec4(1);
    return walls.colour(tint * vec4(0.62f, 0.62f, 0.7f, 1), tint);
}

Shape building(Workshop& shop, const Value& style, vec3 size) { return Builder(shop, style, size).build(); }

} // namespace bake::scenery
