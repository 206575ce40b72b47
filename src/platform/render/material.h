#pragma once

#include "platform/data/list.h"
#include "platform/render/texture.h"

namespace platform {

/// How a material is drawn, and the named values that it reads. "_TintColor" and "_Brightness" multiply the colour
/// under every shader, and a "_WorldTile" above 0 lays the textures along the world's axes, that many metres each.
enum class Shader {
    none,       ///< For a field that is not set. Drawn as `lit`.
    lit,        ///< Sun, sky, lamps, shadow and haze. Holes where the texture is clear, as with `toon` and `unlit`.
    toon,       ///< For people: light in bands, and a rim.
    unlit,      ///< Exactly its colour.
    seeThrough, ///< Lit, and blended by its alpha.
    sprite,     ///< Unlit, two-sided, and blended by its alpha.
    additive,   ///< Unlit, two-sided, and added to what is behind: sparks, beams.
    outline,    ///< Lit, inside a border of "_OutlineColor", "_Outline" wide (0.005 is about 3 pixels).
    dissolve,   ///< Lit, eaten away as "_Amount" goes to 1, along "_DissolveTexture", edged with "_DissolveColor"
                ///< as strongly as "_DissolveColorAlpha" says (1 when missing).
    rim,        ///< A hologram: edges glow in "_RimColor", narrower with "_RimPower"; "_ClipPower" scan lines in 10 m.
    blur        ///< For widgets: what is behind is blurred by "_Size".
};

/// By its name above, or "see-through"; `none` for any other.
Shader shaderNamed(std::string_view name);

/// The asset NAME is materials/NAME.json. Changing the shader keeps all values.
struct Material : Resource {
    struct NamedColor {
        std::string name;
        Color value;
    };
    struct NamedFloat {
        std::string name;
        float value = 0;
    };
    struct NamedTexture {
        std::string name;
        Asset<Texture> texture;
        Vec2 tiling = Vec2::one;
        Vec2 offset;
    };

    Shader shader = Shader::lit;
    Color color = Color::white; ///< Also called "_Color".
    Asset<Texture> texture;     ///< Also called "_MainTex", with the next two.
    Vec2 tiling = Vec2::one;
    Vec2 offset;
    Color emission = Color::black; ///< Light of its own; may exceed 1.
    Asset<Texture> emissionTexture;
    float gloss = 0; ///< 0..1: how much it mirrors the sky and the sun.
    bool twoSided = false;
    bool throughWalls = false; ///< Drawn over whatever hides it.

    List<NamedColor> colors;
    List<NamedFloat> floats;
    List<NamedTexture> textures;

    // By name. Setting a value adds it when the material lacks it.

    bool has(std::string_view valueName) const;
    Color getColor(std::string_view valueName, Color missing = Color::clear) const;
    void setColor(std::string_view valueName, Color value);
    float getFloat(std::string_view valueName, float missing = 0) const;
    void setFloat(std::string_view valueName, float value);
    /// With its tiling and offset.
    NamedTexture getTexture(std::string_view valueName) const;
    void setTexture(std::string_view valueName, Asset<Texture> value);
    void setTextureTiling(std::string_view valueName, Vec2 value);
    void setTextureOffset(std::string_view valueName, Vec2 value);
};

} // namespace platform
