/*
 * Hides a body part by shrinking it to nothing, after starting slow motion if that is wanted and a
 * timeBullet exists.
 */
#include "damage/hazards/head_explode_example.h"

#include "weapons/time_bullet.h"

namespace game {

COMPONENT(headExplodeExample, FIELDS(useTimeBullet, (timeBulletDuration, "s", 0), timeScale, headTransform),
          METHODS(explode, explodeBodyPart));

void headExplodeExample::explode() {
    logInfo("function to explode head here");
    const auto slowMotion = findComponent<timeBullet>();
    if (useTimeBullet && slowMotion) slowMotion->activateTimeBulletXSeconds(timeBulletDuration, timeScale);
    explodeBodyPart(headTransform);
}

void headExplodeExample::explodeBodyPart(Ref<Transform> objectToExplode) {
    // Anything parented to the part shrinks with it, since children inherit the scale.
    if (objectToExplode) objectToExplode->setLocalScale(Vec3::zero);
}

} // namespace game
