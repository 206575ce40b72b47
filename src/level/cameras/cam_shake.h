#pragma once

#include "game.h"

namespace game {

/// Shakes the main camera about the origin of its rig.
class CamShake : public Component {
public:
    Curve camShakeX;
    Curve camShakeY;
    Curve camShakeZ;
    float multiplier = 1;
    bool randomize = false; ///< Each curve may be mirrored.
    float time = 0.5f;      ///< How far the curves are read. A shake lasts the square of this, in seconds.

    void Shake(float scale) { startSequence(shake(scale * multiplier)); }

private:
    Sequence shake(float strength);
};

// The strengths of the fight's shakes.
inline constexpr float hitShake = 0.1f;
inline constexpr float knockDownShake = 0.2f;
inline constexpr float landingShake = 0.3f;

/// Does nothing when the main camera has no `CamShake`.
void shakeMainCamera(float strength);

} // namespace game
