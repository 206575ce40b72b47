/*
 * Stands between one character and the scene's faction table. Questions go down to the table, most
 * of them with the character's own faction index added, and alerts and relation changes come back
 * as messages to the character's object. The detected enemies are kept here, but others read them
 * through the table. onStart has to come first, since it makes sure of the table and registers the
 * character in it.
 */
#include "ai/factions/character_faction_manager.h"

#include "ai/factions/faction_system.h"
#include "common/references.h"

namespace game {

COMPONENT(characterFactionManager, FIELDS(factionName, factionIndex, factionManager),
          STATE(currentDetectedEnemyList, characterTransform, factionStringList),
          METHODS(changeCharacterToFaction, getFactionName, getCharacterTransform, isCharacterFriendly,
                  isCharacterEnemy, isAttackerEnemy, isCharacterNeutral, isCharacterDetectedAsEnemyByOtherFaction,
                  addDetectedEnemyFromFaction, removeDetectedEnemyFromFaction, clearDetectedEnemyFromFaction,
                  removeCharacterDeadFromFaction, alertFaction, checkCharactersAround, getFactionList,
                  updateComponent));

void characterFactionManager::onStart() {
    fillFromScene(factionManager);
    // Being registered is what lets alerts and relation changes reach the character. An index
    // outside the table is only reported below, and the character stays registered.
    factionManager->addCharacterToList(this);
    characterTransform = object;
    if (!factionManager->factionList.hasIndex(factionIndex))
        logWarning(
            fmt::format("WARNING: the factionIndex {} of {} is not a faction of the table, so it belongs to none",
                        factionIndex, object->path()));
}

void characterFactionManager::changeCharacterToFaction(const std::string& factionToChange) {
    const List<factionSystem::factionInfo>& factions = factionManager->factionList;
    for (int index = 0; index < factions.size(); ++index) {
        if (factions[index].Name != factionToChange) continue;
        // Name and index are set together because the table answers questions by index but finds
        // its members by name.
        factionName = factionToChange;
        factionIndex = index;
    }
}

bool characterFactionManager::isCharacterFriendly(const std::string& characterToCheckFacionName) const {
    return factionManager->isCharacterFriendly(factionIndex, characterToCheckFacionName);
}

bool characterFactionManager::isCharacterEnemy(const std::string& characterToCheckFacionName) const {
    return factionManager->isCharacterEnemy(factionIndex, characterToCheckFacionName);
}

// Not const like its neighbours: the table may answer by turning the whole faction hostile to the
// attacker's.
bool characterFactionManager::isAttackerEnemy(const std::string& characterToCheckFacionName) {
    return factionManager->isAttackerEnemy(factionIndex, characterToCheckFacionName);
}

bool characterFactionManager::isCharacterNeutral(const std::string& characterToCheckFacionName) const {
    return factionManager->isCharacterNeutral(factionIndex, characterToCheckFacionName);
}

// The character's own faction plays no part here; the name and the other character are passed on
// as they are.
bool characterFactionManager::checkIfCharacterBelongsToFaction(const std::string& otherFactionName,
                                                               Ref<SceneObject> character) const {
    return factionManager->checkIfCharacterBelongsToFaction(otherFactionName, character);
}

// The table looks through the lists of all registered members, so this character's own list counts
// too.
bool characterFactionManager::isCharacterDetectedAsEnemyByOtherFaction(Ref<SceneObject> character) const {
    return factionManager->isCharacterDetectedAsEnemyByOtherFaction(character);
}

void characterFactionManager::addDetectedEnemyFromFaction(Ref<SceneObject> enemy) {
    // An enemy that is gone is no longer detected.
    currentDetectedEnemyList.removeWhere([](const Ref<SceneObject>& detected) { return !detected; });
    currentDetectedEnemyList.addOnce(enemy);
}

void characterFactionManager::removeCharacterDeadFromFaction() {
    // Emptied and then unregistered, so the dead character's detections no longer count for anyone
    // and no further alert reaches it.
    currentDetectedEnemyList.clear();
    factionManager->removeCharacterToList(this);
}

// The alert comes back through alertFaction on the members in range, this character included if it
// is near enough.
void characterFactionManager::alertFactionOnSpotted(float alertCloseFactionRadius, Ref<SceneObject> target,
                                                    Vec3 alertPosition) {
    factionManager->alertFactionOnSpotted(factionIndex, alertCloseFactionRadius, target, alertPosition);
}

// The text is the name of the brain's method, so the two must change together. The brain tests the
// target's faction itself before adding it as an enemy.
void characterFactionManager::alertFaction(Ref<SceneObject> target) { object->send("enemyAlert", target); }

void characterFactionManager::checkCharactersAround() { object->send("checkCharactersAroundAI"); }

void characterFactionManager::getFactionList() {
    // Looked up here as well, so the names can be listed without onStart having run.
    fillFromScene(factionManager);
    factionStringList = factionManager->getFactionStringList();
}

} // namespace game
