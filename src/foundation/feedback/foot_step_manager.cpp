/*
 * Chooses footstep sounds by surface, and makes the steps itself when the feet do not. With
 * `usingAnimator` on, foot triggers call `getSound`; otherwise `onFrame` runs `stepWithoutFeet` at
 * the pace of `currentFootStepState`. Both ways share `getSound`, which identifies the ground,
 * picks a clip and leaves prints, particles and noise. States are changed through `applyState`,
 * which also sets the volume of the feet and starts or stops the timed change to a following
 * state.
 */
#include "foundation/feedback/foot_step_manager.h"

#include "common/pick_any.h"
#include "foundation/feedback/foot_step_surface_system.h"
#include "foundation/motor/player_controller.h"
#include "platform/physics/physics.h"

namespace game {

COMPONENT(footStepManager,
          FIELDS(soundsEnabled, feetVolumeRange, useFootStepStateList, currentFootStepStateName, noiseDetectionLayer,
                 showNoiseDetectionGizmo, footStepStateList, defaultSurfaceName, footSteps, typeOfFootStep, layer,
                 leftFoot, rightFoot, playerManager, leftFootStep, rightFootStep, leftFootCollider, rightFootCollider,
                 cameraAudioSource),
          STATE(currentSurfaceName, surfaceIndex, currentSoundEffect, (lastFootstepTime, "s"), usingAnimator,
                delayToNewStateActive, currentFootStepState),
          METHODS(setFootStepState, stopSetNewFootStepStateAfterDelayRoutine, changeFootStespType,
                  enableOrDisableFootSteps, enableOrDisableFootStepsComponents, setLeftFootStep, setRightFootStep));
RECORD(footStepManager::footStepState,
       FIELDS(Name, stateEnabled, (stepInterval, "s", 0), feetVolumeRange, playSoundOnce, checkPlayerOnGround, useNoise,
              noiseExpandSpeed, useNoiseDetection, (noiseRadius, "m", 0), setNewStateAfterDelay,
              (newStateDelay, "s", 0), newStateName, playCustomSound, customSound),
       STATE(soundPlayed, isCurrentState));
RECORD(footStepManager::footStepsLayer,
       FIELDS(Name, poolSounds, checkSurfaceSystem, terrainTextureName, checkTerrain, terrainTextureIndex, randomPool,
              useFootPrints, rightFootPrint, leftFootPrint, useFootParticles, footParticles),
       STATE(poolIndex));
ENUM(footStepManager::footStepType, triggers, raycast);

namespace {

constexpr float groundRayLength = 0.5f;
// Used for steps played through `cameraAudioSource`; a state's own `feetVolumeRange` goes to the
// foot components instead.
constexpr Vec2 volumeWithoutFeet{0.8f, 1.2f};

/// The index of the heaviest texture there; the first of equals.
int mainTextureAt(const TerrainCollider& terrain, Vec3 position) {
    // Scales the offset from the terrain's origin to a cell of the weight map. At 50 m along a 200
    // m side with 512 cells, the cell is 50 / 200 * 512 = 128.
    const Vec3 offset = position - terrain.object->position();
    const List<float> weights =
        terrain.weightsAt(static_cast<int>(offset.x / terrain.size().x * terrain.weightMapWidth()),
                          static_cast<int>(offset.z / terrain.size().z * terrain.weightMapHeight()));
    return static_cast<int>(std::ranges::max_element(weights.items) - weights.items.begin());
}

Asset<SoundClip> nextClip(footStepManager::footStepsLayer& surface) {
    const int count = surface.poolSounds.size();
    // Must come before the remainder below, which would divide by zero for an empty pool.
    if (count == 0) return nullptr;
    if (surface.randomPool) return pickAny(surface.poolSounds);
    // Steps on before reading and wraps at the end: with three clips, index 2 is followed by 0.
    // Random picks leave the index alone.
    surface.poolIndex = (surface.poolIndex + 1) % count;
    return surface.poolSounds[surface.poolIndex];
}

} // namespace

void footStepManager::onStart() {
    if (useFootPrints || useFootParticles) {
        const std::string parentName = "Foot Prints Parent";
        // An existing parent is reused, so several managers in a scene can share one.
        footPrintsParent = findObject(parentName);
        if (!footPrintsParent) footPrintsParent = createObject(parentName);
    }

    for (const auto foot : feet())
        foot->setStepVolumeRange(feetVolumeRange);
    // Calls `applyState` directly, because `setFootStepState` would ignore a name that is already
    // current. It comes after the loop above so that the state's volume has the last word.
    if (useFootStepStateList) applyState(currentFootStepStateName);
    currentSurfaceName = defaultSurfaceName;
}

void footStepManager::onFrame() {
    if (!usingAnimator && soundsEnabled && currentFootStepState) stepWithoutFeet();
    if (useFootPrints && removeFootPrintsInTime && !footPrints.empty()) removeOldFootPrints();
}

// Either foot may be unassigned; callers can use what is returned without a null test.
List<Ref<footStep>> footStepManager::feet() const {
    List<Ref<footStep>> present{leftFootStep, rightFootStep};
    present.removeWhere([](Ref<footStep> foot) { return !foot; });
    return present;
}

void footStepManager::setFootStepState(std::string stateName) {
    if (useFootStepStateList && stateName != currentFootStepStateName) applyState(stateName);
}

// Visits the whole list so that the other states lose `isCurrentState`. If no enabled state has
// the name, the previous `currentFootStepState` stays and the feet go back to the general
// `feetVolumeRange`.
void footStepManager::applyState(const std::string& stateName) {
    Vec2 volumeRange = feetVolumeRange;
    for (const auto& state : footStepStateList) {
        state->isCurrentState = state->stateEnabled && state->Name == stateName;
        if (!state->isCurrentState) continue;

        currentFootStepState = state;
        currentFootStepStateName = stateName;
        volumeRange = state->feetVolumeRange;
        // Lets a `playSoundOnce` state sound again each time it is entered.
        state->soundPlayed = false;
        // A state without a successor also cancels a wait begun by an earlier state, which would
        // otherwise switch away from this one.
        if (state->setNewStateAfterDelay)
            setNewFootStepStateAfterDelay(state->newStateName, state->newStateDelay);
        else
            stopSetNewFootStepStateAfterDelayRoutine();
    }
    for (const auto foot : feet())
        foot->setStepVolumeRange(volumeRange);
}

void footStepManager::setNewFootStepStateAfterDelay(std::string newState, float delayAmount) {
    restart(stateChange, changeStateLater(newState, delayAmount));
}

void footStepManager::stopSetNewFootStepStateAfterDelayRoutine() {
    stateChange.stop();
    delayToNewStateActive = false;
}

// The name is taken by value because it must outlast the wait.
Sequence footStepManager::changeStateLater(std::string newState, float delay) {
    delayToNewStateActive = true;
    co_await seconds(delay);
    // Cleared before the change, since the new state may begin a wait of its own and set the flag
    // again.
    delayToNewStateActive = false;
    setFootStepState(newState);
}

void footStepManager::changeFootStespType(bool state) {
    // With `raycast` the feet stay hidden whatever is asked, and `onFrame` makes the steps.
    usingAnimator = state && typeOfFootStep != footStepType::raycast;
    for (const auto foot : {leftFoot, rightFoot})
        if (foot) foot->setActive(usingAnimator);
}

void footStepManager::enableOrDisableFootSteps(bool state) {
    for (const auto collider : {leftFootCollider, rightFootCollider})
        if (collider) collider->setEnabled(state);
}

void footStepManager::enableOrDisableFootStepsComponents(bool state) {
    for (const auto foot : feet())
        foot->enableOrDisableFootStep(state);
}

void footStepManager::enableOrDisableFootStepsWithDelay(bool state, float delayAmount) {
    for (const auto foot : feet())
        foot->setFooStepStateWithDelay(state, delayAmount);
}

// Runs each frame and returns early until a step is due. A custom sound bypasses `getSound`, and
// with it the surface search, prints, particles and noise.
void footStepManager::stepWithoutFeet() {
    const Shared<footStepState> state = currentFootStepState;
    const bool walking = playerManager->isPlayerOnGround() && playerManager->isPlayerMoving(0);
    // A state with `playSoundOnce` may sound while the player stands still or is in the air, until
    // `soundPlayed` is set.
    if (!walking && (!state->playSoundOnce || state->soundPlayed)) return;

    if (state->checkPlayerOnGround) {
        // The start is raised along the object's up axis, so the ray's reach below the object is
        // `groundRayLength` less that lift.
        const Vec3 origin = object->position() + object->up() * groundRayLift;
        const RayHit ground = Physics::castRay(origin, -object->up(), groundRayLength, layer);
        // A miss leaves `lastFootstepTime` alone, so the first step back on the ground is not held
        // up by it.
        if (!ground) return;
        currentSurface = ground.object;
    }
    // Faster animation shortens the gap: an interval of 0.4 s with a multiplier of 2 gives a step
    // every 0.2 s or so.
    if (Clock::now() <= lastFootstepTime + state->stepInterval / playerManager->animSpeedMultiplier) return;

    // When the last surface is gone, the last clip stands in for it.
    if (state->playCustomSound)
        currentSoundEffect = state->customSound;
    else if (currentSurface || !currentSoundEffect)
        getSound(object->position(), currentSurface, footStep::footType::center);

    // A silent step keeps the beat too, or it would leave a print in every frame.
    cameraAudioSource->playOnce(currentSoundEffect, Random().range(volumeWithoutFeet.x, volumeWithoutFeet.y));
    lastFootstepTime = Clock::now();
    if (state->playSoundOnce) state->soundPlayed = true;
}

// Does more than look up a clip: a match also leaves its marks and sends noise, so call it once
// for each real step.
Asset<SoundClip> footStepManager::getSound(Vec3 position, Ref<SceneObject> ground, footStep::footType footSide) {
    identifySurface(position, ground);

    Shared<footStepsLayer> match;
    currentSoundEffect = nullptr;
    // The loop runs to the end, so with several matching layers the last one supplies clip and
    // marks, though ordered pools of the earlier ones move on too.
    for (const auto& surface : footSteps) {
        if (!isUnderfoot(*surface)) continue;
        match = surface;
        currentSoundEffect = nextClip(*surface);
    }
    // An unknown surface leaves no trace at all, whereas a known one with an empty pool is silent
    // but still gets prints, particles and noise.
    if (!match) return nullptr;

    if (useFootPrints) placeFootPrint(*match, footSide);
    if (useFootParticles) createParticles(*match, footSide);
    sendNoise(position);
    return currentSoundEffect;
}

// Both results are set anew each time, so nothing remains from the previous ground. No ground at
// all gives the default name and -1.
void footStepManager::identifySurface(Vec3 position, Ref<SceneObject> ground) {
    const auto marker = ground ? ground->get<footStepSurfaceSystem>() : nullptr;
    currentSurfaceName = marker ? marker->getSurfaceName() : defaultSurfaceName;
    const auto terrain = ground ? ground->get<TerrainCollider>() : nullptr;
    surfaceIndex = terrain ? mainTextureAt(*terrain, position) : -1;
}

bool footStepManager::isUnderfoot(const footStepsLayer& surface) const {
    // Terrain takes precedence over names: with index 2, a layer needs `checkTerrain` and texture
    // index 2, and its `Name` is not compared. Names count when the index is -1.
    if (surfaceIndex >= 0) return surface.checkTerrain && surface.terrainTextureIndex == surfaceIndex;
    return surface.checkSurfaceSystem && surface.Name == currentSurfaceName;
}

} // namespace game
