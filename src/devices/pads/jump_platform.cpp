#include "devices/pads/jump_platform.h"

#include "damage/router/apply_damage.h"
#include "devices/parent_assigned_system.h"
#include "foundation/krv_utils.h"
#include "foundation/modes/player_states_manager.h"
#include "foundation/motor/player_controller.h"
#include "platform/animation/clip_player.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "powers/grab/grabbed_object_state.h"
#include "vehicles/core/vehicle_hud_manager.h"

namespace game {

COMPONENT(jumpPlatform,
          FIELDS(platformEnabled, jumpForce, platformAnimation, useWithPlayer, useWithNPC, useWithVehicles,
                 useWithAnyRigidbody, useKeyToJumpWithPlayer, useKeyToJumpWithVehicles, useParableLaunch,
                 targetPosition),
          STATE(objectToImpulse, objectToImpulseList, playerControllerManager, currentVehicleHUDManager,
                currentRigidbody, currentGrabbedObject, currentParentAssignedSystem, mainAnimation),
          METHODS(setPlatformEnabledState));

namespace {

/// Metres of straight-line distance that an arc flies in a second.
constexpr float arcMetresPerSecond = 20;

} // namespace

void jumpPlatform::onStart() { mainAnimation = object->get<ClipPlayer>(); }

void jumpPlatform::onFrame() {
    if (platformEnabled && mainAnimation) mainAnimation->play(platformAnimation);
}

/// Flight time is the distance over 20 m/s; the rise along the pad's up makes up for the fall of that time.
Vec3 jumpPlatform::getParableSpeed(Vec3 origin, Vec3 target) const {
    const Vec3 up = object->up();
    const Vec3 gap = target - origin;
    const float height = dot(gap, up);
    const Vec3 horizontal = gap - up * height;
    const float flightTime = gap.length() / arcMetresPerSecond;
    if (flightTime <= 0) return {};
    const Vec3 across = projectOnPlane(horizontal.normalized() * (horizontal.length() / flightTime), up);
    const float rise = height / flightTime + flightTime * Physics::gravity().length() * 0.5f;
    return across + up * rise;
}

Vec3 jumpPlatform::arcVelocityTo(Vec3 origin) const {
    return getParableSpeed(origin, targetPosition->position()) * jumpForce;
}

void jumpPlatform::onTriggerEnter(Ref<Collider> other) {
    if (!platformEnabled) return;
    if (servesCharacter(*other->object)) return launchCharacter(other->object);
    const Ref<SceneObject> launched = bodyToLaunch(other);
    // A limb of a character that the pad serves leaves the launch to the character's own collider: listed or thrown
    // from here, the character would fly as a bare body, or again each time a limb passes the edge.
    if (!launched || servesCharacter(*launched) || objectToImpulseList.contains(launched)) return;
    objectToImpulseList.add(launched);
    objectToImpulse = launched;
    currentGrabbedObject = launched->get<grabbedObjectState>();
    if (currentGrabbedObject && currentGrabbedObject->getCurrentHolder())
        KRV_Utils::dropObject(currentGrabbedObject->getCurrentHolder(), launched);
    currentVehicleHUDManager = launched->get<vehicleHUDManager>();
    if (launched->hasTag("vehicle") && currentVehicleHUDManager && useWithVehicles)
        launchVehicle(launched);
    else if (useWithAnyRigidbody)
        launchBody(launched);
}

bool jumpPlatform::servesCharacter(const SceneObject& candidate) const {
    if (candidate.hasTag("Player")) return useWithPlayer;
    return useWithNPC && (candidate.hasTag("friend") || candidate.hasTag("enemy"));
}

/// A driver is listed but stays put. Launched in the third person, the character first puts away what it holds.
void jumpPlatform::launchCharacter(Ref<SceneObject> character) {
    if (objectToImpulseList.contains(character)) return;
    objectToImpulseList.add(character);
    objectToImpulse = character;
    playerControllerManager = character->get<playerController>();
    if (!playerControllerManager || playerControllerManager->driving) return;
    if (useKeyToJumpWithPlayer) {
        playerControllerManager->useJumpPlatformWithKeyButton(true, jumpForce);
        return;
    }
    if (!playerControllerManager->isPlayerOnFirstPerson())
        if (const auto states = character->get<playerStatesManager>()) states->checkPlayerStates();
    if (useParableLaunch)
        playerControllerManager->useJumpPlatform(arcVelocityTo(character->position()), ForceMode::velocityChange);
    else
        playerControllerManager->useJumpPlatform(object->up() * jumpForce, ForceMode::impulse);
}

/// The collider's own body, the parent that a moving part names, or the character or vehicle that owns it.
Ref<SceneObject> jumpPlatform::bodyToLaunch(Ref<Collider> other) {
    const Ref<SceneObject> hit = other->object;
    currentRigidbody = hit->get<RigidBody>();
    if (currentRigidbody) return hit;
    currentParentAssignedSystem = hit->get<parentAssignedSystem>();
    if (currentParentAssignedSystem) {
        const auto parent = currentParentAssignedSystem->getAssignedParent();
        currentRigidbody = parent ? parent->get<RigidBody>() : nullptr;
        if (parent) return parent;
    }
    const auto owner = applyDamage::getCharacterOrVehicle(hit);
    currentRigidbody = owner ? owner->get<RigidBody>() : nullptr;
    return owner;
}

void jumpPlatform::launchVehicle(Ref<SceneObject> vehicle) {
    if (useKeyToJumpWithVehicles)
        currentVehicleHUDManager->useJumpPlatformWithKeyButton(true, jumpForce);
    else if (useParableLaunch)
        currentVehicleHUDManager->useJumpPlatformParable(arcVelocityTo(vehicle->position()));
    else
        currentVehicleHUDManager->useJumpPlatform(object->up() * jumpForce);
}

/// An object without a body of its own is not launched.
void jumpPlatform::launchBody(Ref<SceneObject> body) {
    if (!currentRigidbody) return;
    if (useParableLaunch) {
        currentRigidbody->setVelocity({});
        currentRigidbody->addForce(arcVelocityTo(body->position()), ForceMode::velocityChange);
    } else {
        currentRigidbody->addForce(object->up() * jumpForce * 0.5f * currentRigidbody->mass(), ForceMode::impulse);
    }
}

/// Whichever collider leaves, the stay of the object launched last ends.
void jumpPlatform::onTriggerExit(Ref<Collider>) { endStay(); }

void jumpPlatform::endStay() {
    const Ref<SceneObject> leaving = objectToImpulse;
    objectToImpulse = nullptr;
    if (!leaving || !objectToImpulseList.contains(leaving)) return;
    if (leaving->hasTag("Player") && useKeyToJumpWithPlayer)
        if (const auto controller = leaving->get<playerController>())
            controller->useJumpPlatformWithKeyButton(false, jumpForce);
    if (leaving->hasTag("vehicle") && useKeyToJumpWithVehicles)
        if (const auto vehicle = leaving->get<vehicleHUDManager>()) vehicle->useJumpPlatformWithKeyButton(false, jumpForce);
    objectToImpulseList.remove(leaving);
}

} // namespace game
