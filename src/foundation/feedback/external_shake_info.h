#pragma once

#include "game.h"

namespace game {

/// One camera shake: a wave for each axis of position and rotation, which the camera chases.
struct externalShakeInfo {
    Vec3 shakePosition;            ///< Metres; used in first person only.
    Vec3 shakePositionSpeed;       ///< Radians a second.
    float shakePositionSmooth = 0; ///< How fast the camera closes in on the wave, a second.
    Vec3 shakeRotation;            ///< Degrees.
    Vec3 shakeRotationSpeed;
    float shakeRotationSmooth = 0;
    float shakeDuration = 0; ///< Seconds.

    bool decreaseShakeInTime = false; ///< Fades by chasing ever more slowly.
    float decreaseShakeSpeed = 0;
    bool useDelayBeforeStartDecrease = false;
    float delayBeforeStartDecrease = 0;

    bool repeatShake = false;
    int numberOfRepeats = 0; ///< Runs after the first.
    float delayBetweenRepeats = 0;
    float externalShakeDelay = 0; ///< Seconds before the duration starts to count; the camera shakes meanwhile.
};

/// A named shake, for each view.
struct externalShakeInfoListElement {
    std::string name;
    bool sameValueBothViews = false; ///< The third-person shake serves both.
    bool useDamageShakeInThirdPerson = false;
    Shared<externalShakeInfo> thirdPersonDamageShake = Shared<externalShakeInfo>::make();
    bool useDamageShakeInFirstPerson = false;
    Shared<externalShakeInfo> firstPersonDamageShake = Shared<externalShakeInfo>::make();

    externalShakeInfo shakeFor(bool firstPerson) const {
        return firstPerson ? *firstPersonDamageShake : *thirdPersonDamageShake;
    }
};

} // namespace game
