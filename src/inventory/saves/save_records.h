#pragma once

// What the save files hold. Each file is one list, written whole; its records keep these members in this order, so a
// change here needs a new version text in the files' names (`gameManager::versionNumber`).

#include "game.h"
#include "inventory/manager/saved_inventory.h"
#include "weapons/manager/saved_weapons.h"

namespace game {

/// One save slot: where the player is placed on loading, which scene to load, and what the slot shows. Stored under
/// the name of the save menu's own record, `saveGameSystem::saveStationInfo`.
struct saveStationInfo {
    std::string chapterNumberAndName;

    // The player's place on loading: world position, and Euler angles in degrees.
    float saveStationPositionX = 0;
    float saveStationPositionY = 0;
    float saveStationPositionZ = 0;
    float saveStationRotationX = 0;
    float saveStationRotationY = 0;
    float saveStationRotationZ = 0;

    // The camera rig's world rotation and its pivot's pitch, in degrees; applied only when the flag is set.
    bool usePlayerCameraOrientation = false;
    float playerCameraRotationX = 0;
    float playerCameraRotationY = 0;
    float playerCameraRotationZ = 0;
    float playerCameraPivotRotationX = 0;

    int saveStationScene = 0; ///< Index of the scene to load, in the project's list.
    int id = 0;               ///< Of the station that made the record.
    int saveNumber = 0;       ///< The slot's place in the save menu: ordinary slots first, then the checkpoint slots.
    float playTime = 0;       ///< Seconds played into this slot.
    DateTime saveDate;        ///< Local time of the last save into the slot.
    bool useRaycastToPlacePlayer = false; ///< The position is dropped onto the ground on loading.
    bool isCheckpointSave = false;
    int checkpointID = 0;      ///< -1 for a station's save.
    int checkpointSceneID = 0; ///< -1 for a station's save.
};

/// The weapons of every player in one save.
struct persistanceWeaponListBySaveSlotInfo {
    int saveNumber = 0;
    List<persistanceWeaponListByPlayerInfo> playerWeaponList;
};

/// The weapons' attachments of every player in one save, in the file beside the weapons file.
struct SavedAttachmentsBySaveSlot {
    int saveNumber = 0;
    List<SavedAttachmentsByPlayer> players;
};

/// The inventories of one save. In the bank's file the bank is its first entry, whose `playerID` is never read and
/// whose objects are never equipped.
struct persistanceInventoryListBySaveSlotInfo {
    int saveNumber = 0;
    List<persistanceInventoryListByPlayerInfo> playerInventoryList;
};

} // namespace game
