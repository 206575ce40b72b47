/*
 * Keeps the table of factions and answers how one faction sees another. A question arrives with
 * the asker's index and the other faction's name; the index finds the row and the name finds the
 * relation in it. An attack can rewrite a relation, after which the members are told to look
 * around again. Members are found by their faction name, not by index, so a character's name and
 * index have to agree. The editing operations keep the list of names and the indices inside the
 * relations in step with the table.
 */
#include "ai/factions/faction_system.h"

#include "ai/factions/character_faction_manager.h"

namespace game {

// Scenes spell the relations as people do; `friend` is a word that C++ keeps for itself.
PLATFORM_LISTING(registerEnum, factionSystem::relationType,
                 listing.enumerators = {{"friend", 0}, {"enemy", 1}, {"neutral", 2}});
RECORD(factionSystem::relationInfo, FIELDS(factionName, factionIndex, relation));
RECORD(factionSystem::factionInfo,
       FIELDS(Name, turnToEnemyIfAttack, turnFactionToEnemy, friendlyFireTurnIntoEnemies, relationWithFactions));
COMPONENT(factionSystem, FIELDS(factionList, factionStringList), STATE(removingFaction, characterFactionManagerList),
          METHODS(addFaction, removeFaction, getFactionStringList, updateComponent));

// Questions.

const factionSystem::factionInfo* factionSystem::factionAt(int index) const {
    // Callers must handle the null that an index outside the table gives.
    return factionList.hasIndex(index) ? &factionList.items[index] : nullptr;
}

const factionSystem::relationInfo* factionSystem::relationOf(const factionInfo& faction,
                                                             const std::string& otherFactionName) const {
    // The search goes by name and the first match counts; the index stored in the relation is not
    // consulted.
    for (const relationInfo& relation : faction.relationWithFactions)
        if (relation.factionName == otherFactionName) return &relation;
    return nullptr;
}

// The own name is tested before the relations, so an entry a faction held about itself would have
// no effect. Say a faction has one relation, enemy, towards "raiders": asked about "raiders", the
// enemy question gives true and the other two false. Asked about a name without an entry, the
// enemy and neutral questions both give true through noEntry, and the friendly one false.
bool factionSystem::answer(int ownFactionIndex, const std::string& otherFactionName, relationType asked,
                           bool sameFaction, bool noEntry) const {
    const factionInfo* own = factionAt(ownFactionIndex);
    if (!own) return noEntry;
    if (own->Name == otherFactionName) return sameFaction;
    const relationInfo* relation = relationOf(*own, otherFactionName);
    return relation ? relation->relation == asked : noEntry;
}

bool factionSystem::isCharacterFriendly(int ownFactionIndex, const std::string& characterToCheckFacionName) const {
    return answer(ownFactionIndex, characterToCheckFacionName, relationType::friend_, true, false);
}

bool factionSystem::isCharacterEnemy(int ownFactionIndex, const std::string& characterToCheckFacionName) const {
    return answer(ownFactionIndex, characterToCheckFacionName, relationType::enemy, false, true);
}

bool factionSystem::isCharacterNeutral(int ownFactionIndex, const std::string& characterToCheckFacionName) const {
    return answer(ownFactionIndex, characterToCheckFacionName, relationType::neutral, false, true);
}

bool factionSystem::isAttackerEnemy(int ownFactionIndex, const std::string& characterToCheckFacionName) {
    const factionInfo* own = factionAt(ownFactionIndex);
    // A character without a valid faction takes any attacker for an enemy, as does a faction with
    // no relation to the attacker's.
    if (!own) return true;
    if (own->Name == characterToCheckFacionName) return own->friendlyFireTurnIntoEnemies;
    const relationInfo* relation = relationOf(*own, characterToCheckFacionName);
    if (!relation || relation->relation == relationType::enemy) return true;
    // From here the relation is friendly or neutral. Without this setting turnFactionToEnemy has
    // no effect.
    if (!own->turnToEnemyIfAttack) return false;
    // If only turnToEnemyIfAttack is set, the answer is yes but the table stays as it was: a
    // neutral attacker's faction is still neutral to isCharacterEnemy afterwards.
    if (own->turnFactionToEnemy)
        changeFactionRelation(ownFactionIndex, characterToCheckFacionName, relationType::enemy);
    return true;
}

// Members. One that is gone is passed over, and dropped from the list.

List<Ref<characterFactionManager>> factionSystem::membersOf(const factionInfo& faction) {
    characterFactionManagerList.removeWhere([](const Ref<characterFactionManager>& member) { return !member; });
    // The callers get a list of their own, so a member that leaves the table while being sent a
    // message does not disturb their loop.
    List<Ref<characterFactionManager>> members;
    for (const Ref<characterFactionManager> member : characterFactionManagerList)
        if (member->factionName == faction.Name) members.add(member);
    return members;
}

bool factionSystem::checkIfCharacterBelongsToFaction(const std::string& factionName, Ref<SceneObject> character) const {
    // Read from the character itself, so it need not be registered. One without a faction manager
    // belongs to no faction.
    const auto manager = character->get<characterFactionManager>();
    return manager && manager->factionName == factionName;
}

bool factionSystem::isCharacterDetectedAsEnemyByOtherFaction(Ref<SceneObject> character) const {
    return characterFactionManagerList.any([&](const Ref<characterFactionManager>& member) {
        // This const method cannot drop members that are gone, so it has to step over them.
        return member && member->currentDetectedEnemyList.contains(character);
    });
}

// Changes in play.

void factionSystem::changeFactionRelation(int ownFactionIndex, const std::string& otherFactionName, relationType type) {
    if (!factionAt(ownFactionIndex)) return;
    factionInfo& own = factionList[ownFactionIndex];
    // Only existing entries change; none is added for a missing name. The change is one-sided: the
    // other faction's view of this one stays as it was.
    if (otherFactionName != own.Name) {
        for (relationInfo& relation : own.relationWithFactions)
            if (relation.factionName == otherFactionName) relation.relation = type;
    }
    // Has to follow the change, because the members ask the table again about the characters
    // around them.
    for (const Ref<characterFactionManager> member : membersOf(own))
        member->checkCharactersAround();
}

void factionSystem::alertFactionOnSpotted(int ownFactionIndex, float alertCloseFactionRadius, Ref<SceneObject> target,
                                          Vec3 alertPosition) {
    const factionInfo* own = factionAt(ownFactionIndex);
    if (!own) return;
    for (const Ref<characterFactionManager> member : membersOf(*own)) {
        // The radius is inclusive: with 20, a member exactly 20 away is still told.
        if (distance(member->getCharacterTransform()->position(), alertPosition) <= alertCloseFactionRadius)
            member->alertFaction(target);
    }
}

// Authoring.

void factionSystem::rebuildFactionStringList() {
    factionStringList.clear();
    for (const factionInfo& faction : factionList)
        factionStringList.add(faction.Name);
}

List<std::string> factionSystem::getFactionStringList() {
    // Rebuilt on each request, so names edited directly in the table are picked up.
    rebuildFactionStringList();
    return factionStringList;
}

bool factionSystem::factionContainsRelation(int factionIndex, const std::string& factionWithRelation) const {
    const factionInfo& faction = factionList[factionIndex];
    // A faction counts as related to itself, which keeps addFaction from giving it an entry about
    // itself. The index must be in the table.
    return faction.Name == factionWithRelation || relationOf(faction, factionWithRelation);
}

void factionSystem::addFaction() {
    factionList.add({.Name = "New Faction"});
    // Must come before the loops, which take a name's place in this list as the faction's index.
    rebuildFactionStringList();
    if (factionList.size() < 2) return;
    // Fills the gaps in both directions and leaves existing entries alone. Adding a third faction
    // to two that know each other gives both old ones an entry with index 2, and the new one
    // entries with 0 and 1.
    for (int index = 0; index < factionList.size(); ++index) {
        for (int other = 0; other < factionStringList.size(); ++other) {
            const std::string& name = factionStringList[other];
            if (!factionContainsRelation(index, name))
                factionList[index].relationWithFactions.add({.factionName = name, .factionIndex = other});
        }
    }
}

void factionSystem::removeFaction(int factionIndexToRemove) {
    removingFaction = true;
    const std::string removed = factionList[factionIndexToRemove].Name;
    List<std::string> remaining;
    for (const factionInfo& faction : factionList)
        if (faction.Name != removed) remaining.add(faction.Name);
    for (factionInfo& faction : factionList) {
        faction.relationWithFactions.removeWhere(
            [&](const relationInfo& relation) { return relation.factionName == removed; });
        // The indices are set for the table as it will be after the removal. With A, B and C,
        // removing B changes the index in A's relation to C from 2 to 1, although C keeps place 2
        // until finishRemoving has run.
        for (relationInfo& relation : faction.relationWithFactions)
            relation.factionIndex = remaining.indexOf(relation.factionName);
    }
    restart(removing, finishRemoving(factionIndexToRemove));
}

Sequence factionSystem::finishRemoving(int factionIndexToRemove) {
    co_await seconds(0.01f);
    // The index dates from before the pause, so the table must keep its order until here.
    factionList.removeAt(factionIndexToRemove);
    rebuildFactionStringList();
    removingFaction = false;
}

} // namespace game
