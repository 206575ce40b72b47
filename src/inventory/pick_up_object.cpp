/*
 * Remembers on creation the first sphere collider on the object itself that is a trigger, and
 * switches it back on when asked; without such a collider, both steps do nothing.
 */
#include "inventory/pick_up_object.h"

#include "platform/physics/collider.h"

namespace game {

COMPONENT(pickUpObject, FIELDS((amount, "", 0)), STATE(mainSphereCollider), METHODS(activateObjectTrigger));

void pickUpObject::onCreate() {
    for (const Ref<SphereCollider>& sphere : object->getAll<SphereCollider>())
        if (sphere->isTrigger()) {
            mainSphereCollider = sphere;
            break;
        }
}

void pickUpObject::activateObjectTrigger() {
    if (mainSphereCollider && !mainSphereCollider->isEnabled()) mainSphereCollider->setEnabled(true);
}

} // namespace game
