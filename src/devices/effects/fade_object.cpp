#include "devices/effects/fade_object.h"

namespace game {

COMPONENT(fadeObject, FIELDS(vanish, vanishSpeed), METHODS(activeVanish));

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
