/*
 * Ends its object's life by countdown or on being disabled, both through destroy.
 */
#include "devices/effects/destroy_scene_object.h"

namespace game {

COMPONENT(destroySceneObject, FIELDS((timer, "s", 0), destroyObjectAtStart),
          METHODS(setTimer, destroyObjectInTime, stopDestroyObjectRoutine, destroy));

void destroySceneObject::onStart() {
    if (destroyObjectAtStart) destroyObjectInTime();
}

// With a timer of 0, disabling leaves the object in place.
void destroySceneObject::onDisable() {
    if (timer > 0) destroy();
}

Sequence destroySceneObject::countDown() {
    co_await seconds(timer);
    destroy();
}

} // namespace game
