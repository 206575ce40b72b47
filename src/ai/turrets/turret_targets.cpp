/*
 * Sorts the objects that enter and leave the turret's vision trigger into enemies and others, and
 * turns the nearest enemy into a spotted target. checkTriggerInfo fills the lists with the answers
 * of checkCharacterFaction; closestTarget works through them and switches the spotted state on or
 * off. The order inside noticeTarget matters: the sight test reads placeToShoot,
 * currentPlayerController and targetIsVehicle, which the steps before it have set for the enemy
 * just picked.
 */
#include "ai/factions/character_faction_manager.h"
#include "ai/turrets/manage_ai_target.h"
#include "damage/router/apply_damage.h"
#include "foundation/motor/player_controller.h"
#include "powers/abilities/check_collision_type.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "vehicles/core/vehicle_hud_manager.h"

// The turret brain's targets: the vision sphere's lists, the closest enemy, noticing it, and the faction test.

namespace game {

// The vision sphere.

void manageAITarget::checkTriggerInfo(Ref<Collider> collider, bool isEnter) {
    const Ref<SceneObject> other = collider->object;
    if (!layerToCheckTargets.contains(other->layer())) return;
    if (!isEnter) {
        if (checkCharacterFaction(other, false))
            enemyLost(other);
        else
            removeNotEnemy(other);
        return;
    }
    // Only arrivals are ignored while paused. Departures were handled above, so the lists do not
    // keep what has left in the meantime.
    if (paused) return;
    if (checkCharacterFaction(other, false))
        enemyDetected(other);
    else
        addNotEnemey(other);
}

void manageAITarget::checkPossibleTarget(Ref<SceneObject> objectToCheck) {
    if (const auto collider = objectToCheck->get<Collider>()) checkTriggerInfo(collider, true);
}

// Bookkeeping. A turret has no partner.

void manageAITarget::enemyDetected(Ref<SceneObject> other) {
    // Asks the faction again, so a caller that has not done so cannot add a friend.
    if (checkCharacterFaction(other, false)) addEnemy(other);
}

void manageAITarget::enemyLost(Ref<SceneObject> other) { removeEnemy(other); }

void manageAITarget::addEnemy(Ref<SceneObject> enemy) {
    enemies.addOnce(enemy);
    fullEnemyList.addOnce(enemy);
}

// The enemy stays in fullEnemyList, so checkCharacterFaction still calls it an enemy when it comes
// back.
void manageAITarget::removeEnemy(Ref<SceneObject> enemy) {
    factionManager->removeDetectedEnemyFromFaction(enemy);
    enemies.remove(enemy);
}

void manageAITarget::addNotEnemey(Ref<SceneObject> other) {
    // An object without a faction manager of its own, such as scenery on a checked layer, is not
    // listed.
    if (!notEnemies.contains(other) && other->get<characterFactionManager>()) notEnemies.add(other);
}

void manageAITarget::removeNotEnemy(Ref<SceneObject> other) { notEnemies.remove(other); }

/// Whether the object is an enemy. A driven vehicle answers for its driver and becomes the enemy itself.
bool manageAITarget::checkCharacterFaction(Ref<SceneObject> character, bool damageReceived) {
    // An object once added as an enemy is not asked about again; this early answer also leaves
    // targetIsDriving as it was.
    if (fullEnemyList.contains(character)) return true;
    const auto ask = [&](const characterFactionManager& other) {
        const std::string& name = other.getFactionName();
        return damageReceived ? factionManager->isAttackerEnemy(name) : factionManager->isCharacterEnemy(name);
    };
    if (const auto faction = character->get<characterFactionManager>()) return ask(*faction);
    const auto hud = character->get<vehicleHUDManager>();
    if (!hud || !hud->isVehicleBeingDriven()) return false;
    const Ref<SceneObject> driver = hud->getCurrentDriver();
    const auto driverFaction = driver ? driver->get<characterFactionManager>() : nullptr;
    if (!driverFaction) return false;
    targetIsDriving = true;
    return ask(*driverFaction);
}

// The closest enemy.

void manageAITarget::closestTarget() {
    if (!enemies.empty()) noticeTarget();
    // Tested anew, not in an else: noticeTarget may just have removed the last enemy, and the
    // spotted state then ends in the same call.
    if (enemies.empty() && onSpotted) endSpotting();
}

/// Picks the nearest enemy, drops it when it cannot be one, and while not spotted sees whether it is noticed.
void manageAITarget::noticeTarget() {
    // Empty references go first, because the loop below reads the position of each enemy.
    enemies.removeWhere([](const Ref<SceneObject>& enemy) { return !enemy; });
    if (enemies.empty()) return;
    Ref<SceneObject> nearest;
    float nearestDistance = infinity;
    // A tie keeps the earlier entry: with enemies at 8, 5 and 5 m, the first of the two at 5 m is
    // picked.
    for (const Ref<SceneObject>& enemy : enemies)
        if (const float gap = distance(object->position(), enemy->position()); gap < nearestDistance) {
            nearest = enemy;
            nearestDistance = gap;
        }
    enemyToShoot = nearest;
    placeToShoot = applyDamage::getPlaceToShoot(nearest);
    // At most one enemy is dropped per call; the next nearest gets its turn at the following call.
    if (applyDamage::checkIfDead(nearest) || dropLostTarget(nearest)) {
        removeEnemy(nearest);
        return;
    }
    if (!onSpotted && noticed(nearest)) targetAdquired();
}

/// A character that drives, or a vehicle that nobody drives, is no target of its own.
bool manageAITarget::dropLostTarget(Ref<SceneObject> target) {
    // Refreshed for each candidate. A null controller tells noticed that the target is no
    // character, so it skips the visibility and crouching rules.
    currentPlayerController = target->get<playerController>();
    if (currentPlayerController) {
        targetIsCharacter = !currentPlayerController->isPlayerDriving();
        targetIsVehicle = false;
        return !targetIsCharacter;
    }
    currentVehicleHUDManager = target->get<vehicleHUDManager>();
    targetIsCharacter = false;
    if (!currentVehicleHUDManager) return false;
    if (!currentVehicleHUDManager->isVehicleBeingDriven()) return true;
    targetIsVehicle = true;
    return false;
}

// Sight comes first, then the cone. Outside the cone only closeness counts; inside it, a character
// must also be visible to the AI, and a crouching one is noticed only by an alerted turret.
bool manageAITarget::noticed(Ref<SceneObject> target) {
    seeingCurrentTarget = !checkRaycastToViewTarget || checkIfTargetIsPhysicallyVisible(target, false);
    if (!seeingCurrentTarget) return false;
    const auto motor = currentPlayerController;
    const bool visibleToAI = !motor || motor->isCharacterVisibleToAI();
    // Half the range lies on either side of the forward direction: with a visionRange of 90, a
    // target 40 off is inside and one 50 off is not. An attack or an alert opens the cone all
    // round.
    const float angle = angleBetween(rayCastPosition->forward(), target->position() - object->position());
    const bool inCone = angle < visionRange / 2 || hasBeenAttacked || enemyAlertActive;
    if (!inCone)
        return distance(object->position(), target->position()) < minDistanceToAdquireTarget &&
               (visibleToAI || allowDetectionWhenTooCloseEvenNotVisible);
    if (!motor) return true;
    const bool alert = hackFailed || checkingThreat || enemyAlertActive || hasBeenAttacked;
    if (!visibleToAI || (motor->isCrouching() && !alert)) return false;
    // The alert is used up once it has led to a character being noticed.
    hasBeenAttacked = false;
    enemyAlertActive = false;
    hackFailed = false;
    return true;
}

// Needs enemyToShoot, which noticeTarget sets just before. endSpotting undoes the radius, the view
// trigger and the state.
void manageAITarget::targetAdquired() {
    onSpotted = true;
    // The sphere grows past the enemy, so that it does not leave at once: spotted at 12 m with an
    // extra 5, it has 17 m.
    fovTrigger->setRadius(distance(object->position(), enemyToShoot->position()) + extraFieldOfViewRadiusOnSpot);
    viewTrigger->object->setActive(false);
    object->send("setOnSpottedState", true, Receiver::required);
    factionManager->addDetectedEnemyFromFaction(enemyToShoot);
    setCharacterStateIcon(surprisedCharacterStateName);
    if (alertFactionOnSpotted)
        factionManager->alertFactionOnSpotted(alertFactionRadius, enemyToShoot, object->position());
}

void manageAITarget::endSpotting() {
    placeToShoot = nullptr;
    enemyToShoot = nullptr;
    onSpotted = false;
    fovTrigger->setRadius(originalFOVRaduis);
    viewTrigger->object->setActive(true);
    hackFailed = false;
    object->send("setOnSpottedState", false, Receiver::required);
}

// The line of sight.

/// The ray starts part of the way from a point a metre above the turret, so that nothing nearer is in the way.
bool manageAITarget::checkIfTargetIsPhysicallyVisible(Ref<SceneObject> target, bool checkingSuspect) {
    const Vec3 aim = aimPointOf(target);
    const Vec3 base = object->position() + object->up();
    // The value is a fraction of the way, not a length: at 0.1, with the aim 10 m off, the ray
    // starts 1 m out.
    const Vec3 start = base + (aim - base) * checkIfTargetIsPhysicallyVisibleRadius;
    const RayHit hit = Physics::castRay(start, aim - start, infinity, layerToCheckRaycastToViewTarget);
    return hit && seesTarget(hit, target, checkingSuspect);
}

// Falls back from the stored place to the target's own place to shoot, then to a point one unit up
// from its origin.
Vec3 manageAITarget::aimPointOf(Ref<SceneObject> target) const {
    if (placeToShoot) return placeToShoot->position();
    if (const auto aim = applyDamage::getPlaceToShoot(target)) return aim->position();
    return target->position() + target->up();
}

bool manageAITarget::seesTarget(const RayHit& hit, Ref<SceneObject> target, bool checkingSuspect) const {
    // A character's colliders may sit on its child objects, so a hit anywhere inside it counts.
    if (!targetIsVehicle) return hit.object == target || hit.object->isInside(target);
    const auto hud = applyDamage::getVehicleHUDManager(target);
    if (!hud) return false;
    return (checkingSuspect && hud->object == target) || hud->checkIfDetectSurfaceBelongToVehicle(hit.collider);
}

} // namespace game
