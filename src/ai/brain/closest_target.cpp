// The frame's target: the nearest enemy, whether it is noticed, and the spotted state that follows.

#include "ai/brain/find_objectives_system.h"
#include "ai/factions/character_faction_manager.h"
#include "ai/navigation/ai_nav_mesh.h"
#include "ai/patrols/ai_patrol_system.h"
#include "damage/router/apply_damage.h"
#include "foundation/motor/player_controller.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "powers/abilities/check_collision_type.h"
#include "vehicles/core/vehicle_hud_manager.h"

namespace game {

void findObjectivesSystem::closestTarget() {
    if (enemies.empty()) {
        if (onSpotted || runningAway) endSpottedState();
        return;
    }
    const Ref<SceneObject> target = nearestEnemy();
    if (!target) return;
    enemyToShoot = target;
    placeToShoot = applyDamage::getPlaceToShoot(target);
    if (applyDamage::checkIfDead(target)) {
        removeEnemy(target);
        return;
    }
    if (!classifyTarget()) return;
    if (target != previousEnemy) adaptToNewTarget();
    if (!onSpotted && !noticeTarget()) return;
    engageTarget();
}

Ref<SceneObject> findObjectivesSystem::nearestEnemy() {
    enemies.removeWhere([](const Ref<SceneObject>& enemy) { return !enemy; });
    Ref<SceneObject> nearest;
    for (const Ref<SceneObject>& enemy : enemies) {
        const float distance = game::distance(object->position(), enemy->position());
        // Strictly nearer: of two at the same distance the earlier stays.
        if (nearest && distance >= distanceToTarget) continue;
        nearest = enemy;
        distanceToTarget = distance;
    }
    return nearest;
}

/// A character who drives, or a vehicle that nobody drives, is no target.
bool findObjectivesSystem::classifyTarget() {
    if (const auto motor = enemyToShoot->get<playerController>()) {
        if (motor->isPlayerDriving()) {
            removeEnemy(enemyToShoot);
            targetIsCharacter = false;
            return false;
        }
        targetIsCharacter = true;
        targetIsVehicle = false;
    } else if (const auto hud = enemyToShoot->get<vehicleHUDManager>()) {
        if (!hud->isVehicleBeingDriven()) {
            removeEnemy(enemyToShoot);
            return false;
        }
        targetIsCharacter = false;
        targetIsVehicle = true;
    } else {
        targetIsCharacter = false;
    }
    return true;
}

/// A vehicle is fought from farther off, by its radius.
void findObjectivesSystem::adaptToNewTarget() {
    previousEnemy = enemyToShoot;
    if (targetIsCharacter) {
        setAttackDistances(0);
        if (AINavMeshManager) AINavMeshManager->setExtraMinDistanceState(false, 0);
    } else if (targetIsVehicle) {
        const float radius = enemyToShoot->get<vehicleHUDManager>()->getVehicleRadius();
        setAttackDistances(radius);
        if (AINavMeshManager) AINavMeshManager->setExtraMinDistanceState(true, radius);
    }
}

// Noticing.

/// True when the target has been spotted.
bool findObjectivesSystem::noticeTarget() {
    seeingCurrentTarget = !checkRaycastToViewTarget || checkIfTargetIsPhysicallyVisible(enemyToShoot, false);
    if (!seeingCurrentTarget) return false;
    const auto motor = enemyToShoot->get<playerController>();
    bool noticed = false;
    if (isInVisionCone()) {
        noticed = !motor || (motor->isCharacterVisibleToAI() &&
                             (!motor->isCrouching() || checkingThreat || hasBeenAttacked || enemyAlertActive));
        if (noticed) hasBeenAttacked = enemyAlertActive = false;
    } else {
        noticed = game::distance(object->position(), enemyToShoot->position()) < minDistanceToAdquireTarget &&
                  (isVisibleToAI(enemyToShoot) || allowDetectionWhenTooCloseEvenNotVisible);
    }
    if (noticed) targetAdquired();
    return onSpotted;
}

bool findObjectivesSystem::isInVisionCone() const {
    return angleTo(enemyToShoot->position()) < visionRange / 2 || hasBeenAttacked || enemyAlertActive ||
           ignoreVisionRangeActive;
}

/// What has no motor, a vehicle, counts as visible.
bool findObjectivesSystem::isVisibleToAI(Ref<SceneObject> target) {
    const auto motor = target->get<playerController>();
    return !motor || motor->isCharacterVisibleToAI();
}

float findObjectivesSystem::angleTo(Vec3 position) const {
    return angleBetween(object->forward(), position - object->position());
}

void findObjectivesSystem::targetAdquired() {
    // A suspicion ends with the spotting, whatever its path: kept, it would take up the suspect again after the fight
    // with its timer run on, and spot him from any distance.
    if (checkingThreat) endSuspicion();
    onSpotted = true;
    checkEventOnSpottedStateChange();
    // The sphere now holds the target with a margin, and the cone has done its work.
    setVisionRadius(game::distance(object->position(), enemyToShoot->position()) + extraFieldOfViewRadiusOnSpot);
    if (viewTrigger) viewTrigger->object->setActive(false);
    if (AINavMeshManager) AINavMeshManager->lookAtTaget(true);
    if (factionManager) factionManager->addDetectedEnemyFromFaction(enemyToShoot);
    if (playerControllerManager) playerControllerManager->setCharacterStateIcon(surprisedCharacterStateName);
    if (alertFactionOnSpotted && factionManager)
        factionManager->alertFactionOnSpotted(alertFactionRadius, enemyToShoot, object->position());
}

// Chasing or fleeing, and the end of the fight.

void findObjectivesSystem::engageTarget() {
    if (!AINavMeshManager) return;
    if (avoidEnemies) {
        AINavMeshManager->avoidTarget(enemyToShoot);
        AINavMeshManager->setAvoidTargetState(true);
        // A runner faces where he runs: the motor has no gait for backing away while facing the target.
        AINavMeshManager->lookAtTaget(false);
        onSpotted = runningAway = true;
        checkEventOnSpottedStateChange();
    } else {
        AINavMeshManager->setTarget(enemyToShoot);
        AINavMeshManager->setTargetType(false, false);
    }
    AINavMeshManager->setPatrolState(false);
}

void findObjectivesSystem::endSpottedState() {
    placeToShoot = nullptr;
    enemyToShoot = nullptr;
    previousEnemy = nullptr;
    onSpotted = false;
    lastTimeSpotted = Clock::now();
    checkEventOnSpottedStateChange();
    setVisionRadius(originalFOVRaduis);
    if (viewTrigger) viewTrigger->object->setActive(true);
    if (AINavMeshManager) AINavMeshManager->removeTarget();
    if (avoidEnemies) {
        if (AINavMeshManager) AINavMeshManager->setAvoidTargetState(false);
        runningAway = false;
    }
    if (attackType == AIAttackType::weapons) keepWeapon();
    if (AINavMeshManager) AINavMeshManager->lookAtTaget(false);
    resumeAfterFight();
}

/// Back to the partner, else to the patrol at its nearest waypoint.
void findObjectivesSystem::resumeAfterFight() {
    if (partner && AINavMeshManager) {
        AINavMeshManager->setTarget(partner);
        AINavMeshManager->setPatrolState(false);
        AINavMeshManager->setTargetType(true, false);
    } else if (!partner && AIPatrolManager) {
        AIPatrolManager->setClosestWayPoint();
    }
}

void findObjectivesSystem::setVisionRadius(float radius) {
    if (fovTrigger) fovTrigger->setRadius(radius);
}

void findObjectivesSystem::checkEventOnSpottedStateChange() {
    if (onSpotted && useEventOnSpotted) eventOnSpotted();
    if (!onSpotted && useEventOnNoEnemies) eventOnNoEnemies();
}

// Sight.

bool findObjectivesSystem::canCheckSuspect(Ref<SceneObject> currentSuspect) const {
    return layerToCheckTargets.contains(currentSuspect->layer());
}

bool findObjectivesSystem::checkIfTargetIsPhysicallyVisible(Ref<SceneObject> targetToCheck, bool checkingSuspect) {
    Vec3 aimPoint = targetToCheck->position() + targetToCheck->up();
    if (placeToShoot)
        aimPoint = placeToShoot->position();
    else if (const auto place = applyDamage::getPlaceToShoot(targetToCheck))
        aimPoint = place->position();
    const Vec3 eyes = rayCastPosition->position();
    const RayHit hit = Physics::castRay(eyes, aimPoint - eyes, infinity, layerToCheckRaycastToViewTarget);
    if (!hit) return false;
    if (!targetIsVehicle) return hit.object->isInside(targetToCheck);
    const auto vehicle = applyDamage::getVehicleHUDManager(targetToCheck);
    if (!vehicle) return false;
    return (vehicle->object == targetToCheck && checkingSuspect) ||
           vehicle->checkIfDetectSurfaceBelongToVehicle(hit.collider);
}

RayHit findObjectivesSystem::castAimRay() const {
    return Physics::castRay(rayCastPosition->position(), rayCastPosition->forward(), infinity, layerMask);
}

} // namespace game
