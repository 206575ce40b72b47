// Suspicion: an enemy in the vision cone is watched for a while before it becomes a target.

#include "ai/brain/find_objectives_system.h"
#include "ai/navigation/ai_nav_mesh.h"
#include "ai/patrols/ai_patrol_system.h"
#include "damage/router/apply_damage.h"
#include "foundation/motor/player_controller.h"

namespace game {

void findObjectivesSystem::checkSuspect(Ref<SceneObject> currentSuspect) {
    if (!canCheckSuspect(currentSuspect) || !checkCharacterFaction(currentSuspect, false) || onSpotted ||
        posibleThreat)
        return;
    if (targetIsDriving || applyDamage::isVehicle(currentSuspect)) {
        targetIsDriving = false;
        targetIsVehicle = true;
    }
    if (checkRaycastToViewTarget && !checkIfTargetIsPhysicallyVisible(currentSuspect, true)) return;
    posibleThreat = currentSuspect;
    checkingThreat = true;
}

/// Any enemy that leaves the cone ends the suspicion, the suspect or another.
void findObjectivesSystem::cancelCheckSuspect(Ref<SceneObject> col) {
    if (checkCharacterFaction(col, false) && !onSpotted && posibleThreat) resetCheckThreatValues();
}

void findObjectivesSystem::resetCheckThreatValues() {
    placeToShoot = nullptr;
    endSuspicion();
    if (playerControllerManager) playerControllerManager->disableCharacterStateIcon();
}

/// Forgets the suspect and the time spent on him, and lets the patrol go on.
void findObjectivesSystem::endSuspicion() {
    posibleThreat = nullptr;
    checkingThreat = threatInfoStored = false;
    timeToCheck = timeWithoutThreatFound = 0;
    if (AINavMeshManager) AINavMeshManager->setPatrolPauseState(false);
}

/// One frame of watching the suspect: the aim ray counts the time it is on him, and the time it is not.
void findObjectivesSystem::checkThreat() {
    if (!placeToShoot) {
        if (applyDamage::checkIfDead(posibleThreat)) {
            cancelCheckSuspect(posibleThreat);
            return;
        }
        placeToShoot = applyDamage::getPlaceToShoot(posibleThreat);
    }
    if (!threatInfoStored) storeThreatInfo();
    if (placeToShoot) lootAtTarget(placeToShoot);
    const RayHit hit = castAimRay();
    if (!hit) return;
    (hit.object->isInside(posibleThreat) ? timeToCheck : timeWithoutThreatFound) += Clock::frameTime();
    if (timeToCheck > timeToCheckSuspect) {
        timeToCheck = 0;
        checkingThreat = threatInfoStored = false;
        addEnemy(posibleThreat);
        posibleThreat = nullptr;
        if (AINavMeshManager) AINavMeshManager->setPatrolPauseState(false);
        if (playerControllerManager) playerControllerManager->disableCharacterStateIcon();
    }
    // Not cleared by a confirmation, so a suspicion that took long may be let go in the same frame.
    if (timeWithoutThreatFound > timeToCheckSuspect) resetCheckThreatValues();
}

/// Once a suspicion: the wondering icon, and the patrol held while the suspect can be seen.
void findObjectivesSystem::storeThreatInfo() {
    const auto motor = posibleThreat->get<playerController>();
    const bool visible = !motor || motor->isCharacterVisibleToAI();
    if (visible && playerControllerManager) playerControllerManager->setCharacterStateIcon(wonderingCharacterStateName);
    if (AIPatrolManager && !AIPatrolManager->paused && visible && AINavMeshManager)
        AINavMeshManager->setPatrolPauseState(true);
    threatInfoStored = true;
}

} // namespace game
