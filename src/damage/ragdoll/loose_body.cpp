/*
 * Hands a character's bones to physics, throws them, and keeps the character with them while they
 * lie loose. enableOrDisableRagdoll chooses a transition from currentState; setTransitionToRagdoll
 * frees the model and calls setKinematic(false), which launches the parts from the stored
 * damagePos, damageDirection and playerVelocity. Those three must therefore be set before the
 * release. Afterwards followRagdoll keeps the character at the hips, and setImpactReceivedInfo
 * turns hard knocks into damage.
 */
#include "camera/rig/player_camera.h"
#include "damage/health/health.h"
#include "damage/ragdoll/ragdoll_activator.h"
#include "damage/ragdoll/upright.h"
#include "platform/animation/animator.h"
#include "platform/physics/physics.h"

namespace game {

namespace {

/// The bones keep the character's velocity, divided by this.
constexpr float momentumDivisor = 1.75f;
// A bone this far from the hit, or farther, is not chosen; if all are, no bone gets the treatment
// of the closest one.
constexpr float farthestHitBone = 100;

} // namespace

void ragdollActivator::findBodyColliders() {
    colliderBodyParts = characterBody->getAllInChildren<Collider>();
    colliderBodyParts.removeWhere([](Ref<Collider> collider) { return collider->isTrigger(); });
}

void ragdollActivator::ignoreCollisionWithBodyColliderList(List<Ref<Collider>> colliderList) {
    for (const auto own : colliderBodyParts)
        for (const auto other : colliderList)
            if (own && other) own->ignore(other);
}

// True also interrupts a blend back to the animation, since only the ragdolled state is exempt.
// False does nothing unless the character is ragdolled.
void ragdollActivator::enableOrDisableRagdoll(bool value) {
    if (currentState != ragdollState::ragdolled) {
        if (value) setTransitionToRagdoll();
    } else if (!value) {
        setTransitionToAnimation();
    } else if (sedateActive || playerState == healthState::dead) {
        // The body is already loose, so there is no second transition. A character that fell first
        // and died while lying had its tags left alone by markCollider, and gets them here.
        for (const auto collider : colliderBodyParts)
            if (collider && !collider->isTrigger()) collider->object->setTag(tagForColliders);
    }
}

// Colliders without a rigid body of their own stay enabled either way and are only kept from
// colliding with the main collider.
void ragdollActivator::setKinematic(bool state) {
    if (colliderBodyParts.empty()) findBodyColliders();
    // Chosen once, before the loop, because launch treats this part differently from the others.
    // Giving the bones back to the animator launches nothing and needs no choice.
    const Ref<RigidBody> closestPart = state ? nullptr : partClosestToDamage();
    for (const auto collider : colliderBodyParts) {
        if (!collider) continue;
        const auto part = collider->object->get<RigidBody>();
        if (collider->isTrigger()) {
            collider->setEnabled(state);
        } else if (!part) {
            if (mainCollider) collider->ignore(mainCollider);
        } else {
            part->setKinematic(state);
            collider->setEnabled(!state);
            markCollider(collider, state);
            // Comes after the part has stopped being kinematic, so that the velocity goes to a
            // body that physics moves.
            if (!state) launch(part, part == closestPart);
        }
    }
    // A push of the whole body holds for one release; the next one is an ordinary hit unless the
    // flag is set again.
    pushAllBodyParts = false;
}

Ref<RigidBody> ragdollActivator::partClosestToDamage() const {
    Ref<RigidBody> closest;
    float closestDistance = farthestHitBone;
    for (const auto part : rigidbodyBodyParts) {
        // A part that no longer exists counts as infinitely far and so can never win.
        const float away = part ? distance(part->object->position(), damagePos) : infinity;
        if (away < closestDistance) {
            closestDistance = away;
            closest = part;
        }
    }
    return closest;
}

/// A player's loose bones must not block the camera; those of a computer character say that it is dead.
void ragdollActivator::markCollider(Ref<Collider> collider, bool animated) {
    if (!usedByAI)
        collider->object->setLayer(animated ? defaultLayer : ignoreRaycastLayer);
    else if (playerState != healthState::fallen)
        collider->object->setTag(animated ? "Untagged" : tagForColliders);
}

// A push of the whole body comes first, then the hit on the closest part, then plain momentum.
// With a playerVelocity of (3.5, 0, 0) the momentum is (2, 0, 0); with a damageDirection of (0, 0,
// 1) and an extra force of 10, the closest part gets (0, 0, 10), or every part (0, 0, 5) in a full
// push. While playerState is alive, the other parts keep the velocity they have.
void ragdollActivator::launch(Ref<RigidBody> part, bool isClosest) {
    const Vec3 momentum = playerVelocity / momentumDivisor;
    const Vec3 push = damageDirection * extraForceOnRagdoll;
    if (pushAllBodyParts) {
        part->setVelocity(push / 2);
    } else if (isClosest) {
        // Without a direction or an extra force the push is zero, and the closest part then moves
        // on like the rest instead of stopping dead.
        const Vec3 damageVelocity = push == Vec3::zero ? momentum : push;
        part->setVelocity(damageVelocity);
        logInfo(fmt::format("({:.1f}, {:.1f}, {:.1f}) {} {:.1f}", damageVelocity.x, damageVelocity.y, damageVelocity.z,
                            part->object->name(), damageVelocity.length()));
    } else if (playerState != healthState::alive) {
        part->setVelocity(momentum);
    }
}

void ragdollActivator::setTransitionToRagdoll() {
    // The model stands upright under its unmoved skeleton, so that it gets up upright even after a fall off a wall.
    const Vec3 hipsPosition = rootMotion->position();
    const Quat hipsRotation = rootMotion->rotation();
    // Without a parent the model stays put when followRagdoll moves the character to the hips.
    characterBody->setParent(nullptr);
    characterBody->setRotation(upright(characterBody->rotation()));
    rootMotion->setPose(hipsPosition, hipsRotation);

    setKinematic(false);
    mainAnimator->setEnabled(false);
    currentState = ragdollState::ragdolled;
    previouslyRagdolled = true;
    setSystemsDead(true);
    // The second argument is true whatever typeOfDeath says, unlike in setCameraDead, because here
    // the body really is a ragdoll.
    if (cameraManager) cameraManager->death(true, true);
    if (mainCollider) mainCollider->setEnabled(false);
    if (healthManager) healthManager->setSliderVisibleState(false);
    lastTimeRagdolled = Clock::now();
}

void ragdollActivator::followRagdoll() {
    holdCharacterAt(rootMotion->position());
    // Limits only the fall and leaves the sideways motion: with a limit of 40, a vertical velocity
    // of -55 becomes -40.
    if (hipsRigidbody && hipsRigidbody->velocity().y <= -maxRagdollVelocity)
        hipsRigidbody->setVelocity(hipsRigidbody->velocity().withY(-maxRagdollVelocity));
}

/// With its collider off, the character's own body would go on falling, however long the ragdoll lies, and drop
/// through the floor at that speed once let go.
void ragdollActivator::holdCharacterAt(Vec3 place) {
    object->setPosition(place);
    if (mainRigidbody) mainRigidbody->setVelocity(Vec3::zero);
}

void ragdollActivator::setImpactReceivedInfo(Vec3 impactVelocity, Ref<Collider> impactCollider) {
    if (!ragdollCanReceiveDamageOnImpact || currentState != ragdollState::ragdolled || !healthManager) return;
    // The ragdoll's own limbs knocking together do no damage.
    if (colliderBodyParts.contains(impactCollider)) return;
    const float now = Clock::now();
    const float speed = impactVelocity.length();
    // All three limits are strict: with a minimum of 0.5 seconds, a ragdoll loose since second 10
    // takes nothing at 10.5.
    if (now <= lastTimeRagdolled + minTimeToReceiveDamageOnImpact || speed <= minVelocityToReceiveDamageOnImpact ||
        now <= lastTimeDamageOnImpact + minTimToReceiveImpactDamageAgain)
        return;
    healthManager->takeConstantDamage(speed * receiveDamageOnImpactMultiplier);
    // Only an impact that did damage starts the wait for the next; weaker knocks do not prolong
    // it.
    lastTimeDamageOnImpact = now;
}

} // namespace game
