/*
 * Sets up the body's lists of bones and colliders, runs the character's state each frame, and
 * holds the small queries and switches that dying and getting up share. onCreate gathers the
 * ignored objects, and onStart then finds the model's parent, gives the bones to the animator and
 * records them. From there onFrame chooses its work by playerState and currentState. Most of the
 * other components are optional, so the helpers test each one before telling it anything.
 */
#include "damage/ragdoll/ragdoll_activator.h"

#include "camera/rig/player_camera.h"
#include "damage/combat/close_combat_system.h"
#include "foundation/feedback/foot_step_manager.h"
#include "foundation/motor/player_controller.h"
#include "inventory/checkpoints/checkpoint_system.h"
#include "movement/gravity/character/gravity_system.h"
#include "movement/ik/ik_system.h"
#include "platform/animation/animator.h"
#include "platform/audio/sound_source.h"
#include "platform/physics/physics.h"
#include "powers/controller/other_powers.h"

namespace game {

ENUM(ragdollActivator::deathType, ragdoll, keyframed);
ENUM(ragdollActivator::healthState, alive, dead, fallen);
ENUM(ragdollActivator::ragdollState, animated, ragdolled, blendToAnim);

COMPONENT(ragdollActivator,
          FIELDS(mainAnimator, mainCollider, mainRigidbody, mainCameraTransform, healthManager, playerControllerManager,
                 playerInput, statesManager, cameraManager, weaponsManager, powersManager, gravityManager,
                 IKSystemManager, pauseManager, stepsManager, combatManager, canMove, usedByAI, eventOnEnterRagdoll,
                 eventOnExitRagdoll, characterBody, playerCOM, objectsToIgnore, tagForColliders, maxRagdollVelocity,
                 extraForceOnRagdoll, layer, typeOfDeath, deathName, (timeToShowMenu, "s", 0), useDeathSound,
                 deathSound, mainAudioSource, ragdollCanReceiveDamageOnImpact, (minTimeToReceiveDamageOnImpact, "s", 0),
                 minVelocityToReceiveDamageOnImpact, receiveDamageOnImpactMultiplier, minTimToReceiveImpactDamageAgain,
                 (timeToGetUp, "s", 0), maxVelocityToGetUp, (keyframedToGetUpTransitionTime, "s", 0),
                 (ragdollToKeyframedBlendTime, "s", 0), (getUpDelay, "s", 0), getUpFromBellyName, getUpFromBackName,
                 dropCamera),
          STATE(currentState, playerState, onGround, checkGetUpPaused, (deadMenuTimer, "s"), sedateActive),
          METHODS(setCharacterBody, ignoreCollisionWithBodyColliderList, enableOrDisableRagdoll, setKinematic,
                  deathDirection, die, damageToFall, pushCharacter, pushFullCharacter, stopSedateStateRoutine,
                  setCheckGetUpPausedState, checkLastCheckpoint, setcheckToGetUpState, getUp, quickGetUp,
                  checkDrawWeaponsWhenResurrect));

// Whole subtrees are listed here because findBodyParts compares single transforms; the list must
// be complete before that runs.
void ragdollActivator::onCreate() {
    for (const auto ignored : objectsToIgnore)
        if (ignored) objectsToIgnoreChildren.addAll(ignored->subtree());
}

void ragdollActivator::onStart() {
    // An assigned playerCOM has precedence over the one from the body IK.
    if (!playerCOM && IKSystemManager) playerCOM = IKSystemManager->getIKBodyCOM();
    // The body IK may lean the model itself, with no pivot above it.
    if (!playerCOM || playerCOM == characterBody) playerCOM = characterBody->parent();
    findBodyColliders(); // Anew: an authoring call may have listed those of an earlier model.
    // Must come before findBodyParts. For a player it puts the bones on the default layer, and
    // findBodyParts leaves out whatever is on the ignore-raycast layer.
    setKinematic(true);
    findBodyParts();
    checkpointManager = findComponent<checkpointSystem>();
}

void ragdollActivator::findBodyParts() {
    // The stored poses stay empty for now, as they describe where a ragdoll left the bones.
    for (const auto part : characterBody->subtree()) {
        if (part->layer() != ignoreRaycastLayer && !objectsToIgnoreChildren.contains(part))
            bodyParts.add({part->name(), part, {}, {}});
    }
    // The animator must have a hips bone: rootMotion is used without a test, here and whenever the
    // body goes loose. A hips bone without a rigid body is allowed for, and hipsRigidbody is then
    // null.
    rootMotion = mainAnimator->bone(HumanBone::Hips);
    headTransform = mainAnimator->bone(HumanBone::Head);
    leftFootTransform = mainAnimator->bone(HumanBone::LeftFoot);
    rightFootTransform = mainAnimator->bone(HumanBone::RightFoot);
    hipsRigidbody = rootMotion->get<RigidBody>();
    rigidbodyBodyParts = characterBody->getAllInChildren<RigidBody>();
    ragdollAdded = !rigidbodyBodyParts.empty();
}

// These are separate tests and not one chain, so a currentState changed by the health checks
// already counts for the later lines in the same frame.
void ragdollActivator::onFrame() {
    // A dead computer character is left out, as it has no death menu to wait for.
    if (playerState == healthState::dead && !usedByAI) checkDeadPlayer();
    if (playerState == healthState::fallen) checkFallenCharacter();
    if (currentState == ragdollState::ragdolled) followRagdoll();
    // Until the animated body stands where the ragdoll lay, the character stays where the hips were.
    if (currentState == ragdollState::blendToAnim) holdCharacterAt(ragdolledHipPosition);
    // enableBehaviour keeps an ordinary animated character from being checked for the end of a
    // get-up.
    if (currentState == ragdollState::animated && enableBehaviour) checkGetUpComplete();
}

bool ragdollActivator::isFirstPerson() const { return cameraManager && cameraManager->isFirstPersonActive(); }

bool ragdollActivator::hasGroundUnder(Vec3 position) const {
    // The ray starts one unit above the position, so that a point sunk slightly into the ground
    // still finds it. For a position at height 5 it runs from 6 down to 4.
    return bool(Physics::castRay(position + Vec3::up, Vec3::down, 2, layer));
}

bool ragdollActivator::areHipsAtRest() const {
    // Without a hips body the speed counts as 0. The comparison is strict, so a maxVelocityToGetUp
    // of 0 never lets the hips count as resting.
    return (hipsRigidbody ? hipsRigidbody->velocity().length() : 0) < maxVelocityToGetUp;
}

bool ragdollActivator::countDown() {
    // Off the ground the timer pauses but is not reset. With 2 seconds set, a body that rests for
    // 1.5, slides and comes to rest again needs only another 0.5.
    if (!onGround) return false;
    deadMenuTimer -= Clock::frameTime();
    return deadMenuTimer <= 0;
}

void ragdollActivator::setLimbTriggersEnabled(bool state) {
    if (combatManager) combatManager->enableOrDisableTriggers(state);
    if (stepsManager) stepsManager->enableOrDisableFootSteps(state);
}

void ragdollActivator::setSystemsDead(bool state) {
    // Kept as one step so that it can run at either end of the sequence below. The two calls take
    // opposite values: scripts off goes with dead on.
    const auto tellMotor = [&] {
        if (!playerControllerManager) return;
        playerControllerManager->changeScriptState(!state);
        playerControllerManager->setPlayerDeadState(state);
    };
    // The motor is the first to stop and the last to start.
    if (state) tellMotor();
    if (gravityManager) gravityManager->death(state);
    if (powersManager) powersManager->death(state);
    if (!state) tellMotor();
}

void ragdollActivator::enableMotor() {
    if (playerControllerManager) playerControllerManager->setEnabled(true);
}

// Tells the camera whether this is a ragdoll's death, going by typeOfDeath and not by
// currentState.
void ragdollActivator::setCameraDead(bool state) {
    if (cameraManager) cameraManager->death(state, typeOfDeath == deathType::ragdoll);
}

} // namespace game
