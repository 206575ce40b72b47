#pragma once

#include "game.h"

namespace game {

class factionSystem;

/// A character's faction, and the enemies it has detected: what others ask of it, in place of the scene's table. It
/// joins the table before its first frame, and leaves it when it dies.
class characterFactionManager : public Component {
public:
    // Its faction. The index must be the name's place in the table; one outside it is no faction at all.

    std::string factionName;
    int factionIndex = 0;
    Ref<factionSystem> factionManager; ///< Found in the scene when it is left empty.

    List<Ref<SceneObject>> currentDetectedEnemyList;
    Ref<Transform> characterTransform;
    List<std::string> factionStringList; ///< The table's names, for authoring.

    /// Every faction of that name sets the character's name and index; the last one wins. Any other name does nothing.
    void changeCharacterToFaction(const std::string& factionToChange);
    const std::string& getFactionName() const { return factionName; }
    Ref<Transform> getCharacterTransform() const { return characterTransform; }

    // The table's questions, asked for its own faction about the faction of that name.

    bool isCharacterFriendly(const std::string& characterToCheckFacionName) const;
    bool isCharacterEnemy(const std::string& characterToCheckFacionName) const;
    bool isAttackerEnemy(const std::string& characterToCheckFacionName);
    bool isCharacterNeutral(const std::string& characterToCheckFacionName) const;
    bool checkIfCharacterBelongsToFaction(const std::string& otherFactionName, Ref<SceneObject> character) const;
    bool isCharacterDetectedAsEnemyByOtherFaction(Ref<SceneObject> character) const;

    // Detected enemies.

    void addDetectedEnemyFromFaction(Ref<SceneObject> enemy);
    void removeDetectedEnemyFromFaction(Ref<SceneObject> enemy) { currentDetectedEnemyList.remove(enemy); }
    void clearDetectedEnemyFromFaction() { currentDetectedEnemyList.clear(); }
    /// Wired to the character's death.
    void removeCharacterDeadFromFaction();

    // Alerts. The two messages go to the character's own object, where its brain answers them.

    void alertFactionOnSpotted(float alertCloseFactionRadius, Ref<SceneObject> target, Vec3 alertPosition);
    /// Sends "enemyAlert" with the target.
    void alertFaction(Ref<SceneObject> target);
    /// Sends "checkCharactersAroundAI".
    void checkCharactersAround();

    // Authoring.

    void getFactionList();
    const List<std::string>& getFactionStringList() const { return factionStringList; }
    void updateComponent() {}

    void onStart() override;
};

} // namespace game
