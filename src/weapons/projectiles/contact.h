#pragma once

// What the kinds of projectile that stick do alike when they touch something.

#include "weapons/firing/projectile_system.h"

namespace game {

class ragdollActivator;

/// The start of every contact of a kind: false when the touch does not count. Otherwise its impact sound plays on
/// the projectile, it is used up, and the touched object is the one to damage.
bool beginContact(projectileSystem& projectile, Ref<Collider> collider);

/// The ragdoll of a character whose own body was touched, or none.
Ref<ragdollActivator> touchedRagdoll(Ref<SceneObject> touched);
/// The bone of the ragdoll nearest to `point`; the first of equals.
Ref<Transform> nearestBone(const ragdollActivator& ragdoll, Vec3 point);
/// Lets a projectile that was stopped fly on as it came, ready to hit again.
void flyOn(projectileSystem& projectile, Vec3 velocity);
/// Sticks into the character or vehicle of a part that was touched, or into the touched object; or stays put.
void stickToOwnerOf(projectileSystem& projectile, Ref<SceneObject> touched);
/// Kills or hurts the touched object, and pushes its body, as the shot record says.
void hurtAndPush(projectileSystem& projectile, Ref<SceneObject> touched);

} // namespace game
