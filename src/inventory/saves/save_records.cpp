/*
 * Names the fields of the record types that the save files are lists of, from the menu's slots to
 * the weapons, attachments and inventories of each save. A member left out of its list here is not
 * among the record's fields.
 */
#include "inventory/saves/save_records.h"

#include "inventory/stations/save_game_system.h"

namespace game {

RECORD(saveGameSystem::saveStationInfo,
       FIELDS(chapterNumberAndName, saveStationPositionX, saveStationPositionY, saveStationPositionZ,
              saveStationRotationX, saveStationRotationY, saveStationRotationZ, usePlayerCameraOrientation,
              playerCameraRotationX, playerCameraRotationY, playerCameraRotationZ, playerCameraPivotRotationX,
              saveStationScene, id, saveNumber, (playTime, "s"), saveDate, useRaycastToPlacePlayer, isCheckpointSave,
              checkpointID, checkpointSceneID));
RECORD(persistanceWeaponListBySaveSlotInfo, FIELDS(saveNumber, playerWeaponList));
RECORD(SavedAttachmentsBySaveSlot, FIELDS(saveNumber, players));
// Both the players' inventory file and the bank's file use this record, so a change to it affects
// the two of them.
RECORD(persistanceInventoryListBySaveSlotInfo, FIELDS(saveNumber, playerInventoryList));

} // namespace game
