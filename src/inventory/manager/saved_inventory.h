#pragma once

#include "game.h"

namespace game {

/// One inventory slot as the save file keeps it.
struct persistanceInventoryObjectInfo {
    std::string name = "New Object"; ///< The name the slot showed.
    int amount = 0;
    bool infiniteAmount = false;
    std::string inventoryObjectName; ///< The kind's catalogue name.
    int elementIndex = 0;            ///< The kind's catalogue index, which loading goes by.
    bool isEquipped = false;
};

/// A player's inventory as the save file keeps it: its filled slots, in order, and its slot count.
struct persistanceInventoryListByPlayerInfo {
    int playerID = 0;
    int inventorySlotAmount = 0;
    List<persistanceInventoryObjectInfo> inventoryObjectList;
};

} // namespace game
