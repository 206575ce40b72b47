#include "foundation/feedback/external_shake_info.h"

namespace game {

RECORD(externalShakeInfo,
       FIELDS(shakePosition, shakePositionSpeed, shakePositionSmooth, shakeRotation, shakeRotationSpeed,
              shakeRotationSmooth, shakeDuration, decreaseShakeInTime, decreaseShakeSpeed, useDelayBeforeStartDecrease,
              delayBeforeStartDecrease, repeatShake, numberOfRepeats, delayBetweenRepeats, externalShakeDelay));
RECORD(externalShakeInfoListElement,
       FIELDS(name, sameValueBothViews, useDamageShakeInThirdPerson, thirdPersonDamageShake,
              useDamageShakeInFirstPerson, firstPersonDamageShake));

} // namespace game
