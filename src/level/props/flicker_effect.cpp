/*
 * Waits, then blinks the parts by the sign of a sine wave whose speed rises with Coserp.
 */
#include "level/props/flicker_effect.h"

#include "level/props/math_utilities.h"

namespace game {

COMPONENT(FlickerEffect, FIELDS(pauzeBeforeStart, flickerSpeedStart, flickerSpeedEnd, Duration, DestroyOnFinish, GFX));

Sequence FlickerEffect::flicker() {
    co_await seconds(pauzeBeforeStart);
    co_await easeOver(Duration, [&](float t) {
        // At t = 1 the test below fails whatever the sine, so the parts end hidden.
        const float speed = MathUtilities::Coserp(flickerSpeedStart, flickerSpeedEnd, t);
        for (Ref<SceneObject> part : GFX)
            part->setActive(t < 1 && std::sin(speed * Clock::now()) > 0);
    });
    if (DestroyOnFinish) destroy(object);
}

} // namespace game
