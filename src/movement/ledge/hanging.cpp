// From taking hold to giving control back: hanging, climbing, dropping and jumping off.

#include "camera/rig/player_camera.h"
#include "devices/parent_assigned_system.h"
#include "foundation/feedback/head_bob.h"
#include "foundation/input/player_input_manager.h"
#include "foundation/motor/player_controller.h"
#include "movement/approach.h"
#include "movement/ledge/climb_ledge_system.h"
#include "platform/animation/animator.h"
#include "platform/physics/physics.h"
#include "powers/controller/other_powers.h"
#include "weapons/manager/player_weapons_manager.h"

namespace game {

// ledge::HangSettings and ledge::ClimbSettings.
CONCERN(climbLedgeSystem,
        FIELDS(holdLedgeZone, holdOnLedgeOffset, holdOnLedgeActionName, (adjustToHoldOnLedgePositionSpeed, "", 0),
               (adjustToHoldOnLedgeRotationSpeed, "", 0), climbIfSurfaceFoundBelowPlayer,
               (raycastRadiusToCheckSurfaceBelowPlayer, "m", 0), canJumpWhenHoldLedge, jumpForceWhenHoldLedge,
               jumpForceMode),
        FIELDS(climbLedgZone, climbLedgeTargetPositionOffsetThirdPerson, climdLedgeTargetPositionOffsetFirstPerson,
               climbLedgeActionID, (timeToClimbLedgeThirdPerson, "s", 0), (timeToClimbLedgeFirstPerson, "s", 0),
               climbLedgeSpeedFirstPerson, (handOffset, "m"), (matchStartValue, "", 0, 1), (matchEndValue, "", 0, 1),
               matchMaskValue, matchMaskRotationValue, baseLayerIndex),
        STATE(activateClimbAction, canStartToClimbLedge),
        METHODS(inputJumpOnHoldLedge, startLoseLedgeAction, resumePlayer, stopAdjustHoldOnLedgeRoutine,
                startClimbLedgeAction, stopClimbLedgeOnFirstPersonMovementRoutine));
namespace {

// Time for the pose to settle, and for a stick still held from the jump to be released.
constexpr float settleTime = 0.6f; // Seconds after the catch in which the stick is ignored.
constexpr float approachGrace = 1; // Seconds that a move may run late before it is given up.
constexpr float dropSpeed = 10;

} // namespace

// Hands the body over between the motor and this system. Frozen, it has no gravity or ground
// checks, and its collider is a trigger, so physics does not fight the poses written while holding
// on. Passing false reverses these switches, so one added here is undone on the way out too.
void climbLedgeSystem::freezeBody(bool frozen) {
    playerController& motor = *playerControllerManager;
    motor.changeScriptState(!frozen);
    motor.actionActive = frozen;
    motor.setGravityForcePuase(frozen);
    motor.checkOnGroungPaused = frozen;
    mainRigidbody->setKinematic(frozen);
    MainCollider->setTrigger(frozen);
    headBobManager->playOrPauseHeadBob(!frozen);
    animator->setBool("Action Active", frozen && !firstPersonActive);
}

// Ends a step down that may have led here, so that its input and camera overrides do not last into
// the hang. Speed is cleared before the motor is switched off.
void climbLedgeSystem::takeHold() {
    stopHangFromLedge();
    playerControllerManager->setPlayerVelocityToZero();
    playerControllerManager->currentVelocity = Vec3::zero;
    playerControllerManager->setFootStepManagerState(true);
    headBobManager->stopAllHeadbobMovements();
    playerCameraManager->stopShakeCamera();
    freezeBody(true);
    if (!firstPersonActive) animator->crossFade(holdOnLedgeActionName, 0.1f);
    if (ledgeZoneFound && heldSurface) rideSurface();
}

void climbLedgeSystem::settleOnWall() {
    restart(holdAdjustment, adjustToHold());
    canStartToClimbLedge = false;
    lastTimeHoldOnEdge = Clock::now();

    if (keepWeaponsOnLedgeDetected && weaponsManager) {
        // Remembered for resumePlayer, which draws the weapons again only if they were out at the
        // catch.
        carryingWeaponsPreviously = weaponsManager->isUsingWeapons();
        if (carryingWeaponsPreviously) weaponsManager->checkIfKeepSingleOrDualWeapon();
    }
    if (powersManager && powersManager->isAimingPower()) powersManager->keepPower();
    if (useEvents) eventOnLedgeGrabbed();
}

void climbLedgeSystem::rideSurface() {
    const Ref<parentAssignedSystem> carrier = heldSurface.object->get<parentAssignedSystem>();
    if (!carrier) return;
    // The old parent is saved on the first carrier alone. Going straight from one carrier to
    // another would otherwise save the first carrier as the parent to return to.
    if (!currentParentAssignedSystem)
        previousParent = playerControllerManager->isPlayerSetAsChildOfParent() ? object->parent() : nullptr;
    currentParentAssignedSystem = carrier;
    playerControllerManager->setPlayerAndCameraParent(carrier->getAssignedParent());
    // The zones ride along, since the hold and the climb read their positions anew as they move
    // and must end on the moving ledge.
    holdLedgeZone->setParent(carrier->getAssignedParent());
    climbLedgZone->setParent(carrier->getAssignedParent());
}

void climbLedgeSystem::leaveSurface() {
    currentParentAssignedSystem = nullptr;
    playerControllerManager->setPlayerAndCameraParent(previousParent);
    holdLedgeZone->setParent(nullptr);
    climbLedgZone->setParent(nullptr);
}

Sequence climbLedgeSystem::adjustToHold() {
    // Added to the zone's present position, so the zone must be placed afresh before each run or
    // the offset would pile up.
    holdLedgeZone->moveBy(object->directionToWorld(holdOnLedgeOffset));
    const Vec3 facingWall = Quat::look(-surfaceFoundNormal, object->up()).eulerAngles();
    // Multiplying by up keeps only the turn about the vertical: with up at (0, 1, 0), angles of
    // (10, 90, 0) become (0, 90, 0), and the character stays upright on a slanted wall.
    playerTargetRotation = Quat::euler(scaled(facingWall, object->up()));

    const Quat startRotation = object->rotation();
    const auto wayLeft = [&] { return distance(object->position(), holdLedgeZone->position()); };
    Approach approach(wayLeft(), adjustToHoldOnLedgePositionSpeed);
    float turned = 0;
    do {
        // At the default speed of 10 this reaches 1, the whole turn, after 0.1 seconds.
        turned += Clock::frameTime() * adjustToHoldOnLedgeRotationSpeed;
        object->setPose(lerp(object->position(), holdLedgeZone->position(), approach.advance()),
                        lerp(startRotation, playerTargetRotation, turned));
        co_await nextFrame();
    } while (!approach.isLateBy(approachGrace) &&
             (angleBetween(object->up(), surfaceFoundNormal) >= 1 || wayLeft() >= 0.2f));
}

void climbLedgeSystem::hang() {
    if (!firstPersonActive) object->setRotation(playerTargetRotation);
    if (Clock::now() < lastTimeHoldOnEdge + settleTime) return;

    const float radius = raycastRadiusToCheckSurfaceBelowPlayer;
    // A radius of 0.5 sweeps the sphere 0.5 down, so it feels for a floor as far as 1 below the
    // position.
    const bool floorBelow = climbIfSurfaceFoundBelowPlayer &&
                            Physics::castSphere(object->position(), radius, -object->up(), radius, layerMaskToCheck);

    const Vec2 stick = playerInput->getPlayerRawMovementAxis();
    const Vec3 direction = playerControllerManager->getCurrentForwardDirection() * stick.y +
                           playerControllerManager->getCurrentRightDirection() * stick.x;
    // 90 itself counts as away, so a push at a right angle to the character's forward lets go.
    const bool away = angleBetween(direction, object->forward()) >= 90;
    const bool toward = stick != Vec2::zero && !away;

    // Climbing is tried first, so with a floor below, even a push away climbs if the zone allows
    // it. In a zone that cannot be climbed, only letting go is left.
    if (canClimbCurrentLedgeZone && (toward || floorBelow)) {
        startClimbLedgeAction();
    } else if (away) {
        startLoseLedgeAction();
    }
}

void climbLedgeSystem::startClimbLedgeAction() {
    if (!canClimbCurrentLedgeZone) return;
    // The adjustment must end before the climb, or it would go on writing the pose toward the hold
    // zone.
    stopAdjustHoldOnLedgeRoutine();
    playerControllerManager->setApplyRootMotionAlwaysActiveState(true);
    playerControllerManager->overrideOnGroundAnimatorValue(timeToClimbLedgeThirdPerson + 0.5f);
    playerControllerManager->setFootStepManagerState(false);
    lastTimClimbLedge = Clock::now();
    activateClimbAction = canStartToClimbLedge = true;

    if (firstPersonActive) return restart(firstPersonClimb, climbInFirstPerson());
    animator->setInt("Action ID", climbLedgeActionID);
    // Of the switches set by freezeBody, this one is lifted early, and in third person alone. The
    // collider stays a trigger and gravity stays paused until resumePlayer.
    mainRigidbody->setKinematic(false);
}

// Time alone ends the climb, by default after 2 seconds in third person and 1 in first, whether or
// not the body has arrived. The length must therefore fit the clip or the speed.
void climbLedgeSystem::climb() {
    const float length = firstPersonActive ? timeToClimbLedgeFirstPerson : timeToClimbLedgeThirdPerson;
    if (Clock::now() >= lastTimClimbLedge + length) return resumePlayer();
    if (firstPersonActive) return;
    animator->matchTarget(climbLedgZone->position() + object->forward() * handOffset, climbLedgZone->rotation(),
                          IKGoal::RightHand, matchMaskValue, matchMaskRotationValue, matchStartValue, matchEndValue);
}

Sequence climbLedgeSystem::climbInFirstPerson() {
    const auto wayLeft = [&] { return distance(object->position(), climbLedgZone->position()); };
    Approach approach(wayLeft(), climbLedgeSpeedFirstPerson);
    do {
        object->setPosition(lerp(object->position(), climbLedgZone->position(), approach.advance()));
        co_await nextFrame();
    } while (!approach.isLateBy(approachGrace) && wayLeft() >= 0.03f);
}

void climbLedgeSystem::startLoseLedgeAction() {
    // Set before control goes back, so the motor starts the fall with this speed.
    playerControllerManager->currentVelocity = -object->up() * dropSpeed;
    resumePlayer();
    if (useEvents) eventOnLedgeLose();
}

// Works while hanging or clinging, but not once a climb has begun. The jump comes after
// resumePlayer because until then the motor is switched off and the body kinematic.
void climbLedgeSystem::inputJumpOnHoldLedge() {
    if (!climbLedgeActive || !canJumpWhenHoldLedge || !(climbingLedge || grabbingSurface) || activateClimbAction)
        return;
    resumePlayer();
    playerControllerManager->useJumpPlatform(object->up() * jumpForceWhenHoldLedge, jumpForceMode);
}

// The common way out of a climb, a drop and a jump. Both routines stop before the body is
// unfrozen, or they would go on moving it against the motor.
void climbLedgeSystem::resumePlayer() {
    stopAdjustHoldOnLedgeRoutine();
    stopClimbLedgeOnFirstPersonMovementRoutine();
    if (currentParentAssignedSystem) leaveSurface();
    lastTimeLedgeChecked = Clock::now();
    climbingLedge = grabbingSurface = activateClimbAction = previouslyMovingTowardSurfaceToHang = false;

    playerControllerManager->setLastTimeFalling();
    playerControllerManager->setApplyRootMotionAlwaysActiveState(false);
    playerControllerManager->setFootStepManagerState(false);
    headBobManager->pauseHeadBodWithDelay(0.5f);
    freezeBody(false);
    animator->setInt("Action ID", 0); // In either view, since a scene may have changed it during the climb.

    if (carryingWeaponsPreviously && drawWeaponsAfterClimbLedgeIfPreviouslyCarried)
        weaponsManager->checkIfDrawSingleOrDualWeapon();
    if (useEvents) eventOnLedgeClimbed();
}

} // namespace game
