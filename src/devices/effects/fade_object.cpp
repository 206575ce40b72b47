/*
 * Once `activeVanish` arms it, each frame takes frame time times speed off the alpha, so alpha 1
 * at speed 0.5 lasts two seconds.
 */
#include "devices/effects/fade_object.h"

namespace game {

COMPONENT(fadeObject, STATE(vanish, (vanishSpeed, "1/s", 0)), METHODS(activeVanish));

void fadeObject::activeVanish(float speed) {
    vanish = true;
    vanishSpeed = speed;
}

void fadeObject::onFrame() {
    if (!vanish) return;
    float& alpha = meshRenderer->ownMaterial()->color.a;
    alpha -= Clock::frameTime() * vanishSpeed;
    if (alpha <= 0) destroy(object);
}

} // namespace game
