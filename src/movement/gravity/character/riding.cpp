/*
 * Attaches the character to moving objects so that it is carried along. The surface underfoot
 * decides whether to ride or leave, and fatherDetected holds the parent that other code returns
 * the body to after a turn. While the body hangs from the turning pivot, changes of parent must
 * respect that pivot.
 */
#include "movement/gravity/character/gravity_system.h"

#include "devices/parent_assigned_system.h"
#include "foundation/motor/player_controller.h"

namespace game {

// gravity::RideSettings.
CONCERN(gravitySystem, FIELDS(checkSurfaceBelowOnRegularState, (timeToSetNullParentOnAir, "s", 0)),
        METHODS(addParent, removeParent, setCorrectParent, setFatherDetectedAsParent, setExternalGravityCenterAsParent,
                setNullParent));

/// Rides moving objects while no surface is being followed.
void gravitySystem::trackMovingSurface() {
    if (!checkSurfaceBelowOnRegularState || gravityPowerActive || zeroGravityModeOn ||
        playerControllerManager->isPlayerSetAsChildOfParent()) {
        // Forgetting the surface makes the same one count as new afterwards, so it is ridden
        // again.
        currentSurfaceBelowPlayer = previousSurfaceBelowPlayer = nullptr;
        return;
    }
    currentSurfaceBelowPlayer = playerControllerManager->getCurrentSurfaceBelowPlayer();
    if (currentSurfaceBelowPlayer) {
        rideOrLeave(currentSurfaceBelowPlayer);
        if (fatherDetected) lastTimeParentFound = Clock::now();
        return;
    }
    previousSurfaceBelowPlayer = nullptr;
    // Short hops keep the ride: with a delay of 0.5, a parent last found at 10 s is dropped after
    // 10.5 s.
    if (fatherDetected && Clock::now() > lastTimeParentFound + timeToSetNullParentOnAir) removeParent();
}

void gravitySystem::rideOrLeave(Ref<SceneObject> surface) {
    if (surface->hasTag(tagForMovingObjects)) {
        // Attaches on a change of surface, not on every frame spent on it.
        if (std::exchange(previousSurfaceBelowPlayer, surface) != surface) addParent(surface);
    } else if (fatherDetected && !surface->isInside(fatherDetected)) {
        previousSurfaceBelowPlayer = nullptr;
        removeParent();
    }
}

void gravitySystem::addParent(Ref<SceneObject> ridden) {
    const Ref<parentAssignedSystem> assigned = ridden->get<parentAssignedSystem>();
    fatherDetected = assigned ? assigned->getAssignedParent() : ridden;
    // In mid-turn the pivot itself is attached, and carries body and camera with it.
    if (isOnPivot())
        externalGravityCenter->setParent(fatherDetected);
    else
        setFatherDetectedAsParent();
}

void gravitySystem::removeParent() {
    fatherDetected = nullptr;
    if (isOnPivot())
        setExternalGravityCenterAsParent();
    else
        setNullParent();
}

void gravitySystem::setCorrectParent() { parentBodyAndRig(fatherDetected); }

void gravitySystem::setFatherDetectedAsParent() { parentBodyAndRig(fatherDetected); }

void gravitySystem::setExternalGravityCenterAsParent() { parentBodyAndRig(externalGravityCenter); }

void gravitySystem::setNullParent() { parentBodyAndRig(nullptr); }

// Both move together, or the camera would stay behind when the parent moves.
void gravitySystem::parentBodyAndRig(Ref<Transform> parent) {
    object->setParent(parent);
    playerCameraSceneObject->setParent(parent);
}

} // namespace game
