#pragma once

#include "game.h"

namespace game {

class characterFactionManager;

/// The scene's factions, how each sees every other, and the characters that belong to them. Characters ask through
/// their `characterFactionManager`. A relation is one faction's view of another, and a missing one counts as hostile.
class factionSystem : public Component {
public:
    /// One faction's view of another.
    struct relationInfo {
        enum class relationType { friend_, enemy, neutral };

        std::string factionName; ///< The other faction.
        int factionIndex = 0;    ///< Its place in `factionList`.
        relationType relation = relationType::friend_;
    };
    using relationType = relationInfo::relationType;

    struct factionInfo {
        std::string Name;
        bool turnToEnemyIfAttack = false; ///< A friendly or neutral attacker is taken for an enemy.
        bool turnFactionToEnemy = false;  ///< With the above, the whole faction turns hostile to the attacker's.
        bool friendlyFireTurnIntoEnemies = false; ///< An attacker of this same faction is taken for an enemy.
        List<relationInfo> relationWithFactions;
    };

    // The table, in authoring order: a faction's place is its index.

    List<factionInfo> factionList;
    List<std::string> factionStringList; ///< The names, as the editing operations leave them.
    bool removingFaction = false;
    List<Ref<characterFactionManager>> characterFactionManagerList; ///< In order of registration.

    // Questions of a faction, by index, about the faction of that name. An index outside the table is no faction at
    // all: it has no relation to anyone.

    bool isCharacterFriendly(int ownFactionIndex, const std::string& characterToCheckFacionName) const;
    bool isCharacterEnemy(int ownFactionIndex, const std::string& characterToCheckFacionName) const;
    bool isCharacterNeutral(int ownFactionIndex, const std::string& characterToCheckFacionName) const;
    /// May turn the faction hostile to the attacker's for good, by its settings.
    bool isAttackerEnemy(int ownFactionIndex, const std::string& characterToCheckFacionName);

    // Members.

    void addCharacterToList(Ref<characterFactionManager> manager) { characterFactionManagerList.add(manager); }
    void removeCharacterToList(Ref<characterFactionManager> manager) { characterFactionManagerList.remove(manager); }
    bool checkIfCharacterBelongsToFaction(const std::string& factionName, Ref<SceneObject> character) const;
    /// Whether any member holds the character among its detected enemies, of whatever faction.
    bool isCharacterDetectedAsEnemyByOtherFaction(Ref<SceneObject> character) const;

    // Changes in play.

    /// Sets the faction's view of the other one, and has every member look again at the characters around it.
    void changeFactionRelation(int ownFactionIndex, const std::string& otherFactionName, relationType type);
    /// Tells every member of the faction within `alertCloseFactionRadius` m of `alertPosition` of the target.
    void alertFactionOnSpotted(int ownFactionIndex, float alertCloseFactionRadius, Ref<SceneObject> target,
                               Vec3 alertPosition);

    // Authoring. Every faction gets a friendly relation to each new one.

    void addFaction();
    void removeFaction(int factionIndexToRemove);
    List<std::string> getFactionStringList();
    bool factionContainsRelation(int factionIndex, const std::string& factionWithRelation) const;
    void updateComponent() {}

private:
    /// Empty when the index is outside the table.
    const factionInfo* factionAt(int index) const;
    /// Empty when the faction has none of that name.
    const relationInfo* relationOf(const factionInfo& faction, const std::string& otherFactionName) const;
    /// Whether the relation is `asked`, with the answers for the own faction and for a name without an entry.
    bool answer(int ownFactionIndex, const std::string& otherFactionName, relationType asked, bool sameFaction,
                bool noEntry) const;
    /// The live members of the faction, in order of registration.
    List<Ref<characterFactionManager>> membersOf(const factionInfo& faction);
    void rebuildFactionStringList();
    Sequence finishRemoving(int factionIndexToRemove);

    SequenceHandle removing;
};

} // namespace game
