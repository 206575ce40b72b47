#pragma once

#include "game.h"

namespace platform {
class Text;
class Widget;
} // namespace platform

namespace game {

class playerDamageOnScreenInfoSystem;

/// The scene's hub of HUD damage numbers: it numbers the damaged objects and passes each number on to every player's
/// manager, by the object's place in the list, which is the same at the hub and at every manager.
class damageOnScreenInfoSystem : public Component {
public:
    /// One live number on a player's HUD.
    struct damageNumberInfo {
        Ref<Text> damageNumberText;
        Ref<Widget> damageNumberRectTransform;
        SequenceHandle movementRoutine;
    };

    /// One damaged object: the hub's record, and each manager's own copy with its anchor.
    struct targetInfo {
        std::string Name;
        Ref<Transform> target;
        int ID = 0;
        Ref<Widget> targetRectTransform;
        Ref<SceneObject> targetRectTransformSceneObject;
        bool isDead = false; ///< It reported no health left and takes no more numbers.
        bool containsNumberToShow = false;
        List<Shared<damageNumberInfo>> damageNumberInfoList;
    };

    // Kept by the code.
    List<Shared<targetInfo>> targetInfoList;
    List<Ref<playerDamageOnScreenInfoSystem>> playerDamageOnScreenInfoSystemList; ///< In the order they joined.
    int currentID = 0; ///< The next number; managers take one too.

    int addNewTarget(Ref<Transform> newTarget);
    void addNewPlayer(Ref<playerDamageOnScreenInfoSystem> newPlayer);
    void setDamageInfo(int objectId, float amount, bool isDamage, Vec3 direction, float healthAmount);
    void removeElementFromList(int objectId);
    void removeElementFromObjectiveListCalledByPlayer(int objectId, Ref<SceneObject> currentPlayer);

private:
    /// The joined managers, once those of players removed from the scene are dropped.
    const List<Ref<playerDamageOnScreenInfoSystem>>& players();
};

} // namespace game
