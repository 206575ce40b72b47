// From look input, or a direction to seek, to the free rig's yaw and pitch.

#include "camera/rig/limits.h"
#include "camera/rig/player_camera.h"
#include "foundation/input/player_input_manager.h"
#include "foundation/motor/player_controller.h"
#include "movement/gravity/character/gravity_system.h"
#include "platform/input/input.h"

namespace game {
namespace {

// Turns look input into the free rig's rotation in three stages. Player, assist or AI input, plus
// phone tilt, first becomes `horizontalInput` and `verticalInput`; `clampLookAngle` scales these
// by the current speeds into `lookAngle` and limits the pitch; `turn` then pitches the pivot and
// yaws the rig. In `lookAngle`, y is a pitch held from frame to frame, while x is a turn computed
// anew each time. The stages share these fields, so each one works on what the previous one left.
constexpr float deadZone = 0.1f;
// At a step of 0.02 s this is 5 degrees a step.
constexpr float pitchRecoverySpeed = 250; // degrees per second
constexpr Vec2 widestPitchLimits{-85, 85};

} // namespace

ENUM(playerCamera::cameraRotationType, vertical, horizontal, free);

// rig::TurnSettings; the input of this frame and the angles that it becomes.
CONCERN(playerCamera,
        FIELDS(cameraRotationMode, (firstPersonVerticalRotationSpeed, "degrees"),
               (firstPersonHorizontalRotationSpeed, "degrees"), (thirdPersonVerticalRotationSpeed, "degrees"),
               (thirdPersonHorizontalRotationSpeed, "degrees"), useSmoothCameraRotation,
               useSmoothCameraRotationThirdPerson, (smoothCameraRotationSpeedVerticalThirdPerson, "1/s", 0),
               (smoothCameraRotationSpeedHorizontalThirdPerson, "1/s", 0), useSmoothCameraRotationFirstPerson,
               (smoothCameraRotationSpeedVerticalFirstPerson, "1/s", 0),
               (smoothCameraRotationSpeedHorizontalFirstPerson, "1/s", 0), resetCameraRotationAfterTime,
               (timeToResetCameraRotation, "s", 0), (resetCameraRotationSpeed, "1/s", 0),
               canRotateForwardOnZeroGravityModeOn, (rotateForwardOnZeroGravitySpeed, "1/s", 0),
               horizontalCameraLimitActiveOnGround, horizontalCameraLimitActiveOnAir,
               (AccelerometerUpdateInterval, "s", 0), (LowPassKernelWidthInSeconds, "s", 0)),
        STATE((currentVerticalRotationSpeed, "degrees"), (currentHorizontalRotationSpeed, "degrees"),
              resetingCameraActive, adjustPivotAngle, (lookAngle, "degrees"), axisValues, horizontalInput,
              verticalInput, isMoving, (lastTimeMoved, "s"), usingAutoCameraRotation, navMeshCurrentLookPos,
              acelerationAxis),
        METHODS(setLookAngleValue, setCurrentCameraUpRotationValue, setLastTimeMoved,
                sethorizontalCameraLimitActiveOnAirState, Rotate, setShotCameraNoise, clampLookAngle,
                resetCameraRotation, inputResetCameraRotation, setForwardRotationValue, inputMoveSetRotateToLeftState,
                inputMoveSetRotateToRightState, setOriginalRotationSpeed, checkCurrentRotationSpeed,
                setUseAcelerometerState, calibrateAccelerometer));

Vec2 playerCamera::lookInput() const { return playerInput->getPlayerMovementAxis("mouse"); }

// Flicking to another target comes before the automatic input, so the new target is already the
// one sought in this frame. An AI rig has no flicking.
void playerCamera::takeLookInput() {
    usingAutoCameraRotation = usedByAI || lookingAtTarget;
    if (!usedByAI && lookingAtTarget && isCameraTypeFree() && targetToLook) checkChangeCurrentTargetToLook();
    if (usingAutoCameraRotation)
        takeAutomaticInput();
    else
        takePlayerInput();

    // Applies to both sources, so a blocked camera stops the assist as well as the player.
    if (!cameraCanRotate || !cameraCanBeUsed) horizontalInput = verticalInput = 0;
    // The dead zone only decides whether the camera counts as moving. Smaller input is kept and
    // still turns the view.
    isMoving = std::abs(horizontalInput) > deadZone || std::abs(verticalInput) > deadZone;
    if (isMoving) setLastTimeMoved();
    // Added last, so tilting alone neither counts as movement nor is zeroed above.
    // `clampLookAngle` tests the same two switches again and ignores it while the camera is
    // blocked.
    if (settings.useAcelerometer) addTiltInput();
}

void playerCamera::takePlayerInput() {
    // While gravity turns the character it turns the rig too.
    if (!cameraCanRotate || (gravityManager && gravityManager->isCharacterRotatingToSurface())) {
        horizontalInput = verticalInput = 0;
        return;
    }
    axisValues = lookInput();
    horizontalInput = axisValues.x;
    verticalInput = axisValues.y;
    const bool looking = axisValues != Vec2::zero;
    // Any look input takes the view back from a swing behind the player. Walking only postpones
    // the next swing and does not stop one under way.
    if (looking) resetingCameraActive = false;
    if (looking || playerControllerManager->isPlayerMoving(0)) lastTimeCameraRotated = Clock::now();
    if (useEventOnFreeCamereToo) checkEventOnMoveCamera(axisValues);
}

void playerCamera::takeAutomaticInput() {
    // Keeps the idle time from running while the camera turns by itself, or it would swing back as
    // soon as the assist ended.
    lastTimeCameraRotated = Clock::now();
    if (lookingAtTarget) {
        lookAtTarget();
        checkAssistTimeOuts();
    }

    // Despite its name this is used as a direction, not as a point in the world.
    const Vec3 direction = navMeshCurrentLookPos.normalized();
    // Within one degree the yaw rests, which keeps the rig from trembling around its goal. The
    // pitch is still sought.
    if (angleBetween(direction, object->forward()) < 1) {
        horizontalInput = 0;
    } else if (using2_5ViewActive) {
        const float angle = signedAngle(lookDirectionTransform->forward(), object->forward(), object->up());
        // The angle in radians serves as input, held to one unit: 30 degrees gives about 0.52 in
        // size, while 90 gives 1.57 and is cut to 1.
        horizontalInput = clamp(-angle * degreesToRadians, -1, 1);
    } else {
        // For a level direction this is the sine of the angle to it: 0.5 at 30 degrees to the
        // right and 0.09 at 5. The turn thus slows by itself as the rig comes round.
        horizontalInput = object->directionToLocal(direction).x;
    }
    verticalInput = pivotCameraTransform->directionToLocal(direction).y;

    // An AI rig stops here and keeps the plain input. The speeds below belong to the assist.
    if (!lookingAtTarget) return;
    currentLockedCameraAngle = angleBetween(mainCamera->object->forward(), direction);
    const float speed = using2_5ViewActive                ? lookAtTargetSpeed2_5dView
                        : currentLockedCameraAngle > 0.5f ? lookAtTargetSpeed
                                                          : lookCloserAtTargetSpeed;
    horizontalInput *= speed;
    verticalInput *= speed;
}

// Tilt works only with touch controls, and only while aiming or using the gravity power. The
// sideways part is the raw reading, the other is filtered. The filter advances only when this
// point is reached, so it pauses in between.
void playerCamera::addTiltInput() {
    if (!playerInput || !playerInput->isUsingTouchControls()) return;
    if (!playerAiming && !playerControllerManager->gravityPowerActive) return;
    acelerationAxis = {Input::acceleration().x, lowpass().z};
    horizontalInput += acelerationAxis.x * playerInput->rightTouchSensitivity;
    verticalInput += acelerationAxis.y * playerInput->rightTouchSensitivity;
}

void playerCamera::calibrateAccelerometer() {
    if (!settings.useAcelerometer) return;
    // The inverse rotation brings the present reading onto the right axis. A reading turned by it
    // has no z part as long as the phone stays as it is held now.
    calibrationMatrix = Mat4::fromPose(Vec3::zero, Quat::fromTo(Vec3::right, Input::acceleration())).inverse();
}

Vec3 playerCamera::lowpass() {
    // The share is per call, not per second: an interval of 0.01 over a width of 0.1 moves the
    // value a tenth of the way to the new reading.
    lowPassValue = lerp(lowPassValue, getAccelerometer(Input::acceleration()),
                        AccelerometerUpdateInterval / LowPassKernelWidthInSeconds);
    return lowPassValue;
}

// Only stores the noise and raises the flag; nothing turns here. A second call replaces the first
// amount and does not add to it.
void playerCamera::setShotCameraNoise(Vec2 noiseAmount) {
    shotCameraNoise = noiseAmount;
    addNoiseToCamera = true;
}

// With a frame time of 0, as when time stands still, or with the camera blocked, the yaw stops but
// the pitch stays where it was. The limits are applied in either case, so a change of state can
// still move the pitch.
void playerCamera::clampLookAngle(float deltaTimeToUse) {
    if (cameraCanRotate && cameraCanBeUsed && Clock::frameTime() != 0) {
        const Vec2 wanted =
            Vec2{horizontalInput * currentHorizontalRotationSpeed, verticalInput * currentVerticalRotationSpeed} *
            (regularMovementOnBulletTime ? 1 : Clock::scale());
        // With an input of (0.5, 0.2) and speeds of 5, the yaw becomes 2.5 and a pitch of 10
        // becomes 9. Upward input is subtracted because a lower pitch looks up. The yaw replaces
        // the last one, as it is a turn and not an angle.
        lookAngle = {wanted.x, lookAngle.y - wanted.y};
        if (zeroGravityModeOn) {
            playerLookAngle = wanted;
            // Floating, the whole rig pitches by `playerLookAngle` in `turnInZeroGravity`, so the
            // pivot has to be level or the pitch would be applied twice.
            if (!onGround) lookAngle.y = 0;
            forwardRotationAngle = lerp(forwardRotationAngle, targetForwardRotationAngle,
                                        (currentVerticalRotationSpeed + currentHorizontalRotationSpeed) / 2);
        }
    } else {
        lookAngle.x = 0;
    }
    limitPitch(deltaTimeToUse);
}

void playerCamera::limitPitch(float deltaTime) {
    float& pitch = lookAngle.y;
    const Vec2 limits = currentState.yLimits;
    // A pitch outside the limits is brought back gradually, because clamping would snap the view.
    // From 60 with an upper limit of 52 and 5 degrees a step it goes to 55, then to 50, where the
    // flag clears and clamping resumes on the next call.
    if (onGround && adjustPivotAngle) {
        if (pitch < limits.x) pitch += pitchRecoverySpeed * deltaTime;
        if (pitch > limits.y) pitch -= pitchRecoverySpeed * deltaTime;
        if (pitch > limits.x && pitch < limits.y) adjustPivotAngle = false;
        return;
    }
    if (onGround)
        pitch = clampTo(pitch, horizontalCameraLimitActiveOnGround ? limits : widestPitchLimits);
    else if (horizontalCameraLimitActiveOnAir && !zeroGravityModeOn)
        pitch = clampTo(pitch, limits);
    // Matters where no clamp ran, in the air without limits. It starts over at 0 and does not
    // wrap, so 361 becomes 0 and not 1.
    if (std::abs(pitch) > 360) pitch = 0;
}

/// How many times `lookAngle.x` this frame is worth. A mouse gives a distance, which counts once. A stick or a
/// direction to seek gives a rate, as a turn per physics step.
float playerCamera::stepsOfTurn() const {
    const bool byMouse =
        !usingAutoCameraRotation && Input::mouseDelta() != Vec2::zero && !playerInput->isUsingTouchControls();
    // With steps of 0.02 s, a frame at 60 Hz is worth 0.83 and one at 120 Hz 0.42. Both add up to
    // 50 in a second, so a held stick turns equally fast at any frame rate.
    return byMouse ? 1 : Clock::frameTime() / Clock::stepTime();
}

// The pitch is set as an absolute angle on the pivot and the yaw is added to the rig, so `steps`
// scales only the yaw. Without smoothing the method ends here: the swing behind the player and the
// zero gravity turn exist only on the smooth path.
void playerCamera::turn(float deltaTime, float steps) {
    const bool smoothInThisView =
        firstPersonActive ? useSmoothCameraRotationFirstPerson : useSmoothCameraRotationThirdPerson;
    if (useSmoothCameraRotation && smoothInThisView) {
        turnSmoothly(deltaTime, steps);
        return;
    }
    pivotCameraTransform->setLocalEulerAngles({lookAngle.y, 0, 0});
    object->turnLocally({0, lookAngle.x * steps, 0});
}

void playerCamera::turnSmoothly(float deltaTime, float steps) {
    currentSmoothCameraRotationSpeedVertical =
        firstPersonActive ? smoothCameraRotationSpeedVerticalFirstPerson : smoothCameraRotationSpeedVerticalThirdPerson;
    currentSmoothCameraRotationSpeedHorizontal = firstPersonActive ? smoothCameraRotationSpeedHorizontalFirstPerson
                                                                   : smoothCameraRotationSpeedHorizontalThirdPerson;

    // Tested before the flag is read, so the swing begins in the same call in which the idle time
    // runs out.
    if (resetCameraRotationAfterTime && Clock::now() > lastTimeCameraRotated + timeToResetCameraRotation)
        resetCameraRotation();
    if (resetingCameraActive) {
        swingBehindPlayer(deltaTime);
        return;
    }

    // Eases toward the held pitch by a share of the remaining way: a speed of 10 at 0.02 s covers
    // a fifth of it.
    pivotCameraTransform->setLocalRotation(slerp(pivotCameraTransform->localRotation(), Quat::euler(lookAngle.y, 0, 0),
                                                 currentSmoothCameraRotationSpeedVertical * deltaTime));
    if (zeroGravityModeOn && !onGround) {
        turnInZeroGravity(deltaTime, steps);
        return;
    }
    // What is eased is the turn itself, not an angle, so the rig coasts after the input stops: at
    // a share of 0.2, a turn of 3 degrees is followed by 2.4 and then 1.92.
    currentCameraUpRotation =
        lerp(currentCameraUpRotation, lookAngle.x * steps, currentSmoothCameraRotationSpeedHorizontal * deltaTime);
    object->turnLocally({0, currentCameraUpRotation, 0});
}

// Pitch and yaw both go to the rig here, since floating has no fixed up direction.
// `currentCameraRotation` is an eased turn for one call, not an orientation.
void playerCamera::turnInZeroGravity(float deltaTime, float steps) {
    currentCameraRotation = slerp(currentCameraRotation, Quat::euler(Vec3{-playerLookAngle.y, lookAngle.x, 0} * steps),
                                  currentSmoothCameraRotationSpeedHorizontal * deltaTime);
    if (canRotateForwardOnZeroGravityModeOn) {
        currentForwardRotation = slerp(currentForwardRotation, Quat::euler(0, 0, forwardRotationAngle * steps),
                                       rotateForwardOnZeroGravitySpeed * deltaTime);
        // The roll eases at its own speed and is then folded into the turn. The product is what is
        // kept, so the next call eases from it.
        currentCameraRotation *= currentForwardRotation;
    }
    // Multiplying on the right turns the rig about its own axes, whatever way it is facing.
    object->setLocalRotation(object->localRotation() * currentCameraRotation);
}

void playerCamera::swingBehindPlayer(float deltaTime) {
    currentCameraUpRotation = 0; // Or the turn that this interrupts would go on afterwards.
    const float share = resetCameraRotationSpeed * deltaTime;
    pivotCameraTransform->setLocalRotation(slerp(pivotCameraTransform->localRotation(), Quat::identity, share));
    object->setRotation(slerp(object->rotation(), playerControllerSceneObject->rotation(), share));
    lookAngle.y = pivotCameraTransform->localRotation().x; // Not an angle, but it goes to 0 with the pitch.

    // Easing only approaches its goal, so within one degree counts as arrived, for the pitch and
    // the yaw separately. The idle time starts anew, or the next call would begin another swing.
    if (angleBetween(pivotCameraTransform->forward(), object->forward()) < 1 &&
        angleBetween(object->forward(), playerControllerSceneObject->forward()) < 1) {
        resetingCameraActive = false;
        lastTimeCameraRotated = Clock::now();
    }
}

// Only raises the flag, and `turnSmoothly` carries out the swing over the following calls. First
// person is left out.
void playerCamera::resetCameraRotation() {
    if (isCameraTypeFree() && !firstPersonActive && cameraCanBeUsed) resetingCameraActive = true;
}

// The roll target is accepted only when floating with rolling enabled, which is also when
// `turnInZeroGravity` would use it on the smooth path.
void playerCamera::rollByInput(float direction) {
    if (!isCameraTypeFree() || !cameraCanBeUsed || !zeroGravityModeOn || !canRotateForwardOnZeroGravityModeOn) return;
    setForwardRotationValue(direction);
    debugPrint(fmt::format("roll target {}", direction));
}

// Changes only the pair of the view in use. The other view keeps its speeds, while
// `setOriginalRotationSpeed` restores both.
void playerCamera::changeRotationSpeedValue(float newVerticalRotationValue, float newHorizontalRotationValue) {
    (firstPersonActive ? firstPersonVerticalRotationSpeed : thirdPersonVerticalRotationSpeed) =
        newVerticalRotationValue;
    (firstPersonActive ? firstPersonHorizontalRotationSpeed : thirdPersonHorizontalRotationSpeed) =
        newHorizontalRotationValue;
}

void playerCamera::setOriginalRotationSpeed() {
    firstPersonVerticalRotationSpeed = originalFirstPersonVerticalRotationSpeed;
    firstPersonHorizontalRotationSpeed = originalFirstPersonHorizontalRotationSpeed;
    thirdPersonVerticalRotationSpeed = originalThirdPersonVerticalRotationSpeed;
    thirdPersonHorizontalRotationSpeed = originalThirdPersonHorizontalRotationSpeed;
}

// `clampLookAngle` reads only the two current speeds, so a change of view or of the speeds above
// takes effect once this has run.
void playerCamera::checkCurrentRotationSpeed() {
    currentVerticalRotationSpeed =
        firstPersonActive ? firstPersonVerticalRotationSpeed : thirdPersonVerticalRotationSpeed;
    currentHorizontalRotationSpeed =
        firstPersonActive ? firstPersonHorizontalRotationSpeed : thirdPersonHorizontalRotationSpeed;
}

} // namespace game
