// What the rest of the game asks of the motor: freezing, speeds, aiming, the view, driving and the body.

#include "camera/rig/player_camera.h"
#include "foundation/feedback/foot_step_manager.h"
#include "foundation/krv_utils.h"
#include "foundation/motor/player_controller.h"
#include "hud/state_icons/character_state_icon_system.h"
#include "platform/animation/animator.h"
#include "platform/physics/collider.h"

namespace game {

// Gives the rest of the game its controls over the motor: calls that freeze it, change its speeds,
// choose the view and hand control to the AI, navigation or a vehicle. They leave their results in
// fields shared with the stepping code, such as `canMove`, `usedByAI` and `walkSpeed`, and pass
// some changes straight on to the animator, the camera manager or the colliders. The calls that
// undo a speed change copy back the `original...` values, so those must be recorded before the
// first change. The icon and foot step managers may be absent; the other pieces are used without a
// check and must be set first.
ENUM(playerController::lockedPlayerMovementMode, world3d, world2_5d);

// The character's other pieces, its identity, and freezing.
COMPONENT(playerController,
          FIELDS(playerInput, playerCameraSceneObject, playerCameraManager, mainCameraTransform, animator,
                 mainRigidbody, capsule, mainCollider, zeroFrictionMaterial, highFrictionMaterial, gravityManager,
                 headBobManager, stepManager, weaponsManager, powersManager, healthManager, IKSystemManager,
                 characterStateIconManager, characterMeshSceneObject, extraCharacterMeshSceneObject, playerID,
                 visibleToAI, regularMovementOnBulletTime),
          STATE(isDead, playerSetAsChildOfParent, physicMaterialAssigmentPaused, (originalHeight, "m"),
                (originalRadius, "m"), canMove, inputCanBeUsed, usingDevice, gamePaused, headBobPaused,
                setHeadbodStatesPaused, (lastTimeMoved, "s"), (currentDeltaTime, "s")),
          METHODS(setPlayerID, setPlayerDeadState, setVisibleToAIState, setCharacterStateIcon,
                  disableCharacterStateIcon, setMainColliderState, setPhysicMaterialAssigmentPausedState,
                  setHighFrictionMaterial, setZeroFrictionMaterial, setCharacterMeshSceneObject,
                  setCharacterMeshSceneObjectState, setFootStepManagerState, setPlayerAndCameraParent,
                  setPlayerSetAsChildOfParentState, destroyCharacterAtOnce, changeScriptState, smoothChangeScriptState,
                  enableOrDisablePlayerControllerScript, setGamePausedState, setHeadBobPausedState, setLastTimeMoved,
                  setUsingDeviceState, updateComponent));

// motor::WalkSettings; walking and the sprint values.
CONCERN(playerController,
        FIELDS((walkSpeed, "", 0, 1), increaseWalkSpeedEnabled, increaseWalkSpeedValue,
               holdButtonToKeepIncreasedWalkSpeed, canRunThirdPersonActive, sprintEnabled, changeCameraFovOnSprint,
               shakeCameraOnSprintThirdPerson, sprintThirdPersonCameraShakeName, useSecondarySprintValues,
               sprintVelocity, (sprintJumpPower, "m/s"), (sprintAirSpeed, "m/s"), sprintAirControl, moveSpeedMultiplier,
               animSpeedMultiplier),
        STATE(running, increaseWalkSpeedActive),
        METHODS(inputSetIncreaseMovementSpeedState, setIncreaseMovementSpeedState, setWalkSpeedValue,
                setOriginalWalkSpeed, setWalkByDefaultState, resetPlayerControllerMovementValues, setReducedVelocity,
                setNormalVelocity, setRunnningState, setSprintEnabledState, changeSprintFovThirdPerson));

// The view, and control by something other than the player's input.
CONCERN(playerController, FIELDS(canGetOnVehicles, canDrive, usedByAI),
        STATE(firstPersonActive, lockedCameraActive, useTankControls, tankModeCurrentlyEnabled,
              useRelativeMovementToLockedCamera, checkCameraDirectionFromLockedToFree, lockedPlayerMovement,
              overrideMainCameraTransformActive, overrideMainCameraTransform, driving, currentVehicle, drivingRemotely,
              overridingElement, characterControlOverrideActive, playerNavMeshEnabled, navMeshMoveInput),
        METHODS(setFirstPersonViewActiveState, set3dOr2_5dWorldType, setDrivingRemotelyState, setOverridingElementState,
                changeHeadScale, changeControlInputType, overrideCharacterControlState, startOverride, stopOverride,
                setPlayerNavMeshEnabledState));

// Freezing and pausing.

void playerController::changeScriptState(bool state) {
    canMove = state;
    stopAnimatorSteering();
    // The slowed fall ends here too, and the head bob is handed back in case a sprint shake had
    // paused it.
    isMoving = jump = jumpInput = doubleJump = slowingFall = slowingFallInput = setHeadbodStatesPaused = false;
    // A slowed fall may have changed the multiplier. With `slowingFall` just cleared, it has to be
    // put back here.
    gravityMultiplier = currentGravityMultiplier;
    resetPlayerControllerInput();
}

// Touches only `canMove` and the inputs. Unlike `changeScriptState`, it leaves a pending jump and
// a slowed fall as they are.
void playerController::smoothChangeScriptState(bool state) {
    canMove = state;
    // A fade still running from the last freeze must end here, or it would go on shrinking the
    // input of a character that can move again.
    if (state)
        resetInputRoutine.stop();
    else
        smoothResetPlayerControllerInput();
}

bool playerController::canUseInput() const {
    return canMove && !jetPackEquiped && !flyModeActive && !usedByAI && !isTankModeActive() && !playerNavMeshEnabled &&
           !driving;
}

// Switching off also clears the movement parameters, so that the values of the last step do not
// stay behind in the animator. Switching on writes none of them.
void playerController::enableOrDisablePlayerControllerScript(bool state) {
    setEnabled(state);
    if (state) return;
    for (const char* parameter : {"Forward", "Turn", "Jump", "JumpLeg", "Horizontal", "Vertical"})
        animator->setFloat(parameter, 0);
    animator->setBool("Moving", false);
}

void playerController::setGamePausedState(bool state) {
    gamePaused = state;
    // Stamped on pausing and on resuming, so time counted from `lastTimeMoved` starts again and a
    // long pause does not count as standing idle.
    setLastTimeMoved();
}

void playerController::setUsingDeviceState(bool state) {
    usingDevice = state;
    setLastTimeMoved();
}

float playerController::getCurrentScaleTime() const { return KRV_Utils::getCurrentDeltaTime(); }

// Also stores the result in `currentDeltaTime`, which is why it is not const. With
// `regularMovementOnBulletTime` set and a factor of 4, a frame time of 0.005 s becomes 0.02 s;
// without it the frame time is used as it is.
float playerController::getCurrentDeltaTime() {
    currentDeltaTime = Clock::frameTime() * (regularMovementOnBulletTime ? getCurrentScaleTime() : 1);
    return currentDeltaTime;
}

// Walking and running.

void playerController::inputSetIncreaseMovementSpeedState(bool state) {
    // Unlike the other inputs, this one works under tank controls.
    if (jetPackEquiped || flyModeActive || !canMove || usedByAI || playerNavMeshEnabled || driving) return;
    if (!isEnabled() || !increaseWalkSpeedEnabled) return;
    // While the button must be held, press and release are passed on as they come, and
    // `increaseWalkSpeedActive` plays no part.
    if (holdButtonToKeepIncreasedWalkSpeed) {
        setIncreaseMovementSpeedState(state);
    } else if (state) {
        // Only a press toggles; the release arrives with `state` false and does nothing. Press,
        // release, press therefore gives fast, still fast, normal.
        increaseWalkSpeedActive = !increaseWalkSpeedActive;
        setIncreaseMovementSpeedState(increaseWalkSpeedActive);
    }
}

// The flag is inverted because the second argument asks for the original speed. Ending the
// increase returns to the walk speed recorded at the start, not to one set in between.
void playerController::setIncreaseMovementSpeedState(bool state) {
    setAnimatorGeneralMovementSpeed(increaseWalkSpeedValue, !state);
}

// Both values pass through `setWalkSpeedValue`, which clamps to 0..1, so asking for 1.5 gives 1.
void playerController::setAnimatorGeneralMovementSpeed(float newValue, bool setOriginalValue) {
    setWalkSpeedValue(setOriginalValue ? originalWalkSpeedValue : newValue);
}

// Restoring means allowing the run: no start value is kept for this flag, so `setOriginalValue`
// gives true whatever `newState` is.
void playerController::setAnimatorCanRunState(bool newState, bool setOriginalValue) {
    canRunThirdPersonActive = newState || setOriginalValue;
}

void playerController::setPlayerControllerMovementValues(float moveSpeedMultiplierValue, float animSpeedMultiplierValue,
                                                         float jumpPowerValue, float airSpeedValue,
                                                         float airControlValue) {
    moveSpeedMultiplier = moveSpeedMultiplierValue;
    animSpeedMultiplier = animSpeedMultiplierValue;
    jumpPower = jumpPowerValue;
    // One value serves both ways of moving, with and without an animator.
    airSpeed = noAnimatorAirSpeed = airSpeedValue;
    airControl = airControlValue;
}

void playerController::resetPlayerControllerMovementValues() {
    setPlayerControllerMovementValues(originalMoveSpeedMultiplier, originalAnimationSpeed, originalJumpPower,
                                      originalAirSpeed, originalAirControl);
    // Must follow the call above, which writes `originalAirSpeed` to both air speeds. With
    // originals of 6 and 4, both become 6 there, and this line brings the second back to 4.
    noAnimatorAirSpeed = originalNoAnimatorAirSpeed;
}

// The secondary values apply in every view, and `sprintVelocity` serves as both the move and the
// animation multiplier. The camera effects below need a free third-person camera, and the shake is
// reached only if the field of view change is enabled as well.
void playerController::setRunnningState(bool state) {
    running = state;
    if (useSecondarySprintValues && state)
        setPlayerControllerMovementValues(sprintVelocity, sprintVelocity, sprintJumpPower, sprintAirSpeed,
                                          sprintAirControl);
    else if (useSecondarySprintValues)
        resetPlayerControllerMovementValues();

    if (lockedCameraActive || !sprintEnabled || !changeCameraFovOnSprint || firstPersonActive) return;
    changeSprintFovThirdPerson(state);
    if (!shakeCameraOnSprintThirdPerson) return;
    // Set together with the shake, so that the head bob does not choose another camera state while
    // the sprint shake runs.
    setHeadbodStatesPaused = state;
    playerCameraManager->settings.shake = state;
    playerCameraManager->currentCameraShakeStateName = sprintThirdPersonCameraShakeName;
}

bool playerController::playerCanRunNow() const {
    if (!firstPersonActive) return canRunThirdPersonActive;
    // In first person, only forward input runs by default. Backing up, and also a pure sidestep
    // with `verticalInput` at 0, needs `noAnimatorCanRunBackwards`.
    return noAnimatorCanRun && (verticalInput > 0 || noAnimatorCanRunBackwards);
}

void playerController::changeSprintFovThirdPerson(bool value) { playerCameraManager->changeCameraFov(value); }

// Aiming and the view.

void playerController::enableOrDisableAiminig(bool state) {
    // The camera manager decides the view here, not `firstPersonActive`. At most one of the two
    // flags ends up true, and calling again after a change of view moves the aim to the other
    // flag.
    const bool firstPerson = playerCameraManager->isFirstPersonActive();
    aimingInFirstPerson = state && firstPerson;
    aimingInThirdPerson = state && !firstPerson;
    if (!state) lastTimePlayerUserInput = 0;
}

void playerController::setCheckToKeepWeaponAfterAimingWeaponFromShootingState(bool state) {
    checkToKeepWeaponAfterAimingWeaponFromShooting = state;
    // Stamped only when the flag is cleared, so the time tells how long ago keeping the weapon
    // ended.
    if (!state) lastTimeCheckToKeepWeapon = Clock::now();
}

bool playerController::isCheckToKeepWeaponAfterAimingWeaponFromShooting() const {
    return checkToKeepWeaponAfterAimingWeaponFromShooting;
}

void playerController::setOriginalLookAlwaysInCameraDirectionState() {
    lookAlwaysInCameraDirection = originalLookAlwaysInCameraDirection;
}

void playerController::setLockedCameraState(bool state, bool useTankControlsValue,
                                            bool useRelativeMovementToLockedCameraValue) {
    lockedCameraActive = state;
    useTankControls = useTankControlsValue;
    // Tank controls count only under a locked camera, though `useTankControls` keeps the request
    // even when `state` is false.
    tankModeCurrentlyEnabled = state && useTankControlsValue;
    useRelativeMovementToLockedCamera = useRelativeMovementToLockedCameraValue;
    if (!state) checkCameraDirectionFromLockedToFree = true;
}

void playerController::set3dOr2_5dWorldType(bool movingOn3dWorld) {
    lockedPlayerMovement = movingOn3dWorld ? lockedPlayerMovementMode::world3d : lockedPlayerMovementMode::world2_5d;
}

void playerController::overrideMainCameraTransformDirection(Ref<Transform> newCameraDirection, bool overrideState) {
    overrideMainCameraTransform = newCameraDirection;
    overrideMainCameraTransformActive = overrideState;
}

// Driving, and control by others.

void playerController::setDrivingState(bool state, Ref<SceneObject> vehicle) {
    driving = state;
    // The vehicle argument is ignored on leaving, so `currentVehicle` is null whenever `driving`
    // was cleared here.
    currentVehicle = state ? vehicle : nullptr;
    stopAnimatorSteering();
    playerCameraManager->setDrivingState(state);
}

void playerController::changeHeadScale(bool state) {
    // While driving remotely the head keeps its scale, whichever state is asked for.
    if (!drivingRemotely) head->setLocalScale(state ? Vec3::zero : Vec3::one);
}

void playerController::changeControlInputType(bool value) {
    usedByAI = value;
    // Cleared only when the AI takes over, so that the player's last axes do not keep moving the
    // character.
    if (value) resetPlayerControllerInput();
}

// The two flags are opposites: overriding takes the character from the AI, and stopping gives it
// to the AI, whoever controlled it before.
void playerController::overrideCharacterControlState(bool state) {
    characterControlOverrideActive = state;
    usedByAI = !state;
}

void playerController::Move(const AINavMeshMoveInfo& inputInfo) {
    // Limits the length but keeps the direction: (3, 0, 4), 5 long, becomes (0.6, 0, 0.8), while a
    // shorter input keeps its slower pace.
    navMeshMoveInput = clampLength(inputInfo.moveInput, 1);
    // Overwrites the request on each call, so a false here also withdraws a jump that was still
    // waiting.
    jumpInput = inputInfo.jumpInput;
    lookInCameraDirection = inputInfo.lookAtTarget;
}

void playerController::setPlayerNavMeshEnabledState(bool state) {
    playerNavMeshEnabled = state;
    // Done in both directions, so neither the player nor navigation starts with the other's input.
    resetPlayerControllerInput();
}

// The body.

void playerController::setCharacterStateIcon(const std::string& stateName) {
    if (characterStateIconManager) characterStateIconManager->setCharacterStateIcon(stateName);
}

void playerController::disableCharacterStateIcon() {
    if (characterStateIconManager) characterStateIconManager->disableCharacterStateIcon();
}

void playerController::setMainColliderState(bool state) { mainCollider->setEnabled(state); }

// Takes effect at once, as does its zero-friction twin; neither looks at
// `physicMaterialAssigmentPaused`.
void playerController::setHighFrictionMaterial() { capsule->setMaterial(highFrictionMaterial); }

void playerController::setZeroFrictionMaterial() { capsule->setMaterial(zeroFrictionMaterial); }

void playerController::setCharacterMeshSceneObjectState(bool state) {
    characterMeshSceneObject->setActive(state);
    // The extra meshes may have empty entries, which are skipped; the main mesh must be set.
    for (const Ref<SceneObject> mesh : extraCharacterMeshSceneObject)
        if (mesh) mesh->setActive(state);
}

void playerController::setFootStepManagerState(bool state) {
    if (!stepManager) return;
    if (state)
        stepManager->enableOrDisableFootSteps(false);
    else
        stepManager->enableOrDisableFootStepsWithDelay(true, 0);
}

void playerController::setPlayerAndCameraParent(Ref<Transform> newParent) {
    playerCameraManager->setPlayerAndCameraParent(newParent);
    // The flag follows the argument: a null parent means that the character no longer rides
    // anything.
    playerSetAsChildOfParent = newParent != nullptr;
}

void playerController::destroyCharacterAtOnce() {
    destroy(playerManagersParentSceneObject);
    destroy(playerCameraSceneObject);
    // The body goes last, because the two references above are read from this component, which
    // sits on it.
    destroy(object);
}

} // namespace game
