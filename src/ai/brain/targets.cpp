// Who the character sees as an enemy: the faction test, the enemy lists and the vision sphere.

#include "ai/brain/find_objectives_system.h"
#include "ai/factions/character_faction_manager.h"
#include "ai/navigation/ai_nav_mesh.h"
#include "foundation/motor/player_controller.h"
#include "platform/physics/collider.h"
#include "vehicles/core/vehicle_hud_manager.h"

namespace game {

// The faction test.

bool findObjectivesSystem::checkCharacterFaction(Ref<SceneObject> character, bool damageReceived) {
    if (fullEnemyList.contains(character)) return true;
    if (const auto other = character->get<characterFactionManager>()) {
        // Without a faction of its own the character has no one to ask, and sees no one as an enemy.
        if (!factionManager) return false;
        return damageReceived ? factionManager->isAttackerEnemy(other->getFactionName())
                              : factionManager->isCharacterEnemy(other->getFactionName());
    }
    return isDrivenVehicleEnemy(character, damageReceived);
}

/// A driven vehicle is an enemy through its driver, who then becomes one himself.
bool findObjectivesSystem::isDrivenVehicleEnemy(Ref<SceneObject> vehicle, bool damageReceived) {
    const auto hud = vehicle->get<vehicleHUDManager>();
    if (!hud || !hud->isVehicleBeingDriven()) return false;
    const Ref<SceneObject> driver = hud->getCurrentDriver();
    if (!driver || !driver->get<characterFactionManager>() || !checkCharacterFaction(driver, damageReceived))
        return false;
    addEnemy(driver);
    targetIsDriving = true;
    return true;
}

Ref<SceneObject> findObjectivesSystem::driverOrSelf(Ref<SceneObject> candidate) {
    const auto hud = candidate->get<vehicleHUDManager>();
    if (!hud || !hud->isVehicleBeingDriven()) return candidate;
    const Ref<SceneObject> driver = hud->getCurrentDriver();
    return driver && driver->get<playerController>() ? driver : candidate;
}

// The lists.

void findObjectivesSystem::addEnemy(Ref<SceneObject> enemy) {
    if (enemies.contains(enemy)) return;
    enemies.add(enemy);
    fullEnemyList.addOnce(enemy);
    if (partner && fullEnemyList.contains(partner)) leavePartner();
}

void findObjectivesSystem::removeEnemy(Ref<SceneObject> enemy) {
    if (factionManager) factionManager->removeDetectedEnemyFromFaction(enemy);
    enemies.remove(enemy);
}

void findObjectivesSystem::enemyDetected(Ref<SceneObject> col) {
    if (checkCharacterFaction(col, false)) addEnemy(col);
}

void findObjectivesSystem::addNotEnemey(Ref<SceneObject> notEnemy) {
    if (!notEnemies.contains(notEnemy) && notEnemy->get<characterFactionManager>()) notEnemies.add(notEnemy);
}

void findObjectivesSystem::removeNotEnemy(Ref<SceneObject> notEnemy) { notEnemies.remove(notEnemy); }

// What others tell it.

void findObjectivesSystem::enemyAlert(Ref<SceneObject> target) {
    enemyDetected(target);
    enemyAlertActive = true;
}

void findObjectivesSystem::checkCharactersAroundAI() {
    // A character that was destroyed while in view sent no exit: it is dropped rather than asked about.
    notEnemies.removeWhere([](const Ref<SceneObject>& character) { return !character; });
    for (const Ref<SceneObject>& character : List<Ref<SceneObject>>(notEnemies))
        if (character) enemyDetected(character);
}

void findObjectivesSystem::checkShootOrigin(Ref<SceneObject> attacker) {
    if (onSpotted || !attacker || !checkCharacterFaction(attacker, true)) return;
    addEnemy(attacker);
    if (factionManager) factionManager->addDetectedEnemyFromFaction(attacker);
    hasBeenAttacked = true;
}

void findObjectivesSystem::searchEnemiesAround() {
    enemies.clear();
    notEnemies.clear();
    closestTarget();
    // Switching the sphere off and on reports everything inside it as entering again.
    if (!fovTrigger) return;
    fovTrigger->setEnabled(false);
    fovTrigger->setEnabled(true);
}

// The vision sphere.

void findObjectivesSystem::checkTriggerInfo(Ref<Collider> col, bool isEnter) {
    const Ref<SceneObject> seen = col->object;
    if (!layerToCheckTargets.contains(seen->layer())) return;
    if (!isEnter) {
        if (checkCharacterFaction(seen, false))
            removeEnemy(seen);
        else
            removeNotEnemy(seen);
        return;
    }
    if (paused) return;
    if (checkCharacterFaction(seen, false)) {
        enemyDetected(seen);
        return;
    }
    addNotEnemey(seen);
    const Ref<SceneObject> character = driverOrSelf(seen);
    if (partner || !factionManager || !factionManager->checkIfCharacterBelongsToFaction(factionToFollowAsPartner,
                                                                                        character))
        return;
    if (checkCharacterFaction(character, false)) {
        removeNotEnemy(character);
        enemyDetected(character);
    } else if (followPartnerOnTrigger) {
        takeAsPartner(character);
    }
}

void findObjectivesSystem::checkObject(Ref<SceneObject> objectToCheck) {
    if (const auto collider = objectToCheck->get<Collider>()) checkTriggerInfo(collider, true);
}

void findObjectivesSystem::addPlayerAsPartner(Ref<SceneObject> objectToCheck) {
    followPartnerOnTrigger = true;
    checkObject(objectToCheck);
}

// The partner.

void findObjectivesSystem::takeAsPartner(Ref<SceneObject> character) {
    partner = character;
    playerControllerPartner = character->get<playerController>();
    if (!AINavMeshManager) return;
    AINavMeshManager->partnerFound(character);
    AINavMeshManager->setTargetType(true, false);
}

/// A partner who became an enemy is followed no more, nor ridden with.
void findObjectivesSystem::leavePartner() {
    if (AINavMeshManager) AINavMeshManager->removePartner();
    partner = nullptr;
    playerControllerPartner = nullptr;
    getOffFromVehicle();
}

} // namespace game
