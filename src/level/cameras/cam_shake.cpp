/*
 * Moves the object's local position along three curves scaled by a strength, then sets it back to
 * zero.
 */
#include "level/cameras/cam_shake.h"

#include "platform/render/camera.h"

namespace game {

COMPONENT(CamShake, FIELDS(camShakeX, camShakeY, camShakeZ, multiplier, randomize, (time, "s", 0)), METHODS(Shake));

Sequence CamShake::shake(float strength) {
    Vec3 reach = Vec3::one * strength;
    for (int axis = 0; axis < 3; ++axis)
        if (Random().index(0, 2) == 0 && randomize) reach[axis] = -strength;

    // With a `time` of 0.5, `t` gains 2 a second and reaches 0.5 after 0.25 s. With 0 the loop
    // body never runs, so nothing is divided by zero.
    for (float t = 0; t < time; t += Clock::frameTime() / time) {
        object->setLocalPosition(scaled({camShakeX.evaluate(t), camShakeY.evaluate(t), camShakeZ.evaluate(t)}, reach));
        co_await nextFrame();
    }
    object->setLocalPosition(Vec3::zero);
}

void shakeMainCamera(float strength) {
    const Ref<Camera> camera = Camera::main();
    if (const auto shaker = camera ? camera->object->get<CamShake>() : nullptr) shaker->Shake(strength);
}

} // namespace game
