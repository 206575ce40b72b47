#pragma once

#include "game.h"

namespace game {

class inventoryManager;

/// Gives a configured object to the current player as if picked up, or leaves it in the world when there is no room.
class getInventoryObjectSystem : public Component {
public:
    Ref<SceneObject> objectToGiveToplayer; ///< A template with an `inventoryObject`, a `pickUpObject` and a button.
    int objectAmount = 0;
    bool useEventIfObjectStored = false;
    EventList eventIfObjectStored;
    bool placeObjectOnSceneIfCantBeStored = false;
    Ref<Transform> positionToPlaceInventoryObject;

    // State.
    Ref<SceneObject> currentPlayer;
    Ref<inventoryManager> playerInventoryManager;

    void getCurrentPlayer(Ref<SceneObject> player);
    /// One copy each time.
    void giveObjectToPlayer();

private:
    Sequence giveObjectToPlayerRoutine();
    void handOver(Ref<SceneObject> copy);
    SequenceHandle giving;
};

} // namespace game
