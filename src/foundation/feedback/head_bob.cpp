/*
 * Sways the camera by chasing a wave, and eases it back to rest when the state has no movement.
 * setState picks the state; onFrame turns it into motion through bob, or starts the return to rest
 * once. Tilts, returns and holds run as sequences beside onFrame and steer it by flags:
 * headBobPaused keeps single-view states from swaying, and stopHeadMovementsActive stops bob and
 * new tilts. Shakes use the same path by overwriting one state.
 */
#include "foundation/feedback/head_bob.h"

#include "camera/rig/player_camera.h"
#include "common/poses.h"
#include "foundation/feedback/external_shake_list_manager.h"

namespace game {

COMPONENT(headBob,
          FIELDS(playerControllerManager, playerCameraManager, headBobEnabled, firstPersonMode, externalShakeEnabled,
                 headBobCanBeUsed, shakeCameraInLockedMode, currentState, externalForceStateName, bobStatesList,
                 externalShakeInfoList, useDynamicIdle, staticIdleName, dynamicIdleName,
                 (timeToActiveDynamicIdle, "s", 0), (resetSpeed, "1/s", 0), (jumpStartMaxIncrease, "degrees"),
                 jumpStartSpeed, (jumpEndMaxDecrease, "degrees"), jumpEndSpeed, jumpResetSpeed),
          STATE(externalShakingActive, damageShakeActive, headBobPaused, stopHeadMovementsActive, dead, playerBobState),
          METHODS(setState, setDefaultState, setFirstOrThirdHeadBobView, setFirstOrThirdMode, playOrPauseHeadBob,
                  stopAllHeadbobMovements, pauseHeadBodWithDelay, playerAliveOrDead, setShotShakeState,
                  setExternalShakeState, stopExternalShake, disableUseShakeEventState, setShakeInManagerList));
RECORD(headBob::bobStates,
       FIELDS(Name, bobTransformStyle, enableBobIn, posAmount, (posSpeed, "radians/s"), posSmooth,
              (eulAmount, "degrees"), eulSpeed, eulSmooth, repeatShake, (numberOfRepeats, "", 0),
              (delayBetweenRepeats, "s", 0)),
       STATE(isCurrentState));
ENUM(headBob::bobTransformType, onlyPosition, onlyRotation, both, none);
ENUM(headBob::viewTypes, firstPerson, thirdPerson, both);

namespace {

// Time drives the phase, so the wave runs on across state changes. With a speed of 2 and an amount
// of 0.1, x peaks at 0.1 when the phase reaches about 1.57, after 0.785 s. The z axis uses a
// cosine, so at a speed of 0 it rests at its full amount while x and y rest at zero.
Vec3 wave(Vec3 speed, Vec3 amount) {
    const Vec3 phase = speed * Clock::now();
    return scaled({std::sin(phase.x), std::sin(phase.y), std::cos(phase.z)}, amount);
}

} // namespace

void headBob::onStart() {
    // If no listed state has this name, playerBobState stays the blank one made with the
    // component, whose zero amounts hold the camera at rest.
    setState(currentState);
    defaultState = currentState;
    externalShakeManager = findComponent<externalShakeListManager>();
    if (externalShakeManager && externalShakeInfoList.empty())
        updateExternalShakeInfoList(externalShakeManager->externalShakeInfoList);
}

void headBob::onFrame() {
    if (!headBobEnabled || !headBobCanBeUsed) return;

    if (playerBobState->bobTransformStyle == bobTransformType::none) {
        // stateChanged keeps the return from being restarted every frame. While a tilt runs it
        // stays unset, so the return begins once the tilt is over.
        if (stateChanged || headBobPaused) return;
        restart(reset, returnToRest());
        stateChanged = true;
    } else if (stateSuitsView()) {
        bob();
        stateChanged = false;
    }
}

bool headBob::stateSuitsView() const {
    // Tested before headBobPaused, so a state for both views sways on during a tilt.
    if (playerBobState->enableBobIn == viewTypes::both) return true;
    if (headBobPaused) return false;
    const bool firstPerson = playerCameraManager->isFirstPersonActive();
    return playerBobState->enableBobIn == viewTypes::firstPerson ? firstPerson && firstPersonMode : !firstPerson;
}

void headBob::bob() {
    if (stopHeadMovementsActive) return;
    if (!shakeCameraInLockedMode && !playerCameraManager->isCameraTypeFree()) return;

    const bobStates& state = *playerBobState;
    if (state.bobTransformStyle != bobTransformType::onlyRotation) {
        const Vec3 target = wave(state.posSpeed, state.posAmount);
        // Each frame covers a share of the remaining distance: at a smoothing of 10 and a frame of
        // 0.02 s, a fifth of it. A smoothing of 0 leaves the position as it is, which is how a
        // fading shake dies out.
        object->setLocalPosition(lerp(object->localPosition(), target, Clock::frameTime() * state.posSmooth));
    }
    if (state.bobTransformStyle != bobTransformType::onlyPosition) {
        const Quat target = Quat::euler(wave(state.eulSpeed, state.eulAmount));
        object->setLocalRotation(lerp(object->localRotation(), target, Clock::frameTime() * state.eulSmooth));
    }
}

// The shake state is accepted even during a shake, so a new shake can replace a running one.
// Otherwise a repeated name is refused, which keeps a jump state set again from restarting its
// tilt.
bool headBob::acceptsState(const std::string& stateName) const {
    if (stateName == externalForceStateName) return true;
    if (externalShakingActive) return false;
    return stateName != playerBobState->Name || (useDynamicIdle && stateName == dynamicIdleName && !damageShakeActive);
}

void headBob::setState(std::string stateName) {
    if (!acceptsState(stateName)) return;

    // An unknown name clears all the isCurrentState marks but leaves playerBobState and
    // currentState as they were. If a name occurs twice, the last one is used.
    for (const auto& state : bobStatesList) {
        state->isCurrentState = state->Name == stateName;
        if (!state->isCurrentState) continue;
        playerBobState = state;
        currentState = stateName;
    }

    if (!firstPersonMode || stopHeadMovementsActive) return;
    if (stateName == "Jump Start") startJumpTilt();
    if (stateName == "Jump End") startLandingTilt();
}

void headBob::startJumpTilt() {
    // Both tilts turn the same camera, so the other one has to stop first.
    landingTilt.stop();
    jumpTilt = startSequence(tiltForJump());
}

void headBob::startLandingTilt() {
    if (!headBobEnabled || dead || !playerCameraManager->isFirstPersonActive()) return;
    jumpTilt.stop();
    landingTilt = startSequence(tiltForLanding());
}

Sequence headBob::tiltForJump() {
    headBobPaused = true;
    // The tilt starts from the current angles and does not turn back by itself. With an increase
    // of 5 on x, a level camera ends at -5; a landing decrease of 10 then takes it to 5 before it
    // returns to zero.
    co_await turnTo(Quat::euler(object->localEulerAngles() - jumpStartMaxIncrease), jumpStartSpeed);
    headBobPaused = false;
}

Sequence headBob::tiltForLanding() {
    headBobPaused = true;
    co_await turnTo(Quat::euler(object->localEulerAngles() + jumpEndMaxDecrease), jumpEndSpeed);
    co_await turnTo(Quat::euler(initialTargetEul), jumpResetSpeed);
    headBobPaused = false;
}

// The start is read once, so the share t runs along a fixed path. A speed of 2 takes half a
// second.
Sequence headBob::turnTo(Quat target, float speed) {
    const Quat from = object->localRotation();
    co_await ease(speed, [&](float t) { object->setLocalRotation(lerp(from, target, t)); });
}

Sequence headBob::returnToRest() {
    co_await easeLocalPose(object, initialTargetPos, Quat::euler(initialTargetEul), resetSpeed);
    headBobPaused = false;
}

void headBob::setFirstOrThirdHeadBobView(bool state) {
    firstPersonMode = state;
    if (!firstPersonMode) restart(reset, turnToRest());
}

void headBob::stopAllHeadbobMovements() {
    // The hold is not stopped here, because its sequence is what clears stopHeadMovementsActive at
    // the end.
    for (SequenceHandle* movement : {&reset, &jumpTilt, &landingTilt, &shakeFade, &shake})
        movement->stop();

    // Nothing is left to end the shake, and no other state is accepted until it has ended.
    releaseShake();
    damageShakeActive = false;
    // Must come before useShakeEvent is cleared, since the end event is raised only while that is
    // set.
    raiseShakeEnd();
    useShakeEvent = false;
}

void headBob::pauseHeadBodWithDelay(float delayAmount) {
    stopAllHeadbobMovements();
    restart(hold, holdStill(delayAmount));
}

// States can still change during the hold, but their jump and landing tilts are not started.
Sequence headBob::holdStill(float length) {
    stopHeadMovementsActive = true;
    co_await seconds(length);
    stopHeadMovementsActive = false;
}

// Coming back to life only lifts the block on onFrame; the state is left for others to choose. On
// death, the static idle is refused if a shake is still running.
void headBob::playerAliveOrDead(bool state) {
    dead = state;
    headBobCanBeUsed = !dead;
    if (!dead) return;
    stateChanged = true;
    headBobPaused = false;
    setState(staticIdleName);
}

} // namespace game
