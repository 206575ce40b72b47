#include "devices/mechanisms/pressure_plate.h"

#include "common/wired_events.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"

namespace game {

COMPONENT(pressurePlate, FIELDS(plate, finalPosition, (minDistance, "m", 0), unlockFunctionCall, lockFunctionCall),
          STATE(objects, usingPlate, activeFunctionCalled, colliders), METHODS(checkRoutine));

namespace {

/// Seconds that the height is still watched after the zone empties, so that a plate that rises meanwhile locks.
constexpr float watchAfterEmpty = 1;

} // namespace

/// The plate does not collide with the rest of its own device, the zone and the frame included.
void pressurePlate::onStart() {
    const auto plateCollider = plate->get<Collider>();
    for (const Ref<Collider>& collider : object->getAllInChildren<Collider>()) {
        colliders.add(collider->object);
        if (collider->object != plate && plateCollider) plateCollider->ignore(collider);
    }
}

/// Bodies weigh; the player does not.
bool pressurePlate::weighs(Ref<Collider> other) const {
    return other->object->get<RigidBody>() && other->object->tag() != "Player";
}

void pressurePlate::onTriggerEnter(Ref<Collider> other) {
    if (!weighs(other)) return;
    checkRoutine(true);
    if (other->object != plate) objects.addOnce(other->object);
}

void pressurePlate::onTriggerExit(Ref<Collider> other) {
    if (!weighs(other)) return;
    objects.remove(other->object);
    objects.removeWhere([](const Ref<SceneObject>& entry) { return !entry; });
    if (objects.size() == 0) checkRoutine(false);
}

void pressurePlate::checkRoutine(bool state) { restart(setPlateState, watchFor(state)); }

Sequence pressurePlate::watchFor(bool state) {
    if (!state) co_await seconds(watchAfterEmpty);
    usingPlate = state;
}

/// The unlock and lock lists run only on a change, so a plate that stays down unlocks once.
void pressurePlate::onFrame() {
    if (!usingPlate) return;
    const bool pressed = isPressed();
    if (pressed == activeFunctionCalled) return;
    activeFunctionCalled = pressed;
    raiseIfWired(pressed ? unlockFunctionCall : lockFunctionCall);
}

/// Down when the plate is within `minDistance` of the pressed height, or below it. The heights are compared as they
/// are, with their signs: a plate at 1 over a pressed height of -1 is 2 m up, not pressed.
bool pressurePlate::isPressed() const {
    const float height = plate->position().y;
    const float pressedHeight = finalPosition->position().y;
    return std::abs(height - pressedHeight) < minDistance || height < pressedHeight;
}

} // namespace game
