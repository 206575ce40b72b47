/*
 * Registers the fields of both shake records, with units where they are given, so a new field has
 * to be listed here as well as in its struct.
 */
#include "foundation/feedback/external_shake_info.h"

namespace game {

RECORD(externalShakeInfo,
       FIELDS(shakePosition, shakePositionSpeed, shakePositionSmooth, (shakeRotation, "degrees"), shakeRotationSpeed,
              shakeRotationSmooth, (shakeDuration, "s", 0), decreaseShakeInTime, (decreaseShakeSpeed, "1/s", 0),
              useDelayBeforeStartDecrease, (delayBeforeStartDecrease, "s", 0), repeatShake, (numberOfRepeats, "", 0),
              (delayBetweenRepeats, "s", 0), (externalShakeDelay, "s", 0)));
RECORD(externalShakeInfoListElement,
       FIELDS(name, sameValueBothViews, useDamageShakeInThirdPerson, thirdPersonDamageShake,
              useDamageShakeInFirstPerson, firstPersonDamageShake));

} // namespace game
