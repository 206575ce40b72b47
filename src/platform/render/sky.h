#pragma once

#include "platform/math/color.h"
#include "platform/scene/component.h"

namespace platform {

/// Sky, sunlight and haze. The defaults are golden hour. Headings are yaws, heights degrees above the horizon.
struct Atmosphere {
    Color zenith{0.20f, 0.36f, 0.68f};
    Color midSky{0.72f, 0.58f, 0.74f};
    Color horizon{1.00f, 0.66f, 0.50f};
    Color sunGlow{1.00f, 0.80f, 0.44f};
    float sunHeading = -28; ///< Of the disc in the sky.
    float sunHeight = 9;

    Color cloudLight{1.00f, 0.82f, 0.66f};
    Color cloudShade{0.66f, 0.50f, 0.64f};
    float cloudCover = 0.45f; ///< 0..1.
    float skylineHeight = 7;  ///< Of the tallest towers painted along the horizon; 0 for none.

    /// Light comes from higher and further round than the disc, which would leave roofs and faces dark.
    float lightHeading = -75;
    float lightHeight = 27;
    Color sunLight{1.00f, 0.81f, 0.54f};
    float sunIntensity = 1.75f;
    Color skyLight{0.57f, 0.62f, 0.81f};    ///< The fill from above.
    Color groundLight{0.56f, 0.45f, 0.50f}; ///< The fill from below.
    float glow = 1;                         ///< Scales every material's emission: lit windows, signs.
    float shadowDistance = 60;              ///< Metres from the camera; shorter is sharper, and 0 is none.

    Color haze{0.74f, 0.58f, 0.66f};
    float hazeDistance = 260; ///< Metres that hide about two thirds of a thing's own colour.
    float mistTop = -8;       ///< Metres above the camera below which streets sink into mist...
    float mistDepth = 45;     ///< ...and how much further down it is thickest; 0 for none.
};

/// Sets the atmosphere. Of several live ones the last enabled holds, so a level's own outweighs its scene's.
/// Headings turn with the object.
class Sky : public Component, public Atmosphere {
public:
    /// What holds now: the defaults when there is no sky.
    static Atmosphere current();

    void onEnable() override;
    void onDisable() override;
};

} // namespace platform
