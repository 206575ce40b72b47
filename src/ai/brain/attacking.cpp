// Attack decisions by attack type, the messages that drive the weapons, and the unarmed character's search for one.

#include "ai/brain/find_objectives_system.h"
#include "ai/navigation/ai_nav_mesh.h"
#include "inventory/pickups/pick_up_object.h"
#include "platform/physics/collider.h"
#include "weapons/manager/player_weapons_manager.h"

namespace game {

void findObjectivesSystem::setAttackMode() {
    switch (attackType) {
    case AIAttackType::melee:
        if (distanceToTarget <= minDistanceToMelee) meleeAttack();
        break;
    case AIAttackType::weapons:
        if (characterHasWeapons)
            attackWithWeapons();
        else
            searchWeapon();
        break;
    case AIAttackType::both:
        // Blows at close quarters, the gun beyond them.
        if (distanceToTarget <= minDistanceToMelee)
            meleeAttack();
        else if (characterHasWeapons)
            attackWithWeapons();
        break;
    case AIAttackType::none:
        break;
    }
}

/// Aim once the weapon is in the hands and still, draw within reach, and fire when aimed and near enough.
void findObjectivesSystem::attackWithWeapons() {
    if (!aimingWeapon && distanceToTarget <= minDistanceToAim && weaponsManager &&
        weaponsManager->currentWeaponWithHandsInPosition() && weaponsManager->isPlayerCarringWeapon() &&
        !weaponsManager->currentWeaponIsMoving())
        aimWeapon();
    if (!weaponEquiped) {
        if (distanceToTarget <= minDistanceToDraw) drawWeapon();
        return;
    }
    if (aimingWeapon && distanceToTarget <= minDistanceToShoot && weaponsManager &&
        !weaponsManager->currentWeaponIsMoving())
        shootTarget();
}

void findObjectivesSystem::searchWeapon() {
    if (searchingWeapon || !weaponsManager) return;
    characterHasWeapons = weaponsManager->checkIfWeaponsAvailable();
    if (characterHasWeapons) return;
    searchingWeapon = true;
    // The first of the scene's that he may take: one that would refuse him, as the player's gun does, would leave him
    // standing over it.
    const Ref<pickUpObject> pickup = findAllComponents<pickUpObject>().find(
        [&](const Ref<pickUpObject>& candidate) { return mayFetch(*candidate); });
    // Without one the search ends in the next frame, and the next attack decision starts it again.
    if (!pickup || !pickup->getPickupTrigger()) return;
    currentWeaponToGet = pickup->getPickupTrigger()->object;
    if (!AINavMeshManager) return;
    AINavMeshManager->setTarget(pickup->object);
    AINavMeshManager->setTargetType(false, true);
    AINavMeshManager->lookAtTaget(false);
}

/// A weapon pickup that characters may take, of a weapon that this one can carry.
bool findObjectivesSystem::mayFetch(const pickUpObject& pickup) const {
    const bool forCharacters = pickup.usableByAnything || pickup.usableByCharacters;
    return forCharacters && pickup.pickType == pickUpObject::pickUpType::weapon && !pickup.secondaryString.empty() &&
           weaponsManager->checkIfWeaponCanBePicked(pickup.secondaryString);
}

// The messages.

void findObjectivesSystem::drawWeapon() {
    sendWeaponMessage(functionToDrawWeapon, true);
    weaponEquiped = true;
}

void findObjectivesSystem::aimWeapon() {
    sendWeaponMessage(functionToAimWeapon, true);
    aimingWeapon = true;
}

void findObjectivesSystem::shootTarget() { sendWeaponMessage(functionToStartToShoot, true); }

void findObjectivesSystem::keepWeapon() {
    sendWeaponMessage(functionToKeepWeapon, false);
    weaponEquiped = aimingWeapon = false;
}

void findObjectivesSystem::meleeAttack() { object->send(functionToMelee); }

/// Sent whether or not anything answers: a name that nothing answers does nothing.
void findObjectivesSystem::sendWeaponMessage(const std::string& name, bool state) { object->send(name, state); }

} // namespace game
