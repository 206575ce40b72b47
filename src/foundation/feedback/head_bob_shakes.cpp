/*
 * Plays shakes by writing their waves into the state named by externalForceStateName, which
 * onFrame then sways like any other. Requests by name or index pass through setExternalShakeState,
 * which remembers the shake for repeats; shots write their waves directly. runShake times the
 * shake, raises its events and starts repeats, while fadeShake may wear it down alongside.
 * externalShakingActive keeps other states out until releaseShake clears it, and events must be
 * set before the shake they belong to.
 */
#include "foundation/feedback/head_bob.h"

#include "common/references.h"
#include "foundation/feedback/external_shake_list_manager.h"
#include "foundation/motor/player_controller.h"

namespace game {

void headBob::setExternalShakeStateByName(std::string shakeName, float multiplier) {
    if (playerControllerManager->isPlayerDriving()) return;

    Shared<externalShakeInfoListElement> preset;
    // The search runs to the end, so the last preset of that name wins.
    for (const auto& candidate : externalShakeInfoList)
        if (candidate->name == shakeName) preset = candidate;
    if (!preset) {
        logWarning("WARNING: the shake type called " + shakeName +
                   " wasn't found, make sure the name exist in the external shake list manager and it is assigned in "
                   "the head bod manager");
        return;
    }

    // A preset with the same values for both views goes by its third-person switch, even in first
    // person.
    const bool firstPerson = firstPersonMode && !preset->sameValueBothViews;
    if (!(firstPerson ? preset->useDamageShakeInFirstPerson : preset->useDamageShakeInThirdPerson)) return;

    externalShakeInfo scaledShake = preset->shakeFor(firstPerson);
    // Smoothing and times are not scaled, so a multiplier of 2 gives a wider and faster shake of
    // the same length.
    scaledShake.shakePosition *= multiplier;
    scaledShake.shakePositionSpeed *= multiplier;
    scaledShake.shakeRotation *= multiplier;
    scaledShake.shakeRotationSpeed *= multiplier;
    setExternalShakeState(scaledShake);
    damageShakeActive = true;
}

// The index must lie within externalShakeInfoList.
void headBob::setExternalShakeStateByIndex(int index, bool isFirstPerson) {
    setExternalShakeState(externalShakeInfoList[index]->shakeFor(isFirstPerson));
}

void headBob::setExternalShakeState(externalShakeInfo shakeInfo) {
    if (!externalShakeEnabled) return;
    // Repeats start from this untouched copy, because fadeShake wears down the smoothing in the
    // state and clears decreaseShakeInTime in shakeTiming.
    currentExternalShakeInfo = shakeInfo;
    currentNumberOfRepeatShake = 0;
    setExternalShakeStateToRepeat(shakeInfo);
}

void headBob::setExternalShakeStateToRepeat(externalShakeInfo shakeInfo) {
    if (!externalShakeEnabled) return;
    // Comes first, as it makes the shake state current; the repeat settings below would otherwise
    // land in the state used before.
    enterShakeState(shakeInfo);
    playerBobState->repeatShake = shakeInfo.repeatShake;
    playerBobState->numberOfRepeats = shakeInfo.numberOfRepeats;
    playerBobState->delayBetweenRepeats = shakeInfo.delayBetweenRepeats;
    shakeTiming = shakeInfo;

    // The fade of an earlier shake would cut this one short.
    shakeFade.stop();
    restart(shake, runShake());
    if (shakeTiming.decreaseShakeInTime) restart(shakeFade, fadeShake());
}

void headBob::setShotShakeState(IKWeaponSystem::weaponShotShakeInfo shotShakeInfo) {
    if (!externalShakeEnabled) return;
    const Vec3 speed = Vec3::one * shotShakeInfo.shotForce;
    // enterShakeState reads the waves alone, so the timing fields left out here have no effect.
    enterShakeState({.shakePosition = shotShakeInfo.shakePosition,
                     .shakePositionSpeed = speed,
                     .shakePositionSmooth = shotShakeInfo.shakeSmooth,
                     .shakeRotation = shotShakeInfo.shakeRotation,
                     .shakeRotationSpeed = speed,
                     .shakeRotationSmooth = shotShakeInfo.shakeSmooth});
    shakeTiming.shakeDuration = shotShakeInfo.shakeDuration;
    restart(shake, runShake());
}

void headBob::enterShakeState(const externalShakeInfo& waves) {
    setState(externalForceStateName);
    bobStates& state = *playerBobState;
    // In third person the shake only turns the camera and never shifts it.
    state.bobTransformStyle = firstPersonMode ? bobTransformType::both : bobTransformType::onlyRotation;
    state.posAmount = firstPersonMode ? waves.shakePosition : Vec3::zero;
    state.posSpeed = waves.shakePositionSpeed;
    state.posSmooth = firstPersonMode ? waves.shakePositionSmooth : 0;
    state.eulAmount = waves.shakeRotation;
    state.eulSpeed = waves.shakeRotationSpeed;
    state.eulSmooth = waves.shakeRotationSmooth;
}

// The count is of extra runs: with numberOfRepeats at 2, the counter passes at 0 and 1 and fails
// at 2, which makes three runs in all.
bool headBob::repeatsRemain() const {
    return playerBobState->repeatShake && currentNumberOfRepeatShake < playerBobState->numberOfRepeats;
}

Sequence headBob::runShake() {
    externalShakingActive = true;
    shakeEndOwed = true;
    if (useShakeEvent) currentEventAtStart();
    // The shake state is already held during the delay, so a delay of 0.5 s and a duration of 1 s
    // release it after 1.5 s.
    co_await seconds(shakeTiming.externalShakeDelay);
    co_await seconds(shakeTiming.shakeDuration);
    raiseShakeEnd();

    // Read now: once the shake lets go, the motor chooses another state.
    const bool repeats = repeatsRemain();
    const float pause = playerBobState->delayBetweenRepeats;
    stopExternalShake();
    damageShakeActive = false;
    if (!repeats) {
        useShakeEvent = false;
        co_return;
    }

    // The shake has let go by now, so other states are accepted during the pause.
    ++currentNumberOfRepeatShake;
    co_await seconds(pause);
    // Keep this call last: it gives the shake handle, which holds this very sequence, to a new
    // run.
    setExternalShakeStateToRepeat(currentExternalShakeInfo);
}

Sequence headBob::fadeShake() {
    if (shakeTiming.useDelayBeforeStartDecrease) co_await seconds(shakeTiming.delayBeforeStartDecrease);

    for (float fade = 0; fade < 1;) {
        fade += Clock::frameTime() * shakeTiming.decreaseShakeSpeed;
        if (externalShakingActive) {
            bobStates& state = *playerBobState;
            // The step is the growing fade itself, so the decline speeds up. If fade rises by 0.1
            // a frame, a smoothing of 0.5 goes to 0.4, 0.2 and 0. At zero the camera no longer
            // follows the wave.
            state.eulSmooth = moveToward(state.eulSmooth, 0, fade);
            state.posSmooth = moveToward(state.posSmooth, 0, fade);
            if (state.eulSmooth == 0 && state.posSmooth == 0) fade = 1;
        }
        co_await nextFrame();
    }

    shakeTiming.decreaseShakeInTime = false;
    // With repeats to come, the release is left to runShake, which also starts the next run.
    if (!repeatsRemain()) stopExternalShake();
}

void headBob::raiseShakeEnd() {
    // The exchange lets the end event fire once for each run, whether the shake runs out or is
    // stopped by stopAllHeadbobMovements.
    if (std::exchange(shakeEndOwed, false) && useShakeEvent) currentEventAtEnd();
}

void headBob::releaseShake() {
    // A shaken player is not idle.
    if (std::exchange(externalShakingActive, false)) playerControllerManager->setLastTimeMoved();
}

void headBob::stopExternalShake() {
    releaseShake();
    if (firstPersonMode) return;
    restart(reset, turnToRest());
    // Tells onFrame that a return is already under way, so it does not start another.
    stateChanged = true;
}

void headBob::setCurrentExternalCameraShakeSystemEvents(EventList eventAtStart, EventList eventAtEnd) {
    currentEventAtStart = eventAtStart;
    currentEventAtEnd = eventAtEnd;
    useShakeEvent = true;
}

// The index is used for both lists, so they must be in the same order.
void headBob::setShakeInManagerList(int index) {
    fillFromScene(externalShakeManager);
    if (externalShakeManager) externalShakeManager->setShakeInManagerList(*externalShakeInfoList[index], index);
}

} // namespace game
