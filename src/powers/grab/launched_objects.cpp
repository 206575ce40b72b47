#include "powers/grab/launched_objects.h"

#include "damage/health/character_damage_receiver.h"
#include "damage/router/apply_damage.h"
#include "platform/physics/physics.h"
#include "vehicles/core/vehicle_damage_receiver.h"

namespace game {

COMPONENT(launchedObjects, STATE((timer, "s", 0), currentPlayer, currentPlayerCollider, mainCollider),
          METHODS(setCurrentPlayer, activateCollision));

namespace {
constexpr float graceAfterHarmlessContact = 1; // s
} // namespace

void launchedObjects::setCurrentPlayerAndCollider(Ref<SceneObject> player, Ref<Collider> playerCollider) {
    currentPlayer = player;
    currentPlayerCollider = playerCollider;
}

void launchedObjects::onFrame() {
    if (timer <= 0) return;
    timer -= Clock::frameTime();
    if (timer < 0) activateCollision();
}

// Contacts are between solid colliders only, so a trigger volume never comes here.
void launchedObjects::onContactEnter(const Contact& contact) {
    const Ref<SceneObject> other = contact.object;
    const Ref<vehicleDamageReceiver> vehiclePart = other->get<vehicleDamageReceiver>();
    if (!vehiclePart && !other->get<characterDamageReceiver>()) {
        timer = graceAfterHarmlessContact;
        return;
    }
    const float amount = impactAmount(contact);
    applyDamage::checkHealth(object, other, amount, -object->forward(), object->position(), currentPlayer, false, true);
    if (vehiclePart && vehiclePart->vehicle) pushVehicle(vehiclePart->vehicle, contact, amount);
    activateCollision();
}

/// The object's own speed, or the speed at which the other met it when the object lay still.
float launchedObjects::impactAmount(const Contact& contact) const {
    const Ref<RigidBody> body = object->get<RigidBody>();
    const float speed = body ? body->velocity().length() : 0;
    return speed != 0 ? speed : contact.relativeVelocity.length();
}

/// Away from the object, as hard as the impact, whatever the vehicle weighs.
void launchedObjects::pushVehicle(Ref<SceneObject> vehicle, const Contact& contact, float amount) const {
    const Ref<RigidBody> body = vehicle->get<RigidBody>();
    if (!body || contact.points.empty()) return;
    const Vec3 away = (contact.points[0].point - object->position()).normalized();
    body->addForce(away * amount * body->mass(), ForceMode::impulse);
}

void launchedObjects::activateCollision() {
    if (currentPlayerCollider) {
        mainCollider = object->get<Collider>();
        if (mainCollider) mainCollider->ignore(currentPlayerCollider, false);
    }
    destroy(RefBase(this));
}

} // namespace game
