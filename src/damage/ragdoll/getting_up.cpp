/*
 * Brings a fallen or dead character back to its feet and gives control back. From a ragdoll,
 * `setTransitionToAnimation` stores the pose, `onLateFrame` blends it into the get-up clip, and
 * `setPlayerToRegularState` puts object and body together again. A keyframed death has no such
 * pose and goes straight to the clip. `lastTimeStateEnabled` then starts the wait after which
 * `checkGetUpComplete` lets the player move, though first person may skip that wait. `quickGetUp`
 * does without the clip, for a player about to be moved elsewhere.
 */
#include "camera/rig/player_camera.h"
#include "damage/health/health.h"
#include "damage/ragdoll/ragdoll_activator.h"
#include "damage/ragdoll/upright.h"
#include "foundation/motor/player_controller.h"
#include "inventory/checkpoints/checkpoint_system.h"
#include "inventory/stations/save_game_system.h"
#include "platform/animation/animator.h"
#include "platform/physics/physics.h"
#include "powers/controller/other_powers.h"
#include "weapons/manager/player_weapons_manager.h"

namespace game {

namespace {

constexpr float getUpFlagSeconds = 0.5f;
constexpr float restBeforeRevival = 0.3f; ///< Seconds.

/// Makes it report anew whatever it touches.
void restartContacts(Ref<Collider> collider) {
    if (!collider) return;
    collider->setEnabled(false);
    collider->setEnabled(true);
}

/// `position`, or the solid ground from a metre above it to half a metre below: a ragdoll rarely lies quite flat.
Vec3 setOnGround(Vec3 position, LayerMask ground) {
    const RayHit hit = Physics::castRay(position + Vec3::up, Vec3::down, 1.5f, ground, Triggers::pass);
    return hit ? hit.point : position;
}

} // namespace

void ragdollActivator::setCheckGetUpPausedState(bool state) {
    checkGetUpPaused = state;
    // Lifting the pause starts the full wait again rather than what was left of it.
    if (!state) deadMenuTimer = timeToGetUp;
}

void ragdollActivator::setcheckToGetUpState() {
    if (!checkpointManager || usedByAI || !checkpointManager->thereIsLasCheckpoint()) return resurrectWhereFallen();
    using Choice = checkpointSystem::deathLoadCheckpoint;
    switch (checkpointManager->deathLoackCheckpointType) {
    case Choice::respawn:
        // Must come before the respawn: it places the object where the body lies, and done
        // afterwards it would pull the player back from the checkpoint.
        quickGetUp();
        checkpointManager->respawnPlayer(object);
        break;
    case Choice::reloadScene:
        // Without a checkpoint save to load, as after a refused one, the player gets up where it fell.
        if (!playerControllerManager->getPlayerManagersParentSceneObject()
                 ->get<saveGameSystem>()
                 ->reloadLastCheckpoint())
            resurrectWhereFallen();
        break;
    case Choice::none: getUp(); break;
    }
}

// Turns the dead into a fallen character with 0.3 s to wait, so that `checkFallenCharacter` gets
// it up in the usual way. As the state is no longer dead, `comeToLife` does not resurrect its
// health a second time.
void ragdollActivator::resurrectWhereFallen() {
    playerState = healthState::fallen;
    deadMenuTimer = restBeforeRevival;
    if (healthManager) healthManager->resurrect();
}

void ragdollActivator::getUp() {
    comeToLife();
    if (mainCollider) mainCollider->setTrigger(false);
    // The ragdoll has to be undone if it is still in charge, or if the death was not keyframed and
    // the view is third person. Otherwise the animator has had the body all along, and the clip
    // can start directly.
    if (currentState != ragdollState::animated || (typeOfDeath != deathType::keyframed && !isFirstPerson())) {
        enableOrDisableRagdoll(false);
    } else {
        mainAnimator->setBool(getUpFromBackName, true);
        if (isFirstPerson()) {
            // First person gets control at once. `enableBehaviour` is not set on this path, so the
            // clip's flags are cleared by a timed call.
            enableComponentsFromGettingUp(true);
            callAfter(getUpFlagSeconds, &ragdollActivator::clearGetUpFlags);
        } else {
            enableBehaviour = true;
            lastTimeStateEnabled = Clock::now();
        }
    }
    finishRevival();
}

void ragdollActivator::quickGetUp() {
    comeToLife();
    setPlayerToRegularState();
    currentState = ragdollState::animated;
    if (dropCamera) {
        // A drop still running would go on moving the camera after it is put back.
        dropOrPickCameraMovement.stop();
        mainCameraTransform->setParent(cameraManager->pivotCameraTransform);
        mainCameraTransform->setLocalPose(originalFirtPersonPivotPosition, Quat::identity);
        dropCamera = false;
    }
    setKinematic(true);
    mainAnimator->setEnabled(true);
    // The ragdoll may have carried the hips away from their place in the body.
    rootMotion->setLocalPosition(Vec3::zero);
    enableMotor();
    setSystemsDead(false);
    canMove = true;
    finishRevival();
    // A later `checkGetUpComplete` then finds no weapons to draw.
    carryinWeaponsPreviously = false;
}

void ragdollActivator::comeToLife() {
    // Reads the old state, so it has to precede the line that makes it alive.
    if (playerState == healthState::dead && healthManager) healthManager->resurrect();
    playerState = healthState::alive;
    onGround = false;
    mainAnimator->setBool(deathName, false);
    setLimbTriggersEnabled(true);
}

void ragdollActivator::finishRevival() {
    // The next fall must not inherit the direction of this push.
    damageDirection = Vec3::zero;
    resetLastTimeMoved();
    if (weaponsManager) weaponsManager->setDeadState(false);
}

void ragdollActivator::resetLastTimeMoved() {
    if (playerControllerManager) playerControllerManager->setLastTimeMoved();
    if (cameraManager) cameraManager->setLastTimeMoved();
    if (powersManager) powersManager->setLastTimeFired();
    if (weaponsManager) weaponsManager->setLastTimeFired();
}

// Ends the physics and records where it left each part, in world space. This has to happen in the
// same call that turns the animator on, before the animator poses the bones and the ragdoll's pose
// is lost.
void ragdollActivator::setTransitionToAnimation() {
    setKinematic(true);
    ragdollingEndTime = Clock::now();
    mainAnimator->setEnabled(true);
    currentState = ragdollState::blendToAnim;
    for (bodyPart& part : bodyParts) {
        if (!part.transform) continue;
        part.storedPosition = part.transform->position();
        part.storedRotation = part.transform->rotation();
    }
    ragdolledFeetPosition = feetPosition();
    ragdolledHeadPosition = headTransform->position();
    ragdolledHipPosition = rootMotion->position();
    // On our skeleton it is the hips' forward that points out of the belly.
    const bool onBack = rootMotion->forward().y > 0;
    mainAnimator->setBool(getUpFromBackName, onBack);
    mainAnimator->setBool(getUpFromBellyName, !onBack);
}

// The point midway between the feet. Ragdoll and clip are both measured by it, so their headings
// can be compared.
Vec3 ragdollActivator::feetPosition() const {
    return (leftFootTransform->position() + rightFootTransform->position()) / 2;
}

// Works late in the frame, on top of the pose the animator has just set. The weight stays at 1
// through the transition and then falls to 0: with a transition of 0.1 s and a blend of 0.5 s,
// 0.35 s after the ragdoll ended gives 0.25 / 0.5, a weight of one half.
void ragdollActivator::onLateFrame() {
    if (currentState != ragdollState::blendToAnim) return;
    const float blendedSeconds = Clock::now() - ragdollingEndTime - keyframedToGetUpTransitionTime;
    // Done before the bones are blended, because moving the body carries them along; the loop then
    // puts them back at their stored pose.
    if (blendedSeconds <= 0) alignBodyWithRagdoll();

    const float ragdollWeight = 1 - clamp01(blendedSeconds / ragdollToKeyframedBlendTime);
    for (const bodyPart& part : bodyParts) {
        const Ref<Transform> bone = part.transform;
        // The body itself was placed by `alignBodyWithRagdoll`, and blending it would undo that.
        if (!bone || bone == characterBody) continue;
        // Only the hips change place. The other bones just turn, so that limbs keep their length.
        if (bone == rootMotion) bone->setPosition(lerp(bone->position(), part.storedPosition, ragdollWeight));
        bone->setRotation(slerp(bone->rotation(), part.storedRotation, ragdollWeight));
    }
    // The clamp makes this exactly zero once the blend time has passed.
    if (ragdollWeight == 0) {
        setPlayerToRegularState();
        currentState = ragdollState::animated;
    }
}

/// Lays the first pose of the get-up clip where the ragdoll lay, with the head the same way.
void ragdollActivator::alignBodyWithRagdoll() {
    const Vec3 animatedHeading = (headTransform->position() - feetPosition()).withY(0);
    const Vec3 ragdollHeading = (ragdolledHeadPosition - ragdolledFeetPosition).withY(0);
    // A clip lying north and a ragdoll lying east need a quarter turn. Height is left out, so that
    // a slope does not tilt the body.
    characterBody->turnAbout(Vec3::up, signedAngle(animatedHeading, ragdollHeading, Vec3::up));
    // Worked out after the turn, which swings the hips about. With the body at x = 4, its hips at
    // 5 and the ragdoll's at 7, the body goes to 6.
    const Vec3 place = characterBody->position() + ragdolledHipPosition - rootMotion->position();
    characterBody->setPosition(setOnGround(place, layer));
}

void ragdollActivator::setPlayerToRegularState() {
    // The object comes to where the body ended up, and only then is the body hung below it again.
    object->setPose(characterBody->position(), upright(characterBody->rotation()));
    // With its collider off, the character has been falling all this time.
    if (mainRigidbody) mainRigidbody->setVelocity(Vec3::zero);
    characterBody->setParent(playerCOM);
    characterBody->setSiblingIndex(0);
    restartContacts(mainCollider);
    enableBehaviour = true;
    setCameraDead(false);
    // The wait in `checkGetUpComplete` counts from here.
    lastTimeStateEnabled = Clock::now();
}

void ragdollActivator::clearGetUpFlags() {
    mainAnimator->setBool(getUpFromBackName, false);
    mainAnimator->setBool(getUpFromBellyName, false);
}

void ragdollActivator::checkGetUpComplete() {
    const float elapsed = Clock::now() - lastTimeStateEnabled;
    // With a delay of 2 s the flags go at 0.5 s and control returns at 2 s. A delay of 0.3 s
    // clears them at 0.3 s, so they never outlast the get-up.
    if (elapsed >= std::min(getUpFlagSeconds, getUpDelay)) clearGetUpFlags();
    if (elapsed < getUpDelay) return;

    enableBehaviour = false;
    canMove = true;
    // A purely keyframed death has no ragdoll to take leave of, so the exit event is skipped.
    if (typeOfDeath == deathType::keyframed && !previouslyRagdolled) {
        enableComponentsFromGettingUp(false);
        return;
    }
    setSystemsDead(false);
    previouslyRagdolled = false;
    eventOnExitRagdoll();
    const bool overridden = playerControllerManager && playerControllerManager->isCharacterControlOverrideActive();
    if (healthManager && !overridden) healthManager->setSliderVisibleState(true);
    // In first person the weapons come out at the end of `pickCameraUp` instead.
    if (cameraManager && !isFirstPerson()) checkDrawWeaponsWhenResurrect();
    // After a death in the air in first person, the camera lies on the ground too.
    if (std::exchange(dropCamera, false)) dropOrPickCamera(false);
}

// Called with true straight from `getUp`, where the camera, the contacts and the right to move
// must be restored here. With false, `checkGetUpComplete` has already set `canMove`.
void ragdollActivator::enableComponentsFromGettingUp(bool firstPerson) {
    enableMotor();
    setCameraDead(false);
    setSystemsDead(false);
    if (!firstPerson) return;
    if (std::exchange(dropCamera, false)) dropOrPickCamera(false);
    restartContacts(mainCollider);
    canMove = true;
}

void ragdollActivator::checkDrawWeaponsWhenResurrect() {
    if (!carryinWeaponsPreviously || !weaponsManager) return;
    if (!weaponsManager->isDrawWeaponWhenResurrectActive() || !weaponsManager->checkIfWeaponsAvailable()) return;
    weaponsManager->setWeaponsModeActive(true);
    // Forgotten only once the weapons are out, so that a second call does not draw them again.
    carryinWeaponsPreviously = false;
}

} // namespace game
