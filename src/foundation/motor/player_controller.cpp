// The motor's start, its frame and its physics step, and what it tells the character's other pieces.

#include "foundation/motor/player_controller.h"

#include "camera/rig/player_camera.h"
#include "foundation/feedback/foot_step_manager.h"
#include "foundation/feedback/head_bob.h"
#include "level/flow/switch.h"
#include "movement/gravity/character/gravity_system.h"
#include "movement/hook/grappling_hook.h"
#include "platform/physics/physics.h"
#include "platform/render/debug_draw.h"
#include "powers/controller/other_powers.h"
#include "weapons/manager/player_weapons_manager.h"

namespace game {
namespace {

// Each scales both the clips' speed and their root motion.
constexpr float uprightMultiplier = 1.2f;
// Applies on a wall while the runner may crawl; swapCrawlAnimator goes back to the upright value
// once the wall is left.
constexpr float crawlMultiplier = 2.5f;
constexpr float restoredMultiplier = 0.2f;

/// Degrees to either side of upright, 0..180.
float rollOf(Vec3 eulerAngles) { return std::abs(deltaAngle(0, eulerAngles.z)); }

} // namespace

// The debug lines, and what the start finds.
CONCERN(playerController, FIELDS(showGizmo, gizmoColor, gizmoLabelColor, (gizmoRadius, "m")),
        STATE(playerCameraTransform, head, playerManagersParentSceneObject));

void playerController::onStart() {
    // Height and radius are taken before scaleCapsule, so that they record the capsule as the
    // scene set it up.
    originalHeight = capsule->height();
    originalRadius = capsule->radius();
    scaleCapsule(false);
    playerCameraTransform = playerCameraSceneObject;
    if (animator) head = animator->bone(HumanBone::Head);
    playerManagersParentSceneObject = object->parent();
    if (useLandMark) landMark->setActive(false);

    // Runs before the multipliers and the sprint flag below are set, so the remembered values come
    // from the settings and constants, not from these start states.
    rememberStartValues();
    moveSpeedMultiplier = animSpeedMultiplier = uprightMultiplier;
    running = true;
    sprintEnabled = true;
}

// Fills the baselines that the setters multiply or restore. A setting changed before this runs
// becomes part of the baseline; one changed later does not.
void playerController::rememberStartValues() {
    originalWalkSpeedValue = walkSpeed;
    originalAnimationSpeed = originalMoveSpeedMultiplier = restoredMultiplier;
    originalGravityMultiplier = currentGravityMultiplier = gravityMultiplier;
    originalGravityForce = gravityForce;
    originalJumpPower = jumpPower;
    originalAirSpeed = airSpeed;
    originalAirControl = airControl;
    originalNoAnimatorAirSpeed = noAnimatorAirSpeed;
    originalNoAnimWalkMovementSpeed = noAnimatorWalkMovementSpeed;
    originalNoAnimRunMovementSpeed = noAnimatorRunMovementSpeed;
    originalNoAnimCrouchMovementSpeed = noAnimatorCrouchMovementSpeed;
    originalNoAnimStrafeMovementSpeed = noAnimatorStrafeMovementSpeed;
    originalNoAnimWalkBackwardMovementSpeed = noAnimatorWalkBackwardMovementSpeed;
    originalNoAnimRunBackwardMovementSpeed = noAnimatorRunBackwardMovementSpeed;
    originalNoAnimCrouchBackwardMovementSpeed = noAnimatorCrouchBackwardMovementSpeed;
    originalNoAnimStrafeBackwardMovementSpeed = noAnimatorStrafeBackwardMovementSpeed;
    originalNoAnimCanRun = noAnimatorCanRun;
    originalSetUseRootMotionActiveState = useRootMotionActive;
    originalLookAlwaysInCameraDirection = lookAlwaysInCameraDirection;
    lastTimeFalling = Clock::now(); // The clock has been running since the app started.
}

// Refreshes the flags that describe input, aiming and facing once a frame, while onStep does the
// moving. The animator swap comes first, and strafing is decided last, after the look direction.
void playerController::onFrame() {
    swapCrawlAnimator();
    getCurrentDeltaTime();
    characterRotatingToSurface = gravityManager && gravityManager->isCharacterRotatingToSurface();
    inputCanBeUsed = canUseInput();
    playerIsAiming = isPlayerAiming();
    lookInCameraDirectionOnFreeFireActive = hasToLookInCameraDirectionOnFreeFire();
    playerUsingInput = isPlayerUsingInput();

    updateSlowDownWait();
    if (useLandMark) updateLandMark();
    if (isOnViewPlane()) holdOnViewPlane();
    endGravityPause();

    // Crouching overrides every reason to face the view.
    lookInCameraDirectionActive = hasToLookInCameraDirection() && !crouching;
    strafeModeActive = playerOnGround && isFacingView();
    if (showGizmo) drawGizmos();
}

// Looks the two components up on the first call and again only when the object's change count
// differs. A missing component is remembered as well, so its absence costs no search each frame.
void playerController::findRunnerParts() {
    if (std::exchange(runnerPartsLooked, true) && object->componentChanges() == componentChangesSeen) return;
    componentChangesSeen = object->componentChanges();
    runner = object->get<switch_>();
    hook = object->get<GrapplingHook>();
}

// Chooses between the wall and the upright animation controller. While crawling is allowed,
// contact with a wall decides and the speed multipliers change too; otherwise only the body's roll
// decides, and the swap waits for a standstill.
void playerController::swapCrawlAnimator() {
    findRunnerParts();
    if (!runner || !hook) return;

    const bool crawls = runner->IsCrawlingAllowed;
    // Heading dead straight up a wall reads as no roll at all.
    const bool tipped = rollOf(object->localEulerAngles()) > 1 || angleBetween(object->up(), Vec3::up) > 45;
    // Without crawling, a roll within one degree of 90 to either side counts as the wall: 89.5
    // does, 88 does not.
    const bool onWall = crawls ? runner->StickedWithWall && tipped : std::abs(rollOf(object->eulerAngles()) - 90) <= 1;
    const Asset<AnimationController> wanted = onWall ? runner->StickAnimator : runner->SimpleAnimator;
    // Nothing to do if the right controller is already in place, but on a wall OnceInStick must
    // also be set, or the crawl speed below would be missed.
    if (crawls) {
        // A landing from the rope starts the crawl before its speed is set.
        if (animator->controller() == wanted && (!onWall || OnceInStick)) return;
        moveSpeedMultiplier = animSpeedMultiplier = onWall ? crawlMultiplier : uprightMultiplier;
    } else if (mainRigidbody->velocity() != Vec3::zero || (onWall ? OnceInStick : OnceInSimple)) {
        return;
    }
    // Exactly one of the two flags is set after a swap, which keeps the standstill branch from
    // repeating it every frame.
    OnceInStick = onWall;
    OnceInSimple = !onWall;
    // Crawling swaps regardless of the hook; otherwise CanChangeAnimator can hold the controller
    // back.
    if (!crawls || hook->CanChangeAnimator) animator->setController(wanted);
}

// Pins the axis across the 2.5D plane to the camera's locked pivot. With movement along X and a
// pivot z of 3, a body at (5, 1, 3.2) goes to (5, 1, 3).
void playerController::holdOnViewPlane() {
    const Vec3 pivot = playerCameraManager->originalLockedCameraPivotPosition;
    const Vec3 position = object->position();
    object->setPosition(playerCameraManager->moveInXAxisOn2_5d ? position.withZ(pivot.z) : position.withX(pivot.x));
}

void playerController::drawGizmos() const {
    DebugDraw::ray(rayPos(), -object->up() * rayDistance, gizmoLabelColor);
    if (!useAutoCrouch) return;
    // Draws both auto-crouch rays, the one that must be free and the one that must be barred. The
    // offset is added in world axes and does not turn with the body.
    for (const Vec3 offset : {Vec3::zero, secondRaycastOffset}) {
        const Vec3 origin = autoCrouchRayPosition->position() + offset;
        DebugDraw::ray(origin, object->forward() * raycastDistanceToAutoCrouch, gizmoColor);
        DebugDraw::sphere(origin, gizmoRadius, gizmoColor);
    }
}

// One physics step: input, turning, ground check, then ground or air handling, and the resulting
// velocity written to the body last. currentVelocity is the working copy that the stages share.
void playerController::onStep() {
    stepTime = getCurrentDeltaTime();
    readAxes();
    updateMoveInput();
    if (!gravityPowerActive && (usingAnimator || !playerOnGround)) currentVelocity = mainRigidbody->velocity();

    updateTurnAndForwardAmounts();
    faceView();
    turn();

    if (usingAnimator) {
        checkOnGround();
        updateAnimator();
    } else {
        moveWithoutAnimator();
        checkOnGround();
    }

    if (playerOnGround)
        stepOnGround();
    else
        stepInAir();
    if (usingJetpack) applyJetpack();
    if (flyModeActive) applyFlyMode();
    // While the gravity power is active the body's velocity is left alone, and a pending external
    // force stays flagged until a step gets past this point.
    if (gravityPowerActive) return;

    // Skipped on the ground without an animator, where moveWithoutAnimator has already pushed the
    // body.
    if (usingAnimator || !playerOnGround) mainRigidbody->setVelocity(currentVelocity);
    // Added after the write above, which would otherwise overwrite it, and cleared so that it acts
    // for one step only.
    if (std::exchange(externalForceActive, false))
        mainRigidbody->setVelocity(mainRigidbody->velocity() + externalForceValue);
}

void playerController::stepOnGround() {
    const bool resting = moveInput == Vec3::zero;
    if (resting) currentVelocity = Vec3::zero;
    checkJumpStart();
    // onGroundChecked holds the state last handled, so land runs once per landing, and takeOff
    // likewise once per departure.
    if (!onGroundChecked) land();

    if (stepManager && !stepManager->isDelayToNewStateActive()) stepManager->setFootStepState(gaitName());
    // High friction keeps a resting body from sliding on slopes; a moving one gets none, so that
    // it does not catch on surfaces.
    if (!physicMaterialAssigmentPaused) capsule->setMaterial(resting ? highFrictionMaterial : zeroFrictionMaterial);
    if (headBobManager && headBobManager->headBobEnabled && !setHeadbodStatesPaused) updateHeadBobOnGround();
}

void playerController::stepInAir() {
    updateAirVelocity();
    if (onGroundChecked) takeOff();
    setZeroFrictionMaterial();
    // A true result also means that headBobManager exists, so it can be read here.
    if (setHeadBobState("Air") && headBobManager->useDynamicIdle) setLastTimeMoved();
}

void playerController::land() {
    if (gravityManager) gravityManager->onGroundOrOnAir(true);
    onGroundChecked = true;
    setHeadBobState("Jump End");
    if (stepManager) stepManager->setFootStepState("Air Landing");
    // Gives back the double jumps for the next flight.
    jumpsAmount = 0;
    if (weaponsManager) weaponsManager->setWeaponsJumpEndPositionState(true);
    checkFallDamage();
    if (isPlayerOnFFOrZeroGravityModeOn()) setFootStepManagerState(false);
    lastTimeGround = Clock::now();
}

void playerController::takeOff() {
    if (gravityManager) gravityManager->onGroundOrOnAir(false);
    onGroundChecked = false;
    setLastTimeFalling();
    if (weaponsManager) weaponsManager->setWeaponsJumpStartPositionState(true);
    currentJumpLeg = 0;
    // What follows is for floating only: the ground check is suspended so that the body can get
    // clear of the ground.
    if (!isPlayerOnFFOrZeroGravityModeOn()) return;
    setCheckOnGrundStatePausedFFOrZGState(true);
    setFootStepManagerState(true);
}

bool playerController::setHeadBobState(const char* stateName) {
    if (!headBobManager || !headBobManager->headBobEnabled) return false;
    headBobManager->setState(stateName);
    return true;
}

void playerController::updateHeadBobOnGround() {
    setHeadBobState(isMoving ? gaitName() : isIdleForLong() ? "Dynamic Idle" : "Static Idle");
    // Each moving step renews the time, so the wait for the dynamic idle starts when movement
    // ends.
    if (isMoving && headBobManager->useDynamicIdle) setLastTimeMoved();
}

// Reads headBobManager without a test, so callers must have checked it, as stepOnGround does.
bool playerController::isIdleForLong() const {
    if (!headBobManager->useDynamicIdle || headBobManager->externalShakingActive) return false;
    if (!canMove || usingDevice || !firstPersonActive || headBobPaused) return false;
    // The latest activity counts, and a missing manager gives 0. With a move at 10, the camera at
    // 14, a shot at 12 and a wait of 5 seconds, the idle starts after 19.
    const float lastActivity = std::max({lastTimeMoved, playerCameraManager->lastTimeMoved,
                                         weaponsManager ? weaponsManager->getLastTimeFired() : 0,
                                         powersManager ? powersManager->getLastTimeFired() : 0});
    return Clock::now() > lastActivity + headBobManager->timeToActiveDynamicIdle;
}

// The names serve both as foot step states and as head bob states, so a change here must suit both
// managers.
const char* playerController::gaitName() const {
    if (running) return crouching ? "Run Crouching" : "Running";
    return crouching ? "Crouching" : "Walking";
}

} // namespace game
