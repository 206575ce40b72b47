/*
 * Turns the parts of a recipe into shapes, recursively. build sorts out names, lists and copies,
 * and buildOnce finds the part's kind in a table that the PartKind constants fill at start-up.
 * Kinds such as "group" call build again, so inner parts are finished and placed before the outer
 * one. All random choices draw from one generator, so the order of calls decides the result for a
 * given seed.
 */
#include "scenery/workshop.h"

#include <fmt/format.h>
#include <map>
#include <utility>

namespace bake::scenery {
namespace {

constexpr int deepestNesting = 40;

struct KnownKind {
    // Views only: the text must outlive the table, as string literals do.
    std::vector<std::string_view> keys;
    PartKind::Build build;
};

auto& kinds() {
    // Made on first use, since PartKind constants in other source files may be constructed before
    // anything in this one.
    static std::map<std::string_view, KnownKind> registered;
    return registered;
}

const KnownKind& kindOf(const Value& part) {
    std::string known;
    for (const auto& [name, kind] : kinds()) {
        // The map is sorted, so a part with both "ball" and "box" counts as a ball, and allowOnly
        // then refuses "box".
        if (part.has(name)) return kind;
        known += fmt::format(" {}", name);
    }
    part.fail("a part needs one of these keys:" + known);
}

mat4 placement(vec3 position, vec3 degrees) {
    return glm::translate(mat4(1), position) * glm::mat4_cast(euler(degrees));
}

/// Where the copies of a part go: each entry of "repeat" multiplies those so far, and "mirror" doubles them.
std::vector<mat4> copies(const Value& part) {
    std::vector<mat4> result{mat4(1)};
    const auto multiply = [&](const std::vector<mat4>& moves) {
        const std::vector<mat4> before = std::exchange(result, {});
        // The new move applies after the earlier ones, so a second "repeat" moves or turns whole
        // rows. Counts of 3 and 2 with mirror "x" make 12 copies; a count of 0 leaves none.
        for (const mat4& move : moves)
            for (const mat4& copy : before)
                result.push_back(move * copy);
    };
    for (const Value& repeat : part.items("repeat")) {
        repeat.allowOnly({"count", "step", "turn"});
        std::vector<mat4> moves;
        for (float index = 0; index < repeat.get<int>("count"); ++index)
            moves.push_back(placement(index * repeat.get("step", vec3(0)), index * repeat.get("turn", vec3(0))));
        multiply(moves);
    }
    for (char axis : part.get<std::string>("mirror", "")) {
        if (axis < 'x' || axis > 'z') part["mirror"].fail("expected letters of \"xyz\"");
        mat4 flip(1);
        flip[axis - 'x'][axis - 'x'] = -1;
        multiply({mat4(1), flip});
    }
    return result;
}

const PartKind group("group", {}, [](Workshop& shop, const Value& part) { return shop.build(part["group"]); });
const PartKind use("use", {},
                   [](Workshop& shop, const Value& part) { return shop.build(shop.lookUp("library", part["use"])); });
const PartKind oneOf("oneOf", {},
                     [](Workshop& shop, const Value& part) { return shop.build(shop.pick(part["oneOf"])); });

} // namespace

PartKind::PartKind(std::string_view name, std::vector<std::string_view> options, Build build) {
    // The kind's own name is included because allowOnly checks that key as well. A new key for all
    // parts has to be added here.
    options.insert(options.end(), {name, "at", "turn", "scale", "scatter", "colour", "topColour", "material", "smooth",
                                   "node", "repeat", "mirror", "chance"});
    kinds()[name] = {std::move(options), build};
}

Shape Workshop::build(const Value& part) {
    // A library part that leads back to itself would recurse without end. Names and lists use up a
    // level too.
    if (++depth > deepestNesting) part.fail("this part uses itself");
    Shape result;
    if (part.isText()) {
        result = build(lookUp("library", part));
    } else if (part.isList()) {
        for (const Value& item : part.items())
            result.add(build(item));
    } else {
        // Each copy is built afresh, with its own "chance" and its own random picks. The copy's
        // transform comes after "at", so mirroring a part at x = 2 puts the other at -2.
        for (const mat4& copy : copies(part))
            if (happens(part)) result.add(std::move(buildOnce(part).transform(copy)));
    }
    --depth;
    return result;
}

Shape Workshop::buildOnce(const Value& part) {
    const KnownKind& kind = kindOf(part);
    part.allowOnly(kind.keys);
    Shape shape = kind.build(*this, part);
    // Before the part is placed, so that a colour blend follows its own height and not that of its
    // turned pose.
    finish(shape, part);
    // The three numbers are drawn even without "scatter", so adding it to a part leaves later
    // random choices as they were.
    const vec3 scatter = part.get("scatter", vec3(0)) * vec3{between(-1, 1), between(-1, 1), between(-1, 1)};
    const mat4 placed = placement(part.get("at", vec3(0)) + scatter, part.get("turn", vec3(0)));
    // Scales first, then turns, then moves, so "at" is not scaled.
    shape.transform(glm::scale(placed, part.get("scale", vec3(1))));
    return shape;
}

void Workshop::finish(Shape& shape, const Value& part) {
    if (part.has("colour")) {
        const vec4 bottom = colour(part["colour"]);
        shape.colour(bottom, part.has("topColour") ? colour(part["topColour"]) : bottom);
    }
    if (part.has("material")) {
        // Only for the check: it fails if the table has no such material.
        lookUp("materials", part["material"]);
        shape.material(part.get<std::string>("material"));
    }
    if (part.has("node")) shape.node(part.get<std::string>("node"));
    if (part.get("smooth", false)) shape.smooth();
}

Value Workshop::lookUp(std::string_view table, const Value& name) const {
    const std::string key = name.as<std::string>();
    const Value root = recipe.root();
    if (!root.has(table) || !root[table].has(key)) name.fail(fmt::format("\"{}\" is not in \"{}\"", key, table));
    return root[table][key];
}

vec4 Workshop::colour(const Value& value) {
    Value entry = value;
    // A list is picked from and a name looked up until a "#" value turns up, one step each, so
    // palette entries may be names or lists themselves.
    for (int step = 0; step < deepestNesting; ++step) {
        if (entry.isList())
            entry = pick(entry);
        else if (entry.as<std::string>().starts_with('#'))
            return entry.asColour();
        else
            entry = lookUp("palette", entry);
    }
    value.fail("this colour names itself");
}

Value Workshop::pick(const Value& list) {
    // below() would otherwise divide by zero.
    if (list.size() == 0) list.fail("there is nothing to pick from");
    return list[size_t(below(list.size()))];
}

} // namespace bake::scenery
