#pragma once

#include "platform/render/sky.h"
#include "platform/render/view.h"

namespace platform::gl {

/// The view from which the sun sees the first `shadowDistance` metres of `view`, for a map of `side` texels.
View sunView(const View& view, const Atmosphere& air, int side);

/// The uniforms that hold for a whole view. Mirrors the block in shaders/common.glsl, which explains each.
struct ViewBlock {
    static constexpr int maxLamps = 8;

    ViewBlock(const View& view, const Atmosphere& air);

    void addShadows(const View& sun, int side);
    /// False when none reaches the view.
    bool addLamps(const View& view);

    Mat4 worldToClip, clipToWorld, worldToShadow;
    Vec4 eye, toSun, toDisc, sunLight, skyLight, groundLight, zenith, midSky, horizon, sunGlow, haze, mist;
    Vec4 cloudLight, cloudShade;
    Vec4 lampPlace[maxLamps], lampLight[maxLamps], lampCone[maxLamps];
};

} // namespace platform::gl
