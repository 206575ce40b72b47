// The rig's set-up, its three passes, following, collision and small services.

#include "camera/rig/player_camera.h"

#include "camera/gizmos.h"
#include "camera/see_through/set_transparent_surfaces.h"
#include "common/references.h"
#include "foundation/feedback/head_bob.h"
#include "foundation/input/player_input_manager.h"
#include "foundation/krv_utils.h"
#include "foundation/menu/menu_pause.h"
#include "foundation/motor/player_controller.h"
#include "foundation/scene/game_manager.h"
#include "foundation/touch/touch_joystick.h"
#include "hud/scanner/scanner_system.h"
#include "hud/state_icons/character_state_icon_system.h"
#include "movement/gravity/character/gravity_system.h"
#include "movement/point_and_click/player_nav_mesh_system.h"
#include "platform/animation/animator.h"
#include "platform/physics/physics.h"
#include "platform/render/debug_draw.h"
#include "platform/ui/canvas.h"
#include "powers/grab/grab_objects.h"
#include "weapons/manager/player_weapons_manager.h"

namespace game {
namespace {

/// The rig stands at a character's feet, so on a dead body it goes this far below the hips.
constexpr Vec3 belowHips = Vec3::down / 1.5f;

} // namespace

// enableShakeCamera permits shaking at all, while shake says that one is wanted now; both must be
// on. layer holds what the camera's collision tests can hit.
RECORD(playerCamera::cameraSettings,
       FIELDS(layer, useAcelerometer, zoomEnabled, moveAwayCameraEnabled, enableMoveAwayInAir, enableShakeCamera,
              showCameraGizmo, (gizmoRadius, "m", 0), linesColor),
       STATE(shake, accelerateShaking));

// Chosen by its index in the list; an entry without a template yields a warning instead of a
// camera.
RECORD(playerCamera::lockedCameraTemplatesTypes, FIELDS(Name, lockedCameraTemplate));

// rig::RigSettings; what the character is doing, as its other pieces tell.
COMPONENT(playerCamera,
          FIELDS(cameraCanBeUsed, cameraCanRotate, usedByAI, regularMovementOnBulletTime, showDebugPrint, settings,
                 pivotCameraTransform, mainCameraTransform, mainCamera, cameraList, playerControllerSceneObject,
                 playerControllerManager, playerInput, powersManager, gravityManager, headBobManager,
                 grabObjectsManager, scannerManager, weaponsManager, playerNavMeshManager, characterStateIconManager,
                 setTransparentSurfacesManager, mainGameManager, pauseManager, mainCollider, mainAnimator,
                 (maxCheckDist, "m", 0), (extraCameraCollisionDistance, "m"), (movementLerpSpeed, "1/s", 0)),
          STATE(targetToFollow, hips, onGround, crouching, driving, dead, playerAiming, zeroGravityModeOn,
                freeFloatingModeOn, playerNavMeshEnabled, currentCameraShakeStateName),
          METHODS(pauseOrPlayCamera, changeCameraRotationState, setDrivingState, setZeroGravityModeOnState,
                  setfreeFloatingModeOnState, setPlayerNavMeshEnabledState, onGroundOrOnAir, setTargetToFollow,
                  setOriginalTargetToFollow, checkCameraPosition, shakeCamera, accelerateShake, stopShakeCamera,
                  playOrPauseHeadBob, setFirstOrThirdHeadBobView, startOverride, stopOverride,
                  overrideTurretControlState, setOverrideCameraPosition));

// rig::AuthoringSettings.
CONCERN(playerCamera,
        FIELDS(setThirdPersonInEditorEvent, setFirstPersonInEditorEvent, lockedCameraSystemTemplate,
               lockedCameraLimitSystemTemplate, lockedCameraTemplatesTypesList),
        METHODS(setThirdPersonInEditor, setFirstPersonInEditor, addNewLockedCameraSystemToLevel,
                addNewLockedCameraLimitSystemToLevel, addNewLockedCameraTemplateTypeLevel));

// Collaborators come first, since later steps call them, and the designed values are remembered
// before anything below overwrites them.
void playerCamera::onCreate() {
    findCollaborators();
    rememberDesignedValues();
    if (mainAnimator) hips = mainAnimator->bone(HumanBone::Hips);
    playerControllerManager->checkAnimatorIsEnabled(firstPersonActive);

    defaultStateName = currentStateName;
    setCameraState(currentStateName);
    resetCurrentCameraStateAtOnce();
    // Read after the state has been applied in full, so this is the start state's own offset and
    // not a blend. It may differ from cameraInitialPosition, which is where the scene placed the
    // camera.
    offsetInitialPosition = currentState.camPositionOffset;
    mainCameraTransform->setLocalPosition(offsetInitialPosition);
    checkCurrentRotationSpeed();
    if (moveCameraPositionWithMouseWheelActive)
        for (int i = 0; i < cameraMouseWheelStatesList.size(); ++i)
            if (cameraMouseWheelStatesList[i].isCurrentCameraState) currentMouseWheelStateIndex = i;

    targetToFollow = playerControllerSceneObject;
    // As a child of the rig it would be carried along by each turn and step of the rig.
    if (lookAtTargetTransform) lookAtTargetTransform->setParent(nullptr);
    if (lockedCameraElementsParent) {
        lockedCameraElementsParent->setParent(nullptr);
        // With no parent and an identity pose, local and world poses directly below this object
        // are the same, and the locked cameras do not move with the character.
        lockedCameraElementsParent->setPose(Vec3::zero, Quat::identity);
    }
    if (mainCamera->isEnabled() && mainGameManager) mainGameManager->setMainCamera(mainCamera);
    touchPlatform = touchJoystick::checkTouchPlatform();
    // A rig used by AI has had no pause manager looked up for it, and its canvas sizes stay
    // unread.
    if (!usedByAI) readCanvas();
    if (lookAtTargetIcon) lookAtTargetIconRectTransform = lookAtTargetIcon->get<Widget>();
}

void playerCamera::findCollaborators() {
    const Ref<SceneObject> player = playerControllerSceneObject;
    fillFromTree(player, playerControllerManager, playerInput, powersManager, gravityManager, grabObjectsManager,
                 scannerManager, weaponsManager, playerNavMeshManager, characterStateIconManager, mainCollider,
                 mainAnimator);
    fillFromTree(object, headBobManager, setTransparentSurfacesManager);
    if (!usedByAI && player->parent()) fillFromTree(player->parent(), pauseManager);
    fillFromScene(mainGameManager);
}

// Keeps the authored numbers so that they can be put back. It must run before the rest of
// onCreate, which moves mainCameraTransform.
void playerCamera::rememberDesignedValues() {
    for (cameraStateInfo& state : playerCameraStates)
        state.originalCamPositionOffset = state.camPositionOffset;
    cameraInitialPosition = mainCameraTransform->localPosition();
    originalFirstPersonVerticalRotationSpeed = firstPersonVerticalRotationSpeed;
    originalFirstPersonHorizontalRotationSpeed = firstPersonHorizontalRotationSpeed;
    originalThirdPersonVerticalRotationSpeed = thirdPersonVerticalRotationSpeed;
    originalThirdPersonHorizontalRotationSpeed = thirdPersonHorizontalRotationSpeed;
    originalLookAtTargetSpeed = lookAtTargetSpeed;
    originalMaxDistanceToFindTarget = maxDistanceToFindTarget;
    originalMaxDistanceToCameraCenterValue = maxDistanceToCameraCenter;
    originalUsemaxDistanceToCameraCenterValue = useMaxDistanceToCameraCenter;
}

void playerCamera::readCanvas() {
    // Without a pause manager the canvas sizes keep the values they had.
    if (!pauseManager) return;
    mainCanvasSizeDelta = pauseManager->getMainCanvasSizeDelta();
    halfMainCanvasSizeDelta = mainCanvasSizeDelta / 2;
    usingScreenSpaceCamera = pauseManager->getMainCanvas() && pauseManager->getMainCanvas()->isDrawnByCamera();
}

// The physics pass applies the kick of a shot, blends the camera state and lets a locked camera
// follow. Looking around belongs to the late pass.
void playerCamera::onStep() {
    currentFixedUpdateDeltaTime = getCurrentDeltaTime();
    if (cameraCanBeUsed) {
        // The exchange uses the noise up, so one shot turns the camera in one step. It goes in as
        // look input and so passes the same angle clamp as the player's own.
        if (std::exchange(addNoiseToCamera, false)) {
            horizontalInput = shotCameraNoise.x;
            verticalInput = shotCameraNoise.y;
            clampLookAngle(currentFixedUpdateDeltaTime);
            turn(currentFixedUpdateDeltaTime, 1);
        }
        slerpCameraState(currentState, lerpState, smoothBetweenState);
    }
    // While driving, the late pass does this instead. The two conditions exclude each other, so a
    // locked camera is not moved twice.
    if (!isCameraTypeFree() && !driving) followPlayerPositionOnLockedCamera(currentFixedUpdateDeltaTime);
}

void playerCamera::onFrame() {
    // Set anew in each frame because the target can change, for example to the hips on death.
    object->setSmoothingLeader(targetToFollow);
    if (usedByAI) {
        // For AI the rig is just a point on its target: no state offset, easing or collision is
        // applied in this pass.
        object->setPosition(targetToFollow->position());
        return;
    }
    checkCurrentRotationSpeed();
    // Has to be fresh before updateFreeCamera, whose pivot easing and glide both use it.
    currentUpdateDeltaTime = getCurrentDeltaTime();
    watchAiming();
    if (isCameraTypeFree()) {
        updateFreeCamera();
    } else {
        // The free rig is kept at its target and clear of walls even while a locked camera has the
        // view, as the main camera is hung back on it at release. A free camera gets this test in
        // the late pass.
        checkCameraPosition();
        object->setPosition(targetToFollow->position());
        updateLockedCamera();
    }
}

// Order matters: input is read, limited and then turned into rotation, and only then is the rig
// placed, because its offset is given in the rig's own axes and swings with the turn.
void playerCamera::onLateFrame() {
    currentLateUpdateDeltaTime = getCurrentDeltaTime();
    takeLookInput();
    clampLookAngle(currentLateUpdateDeltaTime);
    // Input comes once a frame, so the rig turns once a frame: a physics step would miss some and see some twice.
    if (cameraCanBeUsed && Clock::frameTime() > 0) turn(currentLateUpdateDeltaTime, stepsOfTurn());

    if (!usedByAI && isCameraTypeFree()) {
        placeOnTarget(); // Again, since sequences and animation may have moved the target.
        // Also while dead: the rig follows the body as it falls, and a body by a wall would take the camera into it.
        if (cameraCanBeUsed) checkCameraPosition();
    }
    if (!isCameraTypeFree() && driving) followPlayerPositionOnLockedCamera(currentLateUpdateDeltaTime);
    if (settings.showCameraGizmo) drawGizmos();
}

// The extra factor applies when the camera is to keep its pace in slow motion. With a frame of
// 0.01 s and a factor of 4 the result is 0.04 s. The value is also left in currentDeltaTime.
float playerCamera::getCurrentDeltaTime() {
    currentDeltaTime = Clock::frameTime() * (regularMovementOnBulletTime ? KRV_Utils::getCurrentDeltaTime() : 1);
    return currentDeltaTime;
}

void playerCamera::watchAiming() {
    playerAiming = playerControllerManager->aimingInFirstPerson || playerControllerManager->aimingInThirdPerson;
    // The exchange returns last frame's answer, so the time is stamped both when aiming starts and
    // when it ends, but not while it is held.
    if (std::exchange(playerAimingPreviously, playerAiming) != playerAiming) lastTimeAiming = Clock::now();
}

void playerCamera::updateFreeCamera() {
    // While dead or switched off, the pivot offset and the shake stand still, but the rig goes on
    // following its target below.
    if (cameraCanBeUsed && !dead) {
        pivotCameraTransform->setLocalPosition(lerp(pivotCameraTransform->localPosition(),
                                                    currentState.pivotPositionOffset,
                                                    currentUpdateDeltaTime * movementLerpSpeed));
        // The shake state is sent again in each frame while it lasts. Accelerated shaking takes
        // precedence over the named state.
        if (settings.enableShakeCamera && settings.shake && headBobManager)
            headBobManager->setState(settings.accelerateShaking ? "High Shaking" : currentCameraShakeStateName);
    }
    if (smoothGo || smoothReturn)
        glideToTarget();
    else
        placeOnTarget();
}

void playerCamera::placeOnTarget() {
    // The late pass calls this without checking for a glide; placing the rig here would cut the
    // glide short.
    if (smoothGo || smoothReturn) return;
    // The drop below the hips is along the world's vertical, whichever way the rig faces: 1 / 1.5,
    // about 0.67. The state's offset, in contrast, turns with the rig.
    const Vec3 offset = smoothFollow ? belowHips : object->directionToWorld(currentState.pivotParentPossitionOffset);
    object->setPosition(targetToFollow->position() + offset);
}

void playerCamera::glideToTarget() {
    const Vec3 goal = targetToFollow->position() + (smoothFollow ? belowHips : Vec3::zero);
    // Speed equals the distance left, but is at least 1. From 5 m away a frame of 0.02 s covers
    // 0.1 m, and within the last metre the pace is steady, so the rig arrives instead of closing
    // in for ever.
    const float speed = std::max(distance(object->position(), goal), 1.f);
    const Vec3 next = moveToward(object->position(), goal, speed * currentUpdateDeltaTime);
    object->setPosition(next);
    // The exact comparison works because moveToward returns the goal itself once it is within one
    // step. smoothFollow is left on, so a dead body is still followed below the hips.
    if (next == goal) smoothGo = smoothReturn = false;
}

// Sweeps a sphere from the pivot toward where the camera wants to be and stops the camera at the
// first thing hit. It takes its own delta time, since different passes call it.
void playerCamera::checkCameraPosition() {
    const Vec3 offset = currentState.camPositionOffset;
    const Vec3 pivot = pivotCameraTransform->position();
    // Eased first and tested there, so that no easing can carry it into a wall.
    const Vec3 eased = lerp(mainCameraTransform->localPosition(), offset, getCurrentDeltaTime() * movementLerpSpeed);
    // The eased offset is in the pivot's space; the cast needs a world direction of length 1, so
    // that hit.distance can be multiplied onto it.
    const Vec3 direction = pivotCameraTransform->directionToWorld(eased).normalized();
    const float reach = offset.length() + extraCameraCollisionDistance;
    // A cast does not see what it starts in, so under a low ceiling it has to be thinner. The character's own layer is
    // left out of that test, as the pivot is always within the character's capsule.
    const LayerMask ceilings = settings.layer & ~LayerMask::only(playerControllerSceneObject->layer());
    const float radius =
        Physics::checkSphere(pivot, maxCheckDist, ceilings, Triggers::pass) ? maxCheckDist / 2 : maxCheckDist;

    // Coming in from a farther state it is still beyond `reach`.
    const RayHit hit =
        Physics::castSphere(pivot, radius, direction, std::max(reach, eased.length()), settings.layer, Triggers::pass);
    mainCameraTransform->setLocalPosition(
        hit ? pivotCameraTransform->pointToLocal(pivot + direction * hit.distance).withY(offset.y) : eased);
}

bool playerCamera::isCameraPlacedInFirstPerson() const {
    // A tolerance of 1 cm, because easing by a fraction of the remaining way comes close to the
    // pivot without quite reaching it.
    return distance(mainCameraTransform->position(), pivotCameraTransform->position()) < 0.01f;
}

void playerCamera::onGroundOrOnAir(bool state) {
    onGround = state;
    // Leaving the ground asks for the pivot angle to be adjusted. Landing does not withdraw the
    // request here.
    if (!onGround) adjustPivotAngle = true;
}

// Jumps there at once, without a glide, so the target must not be null. The state's offset is
// added at the next regular placement.
void playerCamera::setTargetToFollow(Ref<Transform> newTargetToFollow) {
    targetToFollow = newTargetToFollow;
    object->setPosition(targetToFollow->position());
}

void playerCamera::death(bool state, bool followHips) {
    dead = state;
    if (headBobManager) headBobManager->playerAliveOrDead(dead);
    // In first person, or when the body is not to be followed, the target stays as it is and no
    // glide starts; the dead flag and the head bob have been updated by then.
    if (firstPersonActive || (dead && !followHips)) return;
    targetToFollow = dead ? hips : playerControllerSceneObject;
    // Death glides to the hips and keeps following them; revival glides back to the character.
    // Setting both flags here means a change midway turns the glide round.
    smoothFollow = smoothGo = dead;
    smoothReturn = !dead;
}

// Stores the wish only; updateFreeCamera passes it on to the head bob. Setting it to false stops
// that but leaves the last shake state selected, which stopShakeCamera resets.
void playerCamera::setShakeCameraState(bool state, const std::string& stateName) {
    settings.shake = state;
    currentCameraShakeStateName = stateName;
}

void playerCamera::stopShakeCamera() {
    settings.shake = settings.accelerateShaking = false;
    if (headBobManager) headBobManager->setDefaultState();
}

void playerCamera::playOrPauseHeadBob(bool state) {
    if (headBobManager) headBobManager->playOrPauseHeadBob(state);
}

void playerCamera::setFirstOrThirdHeadBobView(bool state) {
    if (headBobManager) headBobManager->setFirstOrThirdHeadBobView(state);
}

// True means the player takes control, so the AI flag is the opposite. On handing back to the AI,
// the camera offset returns to that of the start state.
void playerCamera::overrideTurretControlState(bool state) {
    usedByAI = !state;
    if (usedByAI) setOverrideCameraPosition(true);
}

void playerCamera::setOverrideCameraPosition(bool state) {
    const Vec3 offset = state ? offsetInitialPosition : cameraInitialPosition;
    // The offset is written into the list before the state is selected, so that the selection
    // picks it up. A negative index means no state has the default name, and the list is left
    // alone.
    if (const int index = lastStateNamed(defaultStateName); index >= 0)
        playerCameraStates[index].camPositionOffset = offset;
    setCameraState(defaultStateName);
    // Moves the camera there directly; otherwise it would ease over from its old place.
    mainCameraTransform->setLocalPosition(offset);
}

void playerCamera::addNewLockedCameraSystemToLevel() { clone(lockedCameraSystemTemplate, Vec3::zero, Quat::identity); }

void playerCamera::addNewLockedCameraLimitSystemToLevel() {
    clone(lockedCameraLimitSystemTemplate, Vec3::zero, Quat::identity);
}

void playerCamera::addNewLockedCameraTemplateTypeLevel(int cameraIndex) {
    // The range is tested before the entry is read, so a bad index and an empty slot both end in
    // the warning with nothing created.
    if (!lockedCameraTemplatesTypesList.hasIndex(cameraIndex) ||
        !lockedCameraTemplatesTypesList[cameraIndex].lockedCameraTemplate) {
        logWarning("WARNING: template of the selected camera doesn't exist or is not configured on this list, "
                   "make sure a template is assigned");
        return;
    }
    clone(lockedCameraTemplatesTypesList[cameraIndex].lockedCameraTemplate, Vec3::zero, Quat::identity);
}

void playerCamera::debugPrint(const std::string& text) const {
    if (showDebugPrint) logInfo(fmt::format("{}: {}", object->name(), text));
}

void playerCamera::drawGizmos() const {
    for (const cameraStateInfo& state : playerCameraStates) {
        if (!state.showGizmo) continue;
        const Vec3 pivot = object->pointToWorld(state.pivotPositionOffset);
        const Vec3 eye = object->pointToWorld(state.pivotPositionOffset + state.camPositionOffset);
        DebugDraw::line(object->position(), pivot, settings.linesColor);
        DebugDraw::line(pivot, eye, settings.linesColor);
        DebugDraw::sphere(pivot, settings.gizmoRadius, state.gizmoColor);
        DebugDraw::sphere(eye, settings.gizmoRadius, state.gizmoColor);
    }
    // The rest needs a current locked view, which may be null while the camera is free.
    if (isCameraTypeFree()) return;

    if (currentLockedCameraAxisInfo->useWaypoints)
        drawWaypoints({originWaypoint, targetWaypoint}, settings.gizmoRadius, settings.linesColor);
    if (currentLockedCameraAxisInfo->useBoundToFollowPlayer) DebugDraw::box(focusArea.bounds(), settings.linesColor);
    if (useCameraLimit) {
        // Both horizontal parts start with the depth limits, then the one along the line of
        // movement is replaced by the width limit. All are distances from the limit position: at
        // 10, with 3 to the left and 5 to the right, the box runs from 7 to 15.
        Vec3 below{depthLimitBackward, heightLimitLower, depthLimitBackward};
        Vec3 above{depthLimitFront, heightLimitUpper, depthLimitFront};
        below[alongLine()] = widthLimitLeft;
        above[alongLine()] = widthLimitRight;
        DebugDraw::box({currentCameraLimitPosition - below, currentCameraLimitPosition + above}, settings.linesColor);
    }
}

} // namespace game
