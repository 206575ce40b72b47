/*
 * Changes the gravity of what enters or leaves a trigger, as typeOfTrigger allows.
 * checkTriggerType sorts the visitor into character, vehicle or plain body, and each kind has its
 * own method that either restores regular gravity or applies the direction from
 * getGravityDirection. Bodies get an artificialObjectGravity, which this zone lists so that
 * reverseGravityDirection can reach them later. A character or vehicle is handed the change
 * through its own gravity component instead.
 */
#include "movement/gravity/zones/set_gravity.h"

#include "foundation/krv_utils.h"
#include "foundation/modes/player_states_manager.h"
#include "foundation/motor/player_controller.h"
#include "movement/gravity/character/gravity_system.h"
#include "movement/gravity/surfaces.h"
#include "movement/gravity/zones/artificial_object_gravity.h"
#include "platform/animation/clip_player.h"
#include "platform/physics/physics.h"
#include "powers/grab/grabbed_object_state.h"
#include "vehicles/gravity/vehicle_gravity_control.h"

namespace game {

ENUM(setGravity::triggerType, enter, exit, both);

COMPONENT(setGravity,
          FIELDS(useWithPlayer, useWithNPC, useWithVehicles, useWithAnyRigidbody, checkOnlyForArtificialGravitySystem,
                 typeOfTrigger, setRegularGravity, useCustomGravityDirection, customGravityDirection, useCenterPoint,
                 centerPoint, useCenterPointList, centerPointList, useCenterIfPointListTooClose, setGravityMode,
                 changeGravityDirectionActive, rotateToSurfaceSmoothly, setCircumnavigateSurfaceState,
                 circumnavigateSurfaceState, preservePlayerVelocity, storeSetGravityManager, setTargetParent,
                 targetParent, useCenterPointForRigidbodies, useCenterPointListForRigidbodies,
                 useInverseDirectionToCenterPoint, setRigidbodiesParent, useAnimation, animationName),
          STATE(artificialObjectGravityList), METHODS(reverseGravityDirection));

void setGravity::onStart() {
    mainAnimation = object->get<ClipPlayer>();
    // Without a centre of its own the zone pulls toward itself.
    if (!centerPoint) centerPoint = object;
}

void setGravity::onFrame() {
    if (useAnimation && mainAnimation) mainAnimation->play(animationName);
}

void setGravity::onTriggerEnter(Ref<Collider> other) {
    if (typeOfTrigger != triggerType::exit) checkTriggerType(other, true);
}

void setGravity::onTriggerExit(Ref<Collider> other) {
    if (typeOfTrigger != triggerType::enter) checkTriggerType(other, false);
}

// A custom direction comes first and is returned as given, without normalizing; then the zone's
// up; then the way to a centre.
Vec3 setGravity::getGravityDirection(Vec3 objectPosition) const {
    if (useCustomGravityDirection) return customGravityDirection;
    if (!useCenterPoint) return object->up();
    Vec3 point = centerPoint->position();
    if (useCenterPointList) {
        const Ref<Transform> nearest = nearestPoint(centerPointList, objectPosition);
        const bool tooClose =
            nearest && distance(nearest->position(), objectPosition) < distance(point, objectPosition);
        // With the centre 10 away and the nearest point 4 away, the point is used unless
        // useCenterIfPointListTooClose is set, which keeps the centre. With the point 12 away it
        // is used in either case. An empty list gives the zone's own position.
        if (!(useCenterIfPointListTooClose && tooClose)) point = (nearest ? nearest : object)->position();
    }
    return (point - objectPosition).normalized();
}

void setGravity::reverseGravityDirection() {
    useInverseDirectionToCenterPoint = !useInverseDirectionToCenterPoint;
    // Entries can be empty, because a component may be destroyed by a room or by itself without
    // the zone being told.
    for (const Ref<artificialObjectGravity>& gravity : artificialObjectGravityList)
        if (gravity) gravity->setUseInverseDirectionToCenterPointState(useInverseDirectionToCenterPoint);
}

// isEnter matters only to characters; for vehicles and bodies typeOfTrigger alone decides when
// they are changed.
void setGravity::checkTriggerType(Ref<Collider> other, bool isEnter) {
    const Ref<SceneObject> visitor = objectToChangeGravity = other->object;
    if (takesAsCharacter(visitor)) return applyToCharacter(visitor, isEnter);
    if (!visitor->get<RigidBody>()) return;

    const Ref<grabbedObjectState> held = visitor->get<grabbedObjectState>();
    // A held object is dropped first, so its holder no longer has it when the gravity changes.
    if (held && held->getCurrentHolder()) KRV_Utils::dropObject(held->getCurrentHolder(), visitor);
    const Ref<vehicleGravityControl> vehicle = visitor->get<vehicleGravityControl>();
    // With useWithVehicles off, a vehicle can still be taken as a plain body.
    if (vehicle && useWithVehicles)
        applyToVehicle(vehicle);
    else if (useWithAnyRigidbody || checkOnlyForArtificialGravitySystem)
        applyToBody(visitor);
}

bool setGravity::takesAsCharacter(Ref<SceneObject> candidate) const {
    // A player or NPC whose flag is off is not turned away here; it goes on to the body tests.
    return (useWithPlayer && candidate->hasTag("Player")) ||
           (useWithNPC && (candidate->hasTag("friend") || candidate->hasTag("enemy")));
}

void setGravity::applyToCharacter(Ref<SceneObject> character, bool isEnter) {
    const Ref<playerController> motor = character->get<playerController>();
    // Driving, jet pack and fly mode leave the character's gravity untouched.
    if (motor && (motor->driving || motor->jetPackEquiped || motor->flyModeActive)) return;
    const Ref<gravitySystem> gravity = character->get<gravitySystem>();
    if (!gravity || gravity->getCurrentSetGravityManager().get() == this) return;

    if (storeSetGravityManager) gravity->setCurrentSetGravityManager(isEnter ? this : nullptr);
    if (setCircumnavigateSurfaceState) gravity->setCircumnavigateSurfaceState(circumnavigateSurfaceState);
    // Without this flag the zone changes only the stored settings above, not the gravity.
    if (!setGravityMode) return;
    if (setRegularGravity)
        gravity->deactivateGravityPower();
    else
        redirectCharacter(gravity);
}

void setGravity::redirectCharacter(Ref<gravitySystem> gravity) {
    const Vec3 direction = getGravityDirection(gravity->object->position());
    if (changeGravityDirectionActive) {
        // The direction is the way to fall and the normal points the other way: falling along (0,
        // -1, 0) means a normal of (0, 1, 0). A character that already has this normal is not
        // turned again.
        if (-direction != gravity->getCurrentNormal())
            gravity->changeGravityDirectionDirectly(-direction, preservePlayerVelocity);
        if (setTargetParent) gravity->addParent(targetParent);
        return;
    }
    if (const Ref<playerStatesManager> states = gravity->object->get<playerStatesManager>())
        states->checkPlayerStates(true, true, true, true, true, false, true, true);
    if (rotateToSurfaceSmoothly)
        gravity->changeOnTrigger(direction, object->right());
    else
        gravity->setNormal(direction);
}

void setGravity::applyToVehicle(Ref<vehicleGravityControl> vehicle) {
    if (!vehicle->gravityControlEnabled) return;
    // Regular gravity needs no direction; otherwise it is measured from the vehicle's position at
    // this moment.
    if (setRegularGravity)
        vehicle->deactivateGravityPower();
    else
        vehicle->activateGravityPower(getGravityDirection(vehicle->object->position()), object->right());
}

void setGravity::applyToBody(Ref<SceneObject> body) {
    const bool prepared = body->get<objectToUseArtificialGravitySystem>() || body->get<artificialObjectGravity>();
    // This restriction holds even if useWithAnyRigidbody is set. A body that already has the
    // component counts as prepared.
    if (checkOnlyForArtificialGravitySystem && !prepared) return;
    const Ref<artificialObjectGravity> gravity = body->getOrAdd<artificialObjectGravity>();
    if (setRegularGravity) {
        // Has to come before removeGravity, which destroys the component that the list refers to.
        artificialObjectGravityList.remove(gravity);
        gravity->removeGravity();
        if (setRigidbodiesParent) body->setParent(nullptr);
        return;
    }
    // A body can come in again while still listed, so the test keeps it from being listed twice.
    if (!artificialObjectGravityList.contains(gravity)) artificialObjectGravityList.add(gravity);
    if (useCenterPointForRigidbodies && centerPoint) gravity->setUseCenterPointActiveState(true, centerPoint);
    if (useCenterPointListForRigidbodies) gravity->setUseCenterPointListForRigidbodiesState(true, centerPointList);
    gravity->setUseInverseDirectionToCenterPointState(useInverseDirectionToCenterPoint);
    // Measured once, here. Without an active centre point the body keeps this direction as it
    // moves; with one, the component works out its own in each step.
    gravity->setCurrentGravity(getGravityDirection(body->position()));
    // Without setRigidbodiesParent the body is detached from whatever parent it had.
    body->setParent(setRigidbodiesParent ? targetParent : nullptr);
}

} // namespace game
