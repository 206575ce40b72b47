/*
 * Turns a material into the feature flags, textures and numbers by which the surface shader is
 * picked and fed. `Look::of` starts from the shader's own features and adds to them step by step;
 * later steps read flags set before. Looks are compared to decide what can share a draw call, so a
 * value added here can also split one. The main colour is kept apart, in `colorOf`, so that it
 * does not.
 */
#include "platform/render/gl/look.h"

#include "platform/render/gl/uploads.h"

namespace platform::gl {
namespace {

unsigned featuresOf(Shader shader) {
    switch (shader) {
    case Shader::toon: return toon;
    case Shader::unlit: return unlit;
    case Shader::seeThrough: return blended;
    case Shader::sprite:
    case Shader::blur: return unlit | twoSided | blended;
    case Shader::additive: return unlit | twoSided | additive;
    case Shader::dissolve: return dissolving | twoSided;
    case Shader::rim: return rimmed | blended;
    default: return 0;
    }
}

// Packs a colour, made linear, with an unrelated fourth number such as the gloss or an opacity,
// which is not converted.
std::array<float, 4> lightOf(Color displayed, float fourth = 0) {
    const Color light = toLinear(displayed);
    return {light.r, light.g, light.b, fourth};
}

void addTextures(Look& look, const Material& material) {
    look.texture = material.texture.get();
    look.emissionTexture = material.emissionTexture.get();
    if (look.texture) look.features |= textured;
    // Needs the shader's flags already in place: a see-through look blends its holes instead of
    // cutting them out.
    if (look.texture && !look.isSeeThrough() && uploaded(*look.texture).hasHoles) look.features |= cutOut;
    if (look.emissionTexture) look.features |= emissionMapped;

    Vec2 tiling = material.tiling;
    if (const float tile = material.getFloat("_WorldTile"); tile > 0) {
        look.features |= worldTiled;
        // With a tiling of 2 and a `_WorldTile` of 4, the shader gets 0.5.
        tiling /= tile;
    }
    look.tiling = {tiling.x, tiling.y, material.offset.x, material.offset.y};
}

void addEffect(Look& look, const Material& material) {
    if (material.shader == Shader::dissolve) {
        look.dissolveTexture = material.getTexture("_DissolveTexture").texture.get();
        look.effect = {material.getFloat("_Amount")};
        look.effectColor =
            lightOf(material.getColor("_DissolveColor", {1, 0.55f, 0.15f}), material.getFloat("_DissolveColorAlpha", 1));
    } else if (material.shader == Shader::rim) {
        look.effect = {material.getFloat("_RimPower", 2), material.getFloat("_ClipPower")};
        look.effectColor = lightOf(material.getColor("_RimColor", material.color));
    } else if (material.has("_DiffuseAmount")) {
        look.features |= petrifying;
        look.effect = {material.getFloat("_DiffuseAmount")};
    }
}

void addDyes(Look& look, const Material& material) {
    if (!material.has("_SkinColor")) return;
    look.features |= dyed;
    look.dyes = {lightOf(material.getColor("_SkinColor")), lightOf(material.getColor("_HairColor")),
                 lightOf(material.getColor("_EyeColor"))};
}

} // namespace

Look Look::of(const Material& material, bool drawsDots) {
    Look look{.features = featuresOf(material.shader), .throughWalls = material.throughWalls};
    if (material.twoSided) look.features |= twoSided;
    if (material.gloss > 0) look.features |= glossy;
    if (drawsDots && !material.texture) look.features |= dotted;
    look.emission = lightOf(material.emission, clamp01(material.gloss));
    addTextures(look, material);
    addEffect(look, material);
    addDyes(look, material);
    return look;
}

Look Look::borderOf(const Material& material) {
    return {.features = hull,
            .effect = {material.getFloat("_Outline", 0.005f)},
            .effectColor = lightOf(material.getColor("_OutlineColor", Color::black))};
}

Look Look::shadow() const {
    // Cut-out and dissolving looks need their textures and amounts to leave holes in the shadow.
    // The rest fall back to one empty look, so that unlike materials can share a draw call.
    Look shape = features & (cutOut | dissolving) ? *this : Look{};
    shape.features |= depthOnly | twoSided;
    return shape;
}

Color colorOf(const Material& material, Color tint) {
    const Color color = material.color * material.getColor("_TintColor", Color::white) * tint;
    // Brightness leaves opacity alone: at a brightness of 2, an alpha of 0.5 goes into the
    // conversion as 0.5.
    return toLinear((color * material.getFloat("_Brightness", 1)).withAlpha(color.a));
}

} // namespace platform::gl
