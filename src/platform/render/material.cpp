/*
 * Loads materials and gives access to their values by name. "_Color" and "_MainTex" stand for the
 * fields `color` and `texture`, the latter with `tiling` and `offset`; other names are looked up
 * in the lists `colors`, `floats` and `textures`. Getters leave the material as it is and fall
 * back on a default, whereas setters go through `findOrAdd` and so create an entry that is not
 * there yet.
 */
#include "platform/render/material.h"

#include "platform/animation/model.h"
#include "platform/data/listing.h"

namespace platform {
namespace {

std::shared_ptr<Resource> loadMaterial(const std::string& name) {
    // A name that belongs to a model's node gives that node's first material, the very resource
    // and not a copy.
    if (const Model::Node* node = Model::nodeNamedBy(name)) return node->materials[0].resource;
    return detail::loadAssetRecord<Material>("materials/" + name + ".json");
}

} // namespace

ENUM(Shader, none, lit, toon, unlit, seeThrough, sprite, additive, outline, dissolve, rim, blur);
RECORD(Material::NamedColor, FIELDS(name, value));
RECORD(Material::NamedFloat, FIELDS(name, value));
RECORD(Material::NamedTexture, FIELDS(name, texture, tiling, offset));
ASSET(Material, LOADER(loadMaterial),
      FIELDS(shader, color, texture, tiling, offset, emission, emissionTexture, (gloss, "", 0, 1), twoSided,
             throughWalls, colors, floats, textures));

namespace {

constexpr std::string_view mainColor = "_Color";
constexpr std::string_view mainTexture = "_MainTex";

template <class Named>
const Named* find(const List<Named>& values, std::string_view name) {
    const int index = values.indexWhere([&](const Named& value) { return value.name == name; });
    return index < 0 ? nullptr : &values[index];
}

template <class Named>
Named& findOrAdd(List<Named>& values, std::string_view name) {
    // The reference returned points into the list, so use it before anything else is added, which
    // may move the entries.
    if (!find(values, name)) values.add({std::string(name)});
    return const_cast<Named&>(*find(values, name));
}

} // namespace

Shader shaderNamed(std::string_view name) {
    if (name == "see-through") return Shader::seeThrough;
    for (const Enumerator& shader : listingOf<Shader>->enumerators)
        if (shader.name == name) return static_cast<Shader>(shader.value);
    return Shader::none;
}

bool Material::has(std::string_view valueName) const {
    // Each list has names of its own, so one name may be a colour and a float at once.
    return valueName == mainColor || valueName == mainTexture || find(colors, valueName) || find(floats, valueName) ||
           find(textures, valueName);
}

Color Material::getColor(std::string_view valueName, Color missing) const {
    if (valueName == mainColor) return color;
    const NamedColor* found = find(colors, valueName);
    return found ? found->value : missing;
}

void Material::setColor(std::string_view valueName, Color value) {
    (valueName == mainColor ? color : findOrAdd(colors, valueName).value) = value;
}

float Material::getFloat(std::string_view valueName, float missing) const {
    const NamedFloat* found = find(floats, valueName);
    return found ? found->value : missing;
}

void Material::setFloat(std::string_view valueName, float value) { findOrAdd(floats, valueName).value = value; }

Material::NamedTexture Material::getTexture(std::string_view valueName) const {
    if (valueName == mainTexture) return {std::string(mainTexture), texture, tiling, offset};
    const NamedTexture* found = find(textures, valueName);
    // A missing one comes back with an empty name and a tiling of one.
    return found ? *found : NamedTexture{};
}

void Material::setTexture(std::string_view valueName, Asset<Texture> value) {
    (valueName == mainTexture ? texture : findOrAdd(textures, valueName).texture) = std::move(value);
}

// Setting the tiling of an unknown name adds an entry without a texture, and `has` is true for it
// from then on.
void Material::setTextureTiling(std::string_view valueName, Vec2 value) {
    (valueName == mainTexture ? tiling : findOrAdd(textures, valueName).tiling) = value;
}

void Material::setTextureOffset(std::string_view valueName, Vec2 value) {
    (valueName == mainTexture ? offset : findOrAdd(textures, valueName).offset) = value;
}

} // namespace platform
