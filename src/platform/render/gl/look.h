#pragma once

#include "platform/render/gl/programs.h"
#include "platform/render/material.h"

namespace platform::gl {

/// All of a material but its colour, as the shaders want it. Things of equal look can share a draw call.
struct Look {
    unsigned features = 0;
    const Texture* texture = nullptr;
    const Texture* emissionTexture = nullptr;
    const Texture* dissolveTexture = nullptr;
    std::array<float, 4> tiling{}, emission{}, effect{}, effectColor{};
    std::array<std::array<float, 4>, 3> dyes{}; ///< What the picture's red, green and blue stand for.
    bool throughWalls = false;

    static Look of(const Material& material, bool drawsDots);
    /// The border that is drawn around a material with the `outline` shader.
    static Look borderOf(const Material& material);
    /// Only what shapes its shadow.
    Look shadow() const;

    bool isSeeThrough() const { return throughWalls || features & (blended | additive); }
    bool operator==(const Look&) const = default;
};

/// Linear.
Color colorOf(const Material& material, Color tint);

} // namespace platform::gl
