/*
 * Turns a recipe and a wardrobe into a head mesh and a body mesh. Everything worn is first merged
 * into one set of parts, one palette and one list of paints, and only then is each part lofted,
 * coloured and sorted into a mesh. Parts refer to each other by name, so a part that covers
 * another takes its shape from the final, overridden state of that part.
 */
#include "people/body.h"

#include <algorithm>

namespace bake::people {
namespace {

constexpr int headPictureSize = 512;
constexpr int bodyPictureSize = 1024;

const std::vector<std::string_view> partKeys{"colour",   "bones",      "drape", "mirror", "hidden",
                                             "sections", "girth",      "axis",  "across", "sides",
                                             "steps",    "squareness", "over",  "range",  "gap"};

std::vector<std::string> readNames(const Json& value) {
    return value.is_string() ? std::vector{value.get<std::string>()} : value.get<std::vector<std::string>>();
}

/// All that one person wears, merged in order: a later item changes the parts and colours of an earlier one.
class Outfit {
public:
    Outfit(const Json& recipe, const Json& wardrobe) {
        putOn(recipe, wardrobe);
        // Targets are looked up only after everything is put on, since a paint may name a part
        // that another item brings.
        for (const Json& paint : paints)
            for (const std::string& part : readNames(paint.at("on")))
                named(parts, part, "part");
    }

    Body build() const {
        std::vector<PaintedPart> head, body;
        for (const auto& [name, recipe] : parts.items()) {
            Value(recipe, name).allowOnly(partKeys);
            // A hidden part makes no mesh but stays in the set, so another part can still be laid
            // "over" it.
            if (recipe.value("hidden", false)) continue;
            PaintedPart part{loftOf(name), readColour(recipe.at("colour"), palette), paintsOn(name)};
            // Only a part moved by Head alone goes to the head mesh; one that shares Head with
            // another bone belongs to the body.
            auto& mesh = part.loft.bones == std::vector{Head} ? head : body;
            mesh.push_back(part);
            if (!isPaired(recipe)) continue;
            // The mirrored twin keeps the colour and paints of the first copy; only its loft
            // changes.
            part.loft = part.loft.mirrored();
            mesh.push_back(part);
        }
        return {makePaintedMesh(head, headPictureSize), makePaintedMesh(body, bodyPictureSize)};
    }

private:
    void putOn(const Json& item, const Json& wardrobe) {
        // Worn items go on first, depth first, so that the entries of the item itself override
        // theirs. Parts and palette are merged by key, while paints are appended and keep that
        // same order.
        for (const std::string name : item.value("wear", Json::array()))
            putOn(named(wardrobe, name, "wardrobe item"), wardrobe);
        parts.merge_patch(item.value("parts", Json::object()));
        palette.merge_patch(item.value("palette", Json::object()));
        for (const Json& paint : item.value("paint", Json::array()))
            paints.push_back(paint);
    }

    bool isPaired(const Json& part) const {
        // Without a "mirror" of its own, a part follows the one it covers, through any number of
        // layers. A part that covers nothing is then unpaired.
        return part.value("mirror", part.contains("over") && isPaired(named(parts, part["over"], "part")));
    }

    Loft shellOf(const Json& part) const {
        const vec3 range = readVector(part.at("range"));
        return loftOf(part["over"]).shell(range.x, range.y, readVector(part, "gap", vec3(0.01f)));
    }

    static Loft sectionsOf(const Json& part) {
        Loft loft;
        // A section is five numbers: the centre's x, y and z, then two radii. Radii of 0.1 and 0.2
        // with a girth of 2 and 1 become 0.2 and 0.2, while the centre stays.
        const vec2 girth = readVector(part, "girth", vec3(1));
        for (const std::array<float, 5> s : part.at("sections"))
            loft.sections.push_back({{s[0], s[1], s[2]}, vec2(s[3], s[4]) * girth});
        if (loft.sections.size() < 2) throw std::runtime_error("a part needs two sections or more");
        // Unit length matters because shell() measures places along the axis with dot products and
        // compares them with "range".
        if (part.contains("axis")) loft.axis = glm::normalize(readVector(part["axis"]));
        loft.across = readVector(part, "across", loft.across);
        loft.sides = part.value("sides", loft.sides);
        loft.steps = part.value("steps", loft.steps);
        loft.squareness = part.value("squareness", loft.squareness);
        loft.drapes = part.value("drape", false);
        return loft;
    }

    Loft loftOf(const std::string& name) const {
        const Json& part = named(parts, name, "part");
        // A cover starts from the loft of the part beneath, bones included. Keys such as "sides"
        // and "steps" are read only for a part with its own sections.
        Loft loft = part.contains("over") ? shellOf(part) : sectionsOf(part);
        if (part.contains("bones")) {
            // Named bones replace the inherited or default ones rather than adding to them.
            loft.bones.clear();
            for (const std::string& bone : readNames(part["bones"]))
                loft.bones.push_back(boneNamed(bone));
        }
        return loft;
    }

    std::vector<Paint> paintsOn(const std::string& part) const {
        std::vector<Paint> result;
        for (const Json& paint : paints)
            if (std::ranges::count(readNames(paint["on"]), part) > 0) result.emplace_back(paint, palette);
        return result;
    }

    Json parts = Json::object();
    Json palette = Json::object();
    std::vector<Json> paints;
};

} // namespace

Body makeBody(const Json& recipe, const Json& wardrobe) { return Outfit(recipe, wardrobe).build(); }

} // namespace bake::people
