/*
 * Gives damaged objects their ids and relays their numbers, additions and removals to the managers
 * of the players. Callers name a target by its id; `setDamageInfo` turns that into a place in the
 * list, so hub and managers must add and remove the same targets in the same order. The loops over
 * managers go through `players()`, which first drops those that are gone.
 */
#include "hud/damage_on_screen_info_system.h"

#include "hud/player_damage_on_screen_info_system.h"

namespace game {

RECORD(damageOnScreenInfoSystem::damageNumberInfo, FIELDS(damageNumberText, damageNumberRectTransform),
       CODE_ONLY(movementRoutine));
RECORD(damageOnScreenInfoSystem::targetInfo, FIELDS(Name, target, ID, targetRectTransform,
                                                    targetRectTransformSceneObject, isDead, containsNumberToShow,
                                                    damageNumberInfoList));
COMPONENT(damageOnScreenInfoSystem, STATE(targetInfoList, playerDamageOnScreenInfoSystemList, currentID));

int damageOnScreenInfoSystem::addNewTarget(Ref<Transform> newTarget) {
    const int id = currentID;
    auto record = Shared<targetInfo>::make();
    record->Name = newTarget->name();
    record->target = newTarget;
    record->ID = id;
    targetInfoList.add(record);
    for (const auto& manager : players()) manager->addNewTarget(*record);
    ++currentID;
    return id;
}

void damageOnScreenInfoSystem::addNewPlayer(Ref<playerDamageOnScreenInfoSystem> newPlayer) {
    // Targets and managers draw on one counter: after targets 0 and 1 a manager gets 2, and the
    // next target 3.
    newPlayer->damageOnScreenId = currentID++;
    playerDamageOnScreenInfoSystemList.add(newPlayer);
}

void damageOnScreenInfoSystem::setDamageInfo(int objectId, float amount, bool isDamage, Vec3 direction,
                                             float healthAmount) {
    // Every manager holds the targets in the hub's order, so the place here is the place there.
    const int index = targetInfoList.indexWhere([&](const auto& each) { return each->ID == objectId; });
    // A target already removed has no place, and its number is dropped. With ids 0, 3 and 4 in the
    // list, id 3 gives place 1.
    if (index < 0) return;
    for (const auto& manager : players())
        manager->setDamageInfo(index, amount, isDamage, direction, healthAmount);
}

void damageOnScreenInfoSystem::removeElementFromList(int objectId) {
    for (const auto& manager : players()) manager->removeElementFromList(objectId);
    const auto record = targetInfoList.find([&](const auto& each) { return each->ID == objectId; });
    if (record) targetInfoList.remove(record);
}

void damageOnScreenInfoSystem::removeElementFromObjectiveListCalledByPlayer(int objectId,
                                                                            Ref<SceneObject> currentPlayer) {
    const auto record = targetInfoList.find([&](const auto& each) { return each->ID == objectId; });
    // A second report of the same target ends here, before the managers are called again.
    if (!record) return;
    targetInfoList.remove(record);
    // The reporting player's manager is passed over; the others still have to drop the target.
    for (const auto& manager : players())
        if (manager->player != currentPlayer) manager->removeElementFromList(objectId);
}

const List<Ref<playerDamageOnScreenInfoSystem>>& damageOnScreenInfoSystem::players() {
    // The list itself is returned, not a copy, so nothing called in a loop over it may add or drop
    // a manager.
    playerDamageOnScreenInfoSystemList.removeWhere([](const auto& manager) { return !manager; });
    return playerDamageOnScreenInfoSystemList;
}

} // namespace game
