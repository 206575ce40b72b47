#include "weapons/projectiles/nano_blade.h"

#include "damage/ragdoll/ragdoll_activator.h"
#include "damage/router/apply_damage.h"
#include "platform/physics/physics.h"
#include "weapons/projectiles/contact.h"

namespace game {

COMPONENT(nanoBlade, BASE(projectileSystem), METHODS(checkObjectDetected));

void nanoBlade::checkObjectDetected(Ref<Collider> collider) {
    if (!beginContact(*this, collider)) return;
    const Vec3 velocity = mainRigidbody->velocity();
    mainRigidbody->setKinematic(true);
    const Ref<SceneObject> touched = objectToDamage;
    if (const Ref<ragdollActivator> ragdoll = touchedRagdoll(touched)) {
        // A body that is already dead is passed through, so that the blade can still find a living one.
        if (applyDamage::checkIfDead(touched)) return flyOn(*this, velocity);
        object->setParent(nearestBone(*ragdoll, object->position()));
    } else {
        stickToOwnerOf(*this, touched);
    }
    checkProjectilesParent();
    hurtAndPush(*this, touched);
}

} // namespace game
