// Handing the camera from the free rig to a locked camera, and back.

#include "camera/rig/player_camera.h"
#include "camera/see_through/set_transparent_surfaces.h"
#include "common/poses.h"
#include "foundation/motor/player_controller.h"
#include "movement/point_and_click/player_nav_mesh_system.h"
#include "platform/scene/pose_smoothing.h"
#include "platform/ui/widget.h"
#include "vehicles/core/vehicle_hud_manager.h"
#include "weapons/manager/player_weapons_manager.h"

namespace game {

// Moves the main camera between the transforms it hangs from while free and the chain used by
// locked views. A lock, or a release on foot, sets up the new chain, hangs the camera in it and
// then brings its local pose to zero, at once or by a glide. previousLockedCameraAxisInfo names
// the view that holds the camera and goes null as a release begins, so repeated calls can be told
// from real changes. cameraType becomes locked early in a lock but free only when a release ends,
// so the glide back still counts as locked.
ENUM(playerCamera::typeOfCamera, free, locked);

// lockedView::EnterSettings and lockedView::ViewKindSettings of the locked cameras.
CONCERN(cameraAxis,
        FIELDS(smoothCameraTransition, (cameraTransitionSpeed, "1/s", 0), useZeroCameraTransition,
               useDifferentCameraFov, (fovValue, "degrees", 0, 180), useTransparetSurfaceSystem, useWiredEvent,
               useWiredEventOnEnter, wiredEventOnEnter, useWiredEventOnExit, wiredEventOnExit, useTankControls,
               useRelativeMovementToLockedCamera, changeRootMotionActive, useRootMotionActive, usePointAndClickSystem,
               use2_5dView, pivot2_5d, lookDirection2_5d, useDefaultZValue2_5d, moveInXAxisOn2_5d,
               moveCameraLimitsX2_5d, moveCameraLimitsY2_5d, clampAimDirections, numberOfAimDirections, useTopDownView,
               topDownPivot, topDownLookDirection, moveCameraLimitsXTopDown, moveCameraLimitsYTopDown));

// rig::LockedChainSettings; whether a locked camera has the view. The view's records belong to the level.
CONCERN(playerCamera,
        FIELDS(lockedCameraElementsParent, lockedCameraPivot, lockedCameraAxis, lockedCameraPosition,
               auxLockedCameraAxis, lockedMainCameraTransform),
        STATE(cameraType, cameraCurrentlyLocked, lockedCameraMoving, lockedCameraChanged),
        CODE_ONLY(currentLockedCameraAxisInfo, previousLockedCameraAxisInfo), METHODS(lockedCameraMovement));

void playerCamera::setCameraToFreeOrLocked(typeOfCamera state, Shared<cameraAxis> lockedCameraInfo) {
    if (state == typeOfCamera::locked)
        lockCamera(lockedCameraInfo);
    else if (previousLockedCameraAxisInfo) // Neither free nor on the way there.
        freeCamera(lockedCameraInfo);
}

// Takes the camera from the free rig or from another locked view; previous is null in the first
// case. The steps depend on each other's state, so their order matters.
void playerCamera::lockCamera(Shared<cameraAxis> view) {
    currentLockedCameraAxisInfo = view;
    const Shared<cameraAxis> previous = previousLockedCameraAxisInfo;
    // Entering the view that already holds the camera changes nothing and fires no events. A
    // release clears the previous view at once, so locking the same view again during the glide
    // back runs in full.
    if (view == previous) return;
    debugPrint("locked to " + view->name);

    // The camera may still hang in the locked chain from the last view. Detached, it is not
    // carried along when that chain jumps to the new place.
    mainCamera->object->setParent(nullptr);
    placeLockedChain(*view);
    keepMovementFrame();
    takeViewKind(*view);
    setPointAndClick(view->usePointAndClickSystem);
    cameraType = typeOfCamera::locked;

    // Before the camera's own field of view, which selecting a state would undo.
    if (previousFreeCameraStateName.empty()) {
        // An empty name means no free state is waiting to be restored. Going from one locked view
        // to the next leaves the name alone, so a later release returns to the state from before
        // the first lock, not to the locked one.
        previousFreeCameraStateName = standingStateName();
        setCameraState(defaultLockedCameraStateName);
        resetCurrentCameraStateAtOnce();
    }
    if (!previouslyInFirstPerson && weaponsManager && weaponsManager->isUsingWeapons())
        activateAiming(powersManager->aimsettings.aimSide);
    restartFollowing(*view);
    enterLockedChain(*view);

    playerControllerManager->setLockedCameraState(true, view->useTankControls, view->useRelativeMovementToLockedCamera);
    if (view->changeRootMotionActive) playerControllerManager->useRootMotionActive = view->useRootMotionActive;
    // Has to follow enterLockedChain, which reads usingLockedZoomOn to decide on the field of
    // view; the reset clears that flag.
    if (previous && (usingLockedZoomOn || previous->cameraCanRotate || previous->canMoveCamera)) resetLockedInput();
    setSeeThrough(view->useTransparetSurfaceSystem);

    if (previous) callLockedCameraEventOnExit(previous);
    // Set between the two events: the exit handler still finds the old view here, and an enter
    // handler that locks the same view again returns early.
    previousLockedCameraAxisInfo = view;
    callLockedCameraEventOnEnter(view);
}

// A view with a pivot gives its axis and camera position relative to that pivot, so they are
// copied as local poses. A view without one gives them as world poses, and the pivot of the chain
// is left where it was.
void playerCamera::placeLockedChain(const cameraAxis& view) {
    if (view.lockedCameraPivot) {
        copyPose(lockedCameraPivot, view.lockedCameraPivot);
        copyLocalPose(lockedCameraAxis, view.axis);
        copyLocalPose(lockedCameraPosition, view.cameraPosition);
        // Puts the pivot directly at its follow position, so the view does not open at the
        // authored pivot and travel from there.
        if (view.useZeroCameraTransition) lockedCameraPivot->setPosition(getPositionToLimit(false));
    } else {
        copyPose(lockedCameraAxis, view.axis);
        copyPose(lockedCameraPosition, view.cameraPosition);
    }
    lookCameraParent->setLocalPose(Vec3::zero, Quat::identity);
}

/// The player goes on moving as under the last camera until the stick is let go.
void playerCamera::keepMovementFrame() {
    // Runs when coming from a free camera, not between locked views. cameraCurrentlyLocked also
    // stays true during the glide back, so a lock in that time keeps the first-person answer from
    // before the first lock.
    if (!cameraCurrentlyLocked) {
        previouslyInFirstPerson = firstPersonActive;
        previousLockedCameraAxisTransform = mainCameraTransform;
        cameraCurrentlyLocked = true;
    }
    // Comes after firstPersonActive has been remembered, as freeCamera uses that answer to go back
    // to first person.
    changeCameraToThirdOrFirstView(false);
    // Null after releaseMotor, for instance when a new lock interrupts the glide back; the
    // movement axes are then left as they are.
    if (!previousLockedCameraAxisTransform) return;
    setCurrentAxisTransformValues(previousLockedCameraAxisTransform);
    lockedCameraCanFollow = false;
}

// Both flags are written for every view, so a kind left on by the last view is switched off here.
// A top-down view keeps the world3d movement mode.
void playerCamera::takeViewKind(const cameraAxis& view) {
    using2_5ViewActive = view.use2_5dView;
    useTopDownView = view.useTopDownView;
    horizontalCameraLimitActiveOnGround = !using2_5ViewActive;
    playerControllerManager->lockedPlayerMovement = using2_5ViewActive
                                                        ? playerController::lockedPlayerMovementMode::world2_5d
                                                        : playerController::lockedPlayerMovementMode::world3d;
    if (using2_5ViewActive) {
        copyLocalPose(lookCameraPivot, view.pivot2_5d);
        copyLocalPose(lookCameraDirection, view.lookDirection2_5d);
        originalLockedCameraPivotPosition = view.originalLockedCameraPivotPosition;
        moveInXAxisOn2_5d = view.moveInXAxisOn2_5d;
        clampAimDirections = view.clampAimDirections;
        numberOfAimDirections = static_cast<int>(view.numberOfAimDirections);
        if (view.useDefaultZValue2_5d) movePlayerToDefaultHorizontalValue2_5d();
    }
    // Writes the same two transforms as the 2.5D branch, so if a view has both kinds on, the
    // top-down poses stand.
    if (useTopDownView) {
        copyLocalPose(lookCameraPivot, view.topDownPivot);
        copyLocalPose(lookCameraDirection, view.topDownLookDirection);
    }
}

// Drops what following had built up under the last view. It reads the pivot's position, so
// placeLockedChain has to come first.
void playerCamera::restartFollowing(const cameraAxis& view) {
    if (view.lockedCameraPivot) {
        newVerticalPosition = lockedCameraPivot->position().y;
        newHorizontalPosition = lockedCameraPivot->position()[alongLine()];
    }
    // A box that was never built is smaller than the body, and would shake between its two sides.
    if (view.useBoundToFollowPlayer && focusArea.bounds().size() == Vec3::zero) calculateBoundPosition(false);
    if (view.lookAtPlayerPosition) turnTowardPlayer(1);
    horizontalOffsetOnSide = horizontalOffsetOnSideOnMoving = verticalOffsetOnMove = Vec3::zero;
    checkClosestWaypooints = false;
    adjustLockedCameraAxisPositionOnGravityChangeRoutine.stop();
}

// Parenting comes before the move, because the move's goal is a zero pose relative to the new
// parent.
void playerCamera::enterLockedChain(const cameraAxis& view) {
    mainCamera->object->setParent(lockedCameraPosition);
    moveCameraOntoParent(view.smoothCameraTransition, true);
    // Zoom left on by the previous locked view is undone first, and this wins over the new view's
    // own field of view.
    if (previousLockedCameraAxisInfo && usingLockedZoomOn)
        setFovForTransition(currentState.initialFovValue, view.smoothCameraTransition);
    else if (view.useDifferentCameraFov)
        setFovForTransition(view.fovValue, view.smoothCameraTransition);
}

void playerCamera::resetLockedInput() {
    currentLockedLoonAngle = currentLockedMoveCameraPosition = Vec2::zero;
    lastTimeLockedSpringRotation = lastTimeLockedSpringMovement = 0;
    usingLockedZoomOn = false;
}

// The caller makes sure that a locked view is held. The given view supplies the direction, speed
// and smoothness of the return, and must be set even while driving, since its enter event is
// called at the end.
void playerCamera::freeCamera(Shared<cameraAxis> view) {
    const Shared<cameraAxis> previous = previousLockedCameraAxisInfo;
    debugPrint("freed from " + previous->name);
    if (driving) {
        // In a vehicle there is no glide: the transition ends at once, and the vehicle's HUD
        // manager, if there is one, is then handed the camera.
        moveCameraOntoParent(false, false);
        releaseMotor();
        const Ref<SceneObject> vehicle = playerControllerManager->getCurrentVehicle();
        if (vehicle && vehicle->get<vehicleHUDManager>())
            vehicle->get<vehicleHUDManager>()->setPlayerCameraParentAndPosition(mainCamera->object, this);
    } else {
        // The glide reads its speed through this pointer in each frame, so it has to name the new
        // view before enterFreeChain starts it.
        currentLockedCameraAxisInfo = view;
        enterFreeChain(*view);
        releaseMotor();
        if (previouslyInFirstPerson)
            changeCameraToThirdOrFirstView(true);
        else if (weaponsManager && weaponsManager->isAimingWeapons())
            activateAiming(powersManager->aimsettings.aimSide);
    }

    setLookAtTargetState(false, nullptr);
    // This and the clearing of the previous view wait until enterFreeChain is done, which reads
    // both to decide whether the field of view must go back.
    resetLockedInput();
    previousLockedCameraAxisInfo = nullptr;
    useCameraLimit = false;
    if (previous->changeRootMotionActive) playerControllerManager->setOriginalUseRootMotionActiveState();
    if (usingSetTransparentSurfacesPreviously) setSeeThrough(false);
    callLockedCameraEventOnEnter(view);
    callLockedCameraEventOnExit(previous);
}

void playerCamera::enterFreeChain(const cameraAxis& view) {
    if (!previousFreeCameraStateName.empty()) {
        // The exchange empties the name, so the next lock records the free state afresh. The state
        // is restored before the field of view is set below, which takes its target from
        // currentState.
        setCameraState(std::exchange(previousFreeCameraStateName, {}));
        resetCurrentCameraStateAtOnce();
    }
    // The rig takes the yaw and its pivot the pitch, so the free camera starts out looking the way
    // the view's axis does.
    object->setEulerAngles(object->eulerAngles().withY(view.axis->eulerAngles().y));
    pivotCameraTransform->setLocalEulerAngles(
        pivotCameraTransform->localEulerAngles().withX(view.axis->localEulerAngles().x));
    // The pivot takes its pitch from here in every frame.
    lookAngle = {0, deltaAngle(0, view.axis->localEulerAngles().x)};

    mainCamera->object->setParent(mainCameraTransform);
    moveCameraOntoParent(view.smoothCameraTransition, false);
    if (previousLockedCameraAxisInfo->useDifferentCameraFov || usingLockedZoomOn)
        setFovForTransition(currentState.initialFovValue, view.smoothCameraTransition);
}

// Undoes what lockCamera set in the motor and the view kind. It does not touch cameraType, which
// endTransition changes.
void playerCamera::releaseMotor() {
    if (using2_5ViewActive) horizontalCameraLimitActiveOnGround = true;
    using2_5ViewActive = useTopDownView = false;
    previousLockedCameraAxisTransform = nullptr;
    lockedCameraChanged = false;
    setPointAndClick(false);

    playerController& motor = *playerControllerManager;
    motor.lockedPlayerMovement = playerController::lockedPlayerMovementMode::world3d;
    motor.lockedCameraActive = false;
    motor.useTankControls = false;
    motor.tankModeCurrentlyEnabled = false;
    motor.useRelativeMovementToLockedCamera = false;
    motor.checkCameraDirectionFromLockedToFree = true;
}

void playerCamera::setPointAndClick(bool state) {
    // The new wish is recorded even without a manager. Switching on is skipped if the mode is
    // already enabled, and switching off if neither the last view nor the player had it on. From a
    // point-and-click view to a plain one, the exchange yields true and the manager is told to
    // stop.
    const bool wasOn = std::exchange(usingPlayerNavMeshPreviously, state) || playerNavMeshEnabled;
    if (playerNavMeshManager && (state ? !playerNavMeshEnabled : wasOn))
        playerNavMeshManager->setPlayerNavMeshEnabledState(state);
}

void playerCamera::setSeeThrough(bool state) {
    usingSetTransparentSurfacesPreviously = state;
    if (setTransparentSurfacesManager) setTransparentSurfacesManager->setCheckSurfaceEnabled(state);
}

void playerCamera::setFovForTransition(float target, bool smooth) {
    if (!smooth) quickChangeFovValue(target);
    setMainCameraFov(target, zoomSpeed); // Also ends a change that is under way.
}

void playerCamera::moveCameraOntoParent(bool smooth, bool toLocked) {
    // A zone is entered within a physics step, whose moves would be drawn as motion.
    appWide<PoseSmoothing>().cut(toLocked ? lockedCameraPivot : object);
    if (smooth) {
        lockedCameraMovement(toLocked);
        return;
    }
    // A glide still running would go on writing the local pose after this jump.
    lockedCameraRoutine.stop();
    mainCamera->object->setLocalPose(Vec3::zero, Quat::identity);
    endTransition(toLocked);
}

void playerCamera::lockedCameraMovement(bool isBeingSetToLocked) {
    restart(lockedCameraRoutine, glideOntoParent(isBeingSetToLocked));
}

// Takes the local pose under the new parent as the start and eases it to zero. The speed is a rate
// per second: at 2 the glide takes half a second, at 0.02 s a frame about 25 frames. It must be
// above 0 for the loop to end.
Sequence playerCamera::glideOntoParent(bool toLocked) {
    lockedCameraMoving = true;
    const Ref<Transform> camera = mainCamera->object;
    const Vec3 position = camera->localPosition();
    const Quat rotation = camera->localRotation();
    for (float t = 0; t < 1;) {
        co_await nextFrame();
        t += getCurrentDeltaTime() * currentLockedCameraAxisInfo->cameraTransitionSpeed;
        camera->setLocalPose(lerp(position, Vec3::zero, t), slerp(rotation, Quat::identity, t));
    }
    endTransition(toLocked);
    if (toLocked) co_return;

    // Aiming that began or ended on the way took the camera for locked.
    if (lookingAtPoint) setLookAtTargetState(false, nullptr);
    // Another state means that a free one is already selected. Otherwise aiming is started or
    // ended once more, now that cameraType says free.
    if (currentStateName != defaultLockedCameraStateName) co_return;
    if (aimingInThirdPerson)
        activateAiming(powersManager->aimsettings.aimSide);
    else
        deactivateAiming();
}

// For a release this is where the rig counts as free again. For a lock cameraType was set long
// before, and lockedCameraChanged marks the arrival.
void playerCamera::endTransition(bool toLocked) {
    lockedCameraMoving = false;
    if (toLocked) {
        lockedCameraChanged = true;
    } else {
        cameraType = typeOfCamera::free;
        cameraCurrentlyLocked = false;
        if (currentLockedCameraCursor) currentLockedCameraCursor->setOffset(Vec2::zero); // A free camera aims ahead.
    }
}

void playerCamera::callLockedCameraEventOnEnter(Shared<cameraAxis> view) {
    if (view->useWiredEvent && view->useWiredEventOnEnter) view->wiredEventOnEnter();
}

void playerCamera::callLockedCameraEventOnExit(Shared<cameraAxis> view) {
    if (view->useWiredEvent && view->useWiredEventOnExit) view->wiredEventOnExit();
}

} // namespace game
