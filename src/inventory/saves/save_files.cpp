// The scene manager's save files: which save a load reads, and how a save merges its records into the files.

#include "foundation/scene/game_manager.h"
#include "inventory/saves/save_lists.h"
#include "platform/storage/preferences.h"
#include "platform/storage/record_file.h"

#include <algorithm>

namespace game {

using namespace saves;

namespace {

// Turns the whole list into bytes and leaves it to the manager whether they go to disk now or wait
// with the other files of a slot. False when the list gave no bytes or the write failed.
template <class Entry>
bool writeList(gameManager& manager, const std::string& path, const List<Entry>& saves) {
    return manager.writeSaveFile(path, recordBytes(path, saves));
}

} // namespace

CONCERN(gameManager, STATE(saveList, inventorySaveList));

// Closes the batch that writeSaveFile has been filling and hands its files over in a single call,
// whose result is the result of the whole slot. With no batch open the list is simply empty.
bool gameManager::endSlotSave() {
    const List<FileWrite> files = std::move(slotFiles).value_or(List<FileWrite>{});
    // Moving the list out leaves the optional still holding a value. Without the reset,
    // writeSaveFile would go on queueing files instead of writing them.
    slotFiles.reset();
    return Files::writeTogether(files);
}

// While slotFiles holds a list, true means only that the bytes are queued; whether they were
// written is known from endSlotSave. With no batch open, the file is written at once and the
// result is that of the write.
bool gameManager::writeSaveFile(const std::string& path, std::optional<std::string> bytes) {
    if (!bytes) return false;
    if (!slotFiles) return Files::write(path, *bytes);
    slotFiles->add({path, std::move(*bytes)});
    return true;
}

// Lists the pictures named by the data name, an underscore and digits alone, so other pictures in
// the same folder are left out.
List<std::string> gameManager::screenshotPaths() const {
    const std::string start = getDataPath() + getDataName() + "_";
    const auto isSaveNumber = [](std::string_view text) {
        return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
    };
    List<std::string> pictures = Files::list(getDataPath(), ".png");
    pictures.removeWhere([&](const std::string& path) {
        const std::string_view name = path;
        // The prefix test must come first, as substr throws when the name is shorter than the
        // prefix. The 4 is the length of ".png": with the prefix "saves/game_" (11 characters),
        // "saves/game_12.png" has 17, and 17 - 11 - 4 leaves the two characters "12".
        return !name.starts_with(start) || !isSaveNumber(name.substr(start.size(), name.size() - start.size() - 4));
    });
    return pictures;
}

// A stored "saveNumber" preference wins over saveNumberToLoad, even when it is negative: then
// nothing is loaded and there is no fallback. With 3 stored and saveNumberToLoad at 0, save 3 is
// read.
bool gameManager::chooseSaveNumberToLoad() {
    lastSaveNumber = -1;
    if (Preferences::has("saveNumber")) {
        lastSaveNumber = Preferences::getInt("saveNumber");
        return lastSaveNumber >= 0;
    }
    if (saveNumberToLoad < 0) return false;
    lastSaveNumber = saveNumberToLoad;
    return true;
}

// Looks up the save first and the player within it. A missing save or player yields an empty
// entry, so the caller gets an empty list in either case, just as when no save is chosen.
List<persistanceWeaponInfo> gameManager::loadPlayerWeaponList(int playerID) {
    const auto saves = readList<persistanceWeaponListBySaveSlotInfo>(saveWeaponsPath());
    if (!chooseSaveNumberToLoad()) return {};
    const persistanceWeaponListBySaveSlotInfo save = lastOf(saves, lastSaveNumber);
    const persistanceWeaponListByPlayerInfo player = lastOf(save.playerWeaponList, playerID);
    if (showDebugLoadedWeaponInfo)
        logInfo(fmt::format("Weapons loaded from save {} for player {}: {}", lastSaveNumber, playerID,
                            player.weaponList.size()));
    return player.weaponList;
}

// Reads the whole file, merges this player's weapons into the save of that number and writes
// everything back, so the other saves and players keep their records.
bool gameManager::savePlayerWeaponList(const persistanceWeaponListByPlayerInfo& weaponListToSave,
                                       int currentSaveNumber) {
    auto saves = readList<persistanceWeaponListBySaveSlotInfo>(saveWeaponsPath());
    mergePlayer(
        saves, currentSaveNumber, weaponListToSave, [](auto& entry) -> auto& { return entry.playerWeaponList; },
        [](auto& kept, const auto& saved) { kept.weaponList = saved.weaponList; });
    return writeList(*this, saveWeaponsPath(), saves);
}

// False leaves `attachments` as the caller passed it. The index is checked here, instead of taking
// lastOf, so that a player without a record can be told from one whose record is empty.
bool gameManager::loadPlayerWeaponAttachments(int playerID, SavedAttachmentsByPlayer& attachments) {
    const auto saves = readList<SavedAttachmentsBySaveSlot>(saveWeaponAttachmentsPath());
    if (!chooseSaveNumberToLoad()) return false;
    const SavedAttachmentsBySaveSlot save = lastOf(saves, lastSaveNumber);
    const int index = lastIndexOf(save.players, playerID);
    if (index < 0) return false;
    attachments = save.players[index];
    return true;
}

// Merges as savePlayerWeaponList does, but in the attachments' own file; an entry already there
// has its weapons replaced as a whole, not joined with the new ones.
bool gameManager::savePlayerWeaponAttachments(const SavedAttachmentsByPlayer& attachments, int currentSaveNumber) {
    auto saves = readList<SavedAttachmentsBySaveSlot>(saveWeaponAttachmentsPath());
    mergePlayer(
        saves, currentSaveNumber, attachments, [](auto& entry) -> auto& { return entry.players; },
        [](auto& kept, const auto& saved) { kept.weapons = saved.weapons; });
    return writeList(*this, saveWeaponAttachmentsPath(), saves);
}

bool gameManager::savePlayerInventoryList(const persistanceInventoryListByPlayerInfo& playerInventoryListToSave,
                                          int currentSaveNumber) {
    auto saves = readList<persistanceInventoryListBySaveSlotInfo>(saveInventoryPath());
    // A kept entry takes the new slot count too: keeping the old one lost the slots that a bag added since.
    mergePlayer(
        saves, currentSaveNumber, playerInventoryListToSave,
        [](auto& entry) -> auto& { return entry.playerInventoryList; },
        [](auto& kept, const auto& saved) {
            kept.inventoryObjectList = saved.inventoryObjectList;
            kept.inventorySlotAmount = saved.inventorySlotAmount;
        });
    // Keeps the merged list in memory as well; loadPlayerInventoryList replaces it with what the
    // file holds.
    inventorySaveList = saves;
    return writeList(*this, saveInventoryPath(), saves);
}

// The bank is the first entry of its save whatever playerID it carries, so mergePlayer, which
// searches by player, does not fit here. A new save or an empty one takes the whole record.
bool gameManager::saveBankInventoryList(const persistanceInventoryListByPlayerInfo& bankInventoryListToSave,
                                        int currentSaveNumber) {
    auto saves = readList<persistanceInventoryListBySaveSlotInfo>(saveBankInventoryPath());
    const int index = lastIndexOf(saves, currentSaveNumber);
    if (index < 0) {
        saves.add({.saveNumber = currentSaveNumber, .playerInventoryList = {bankInventoryListToSave}});
    } else if (List<persistanceInventoryListByPlayerInfo>& entries = saves[index].playerInventoryList;
               entries.empty()) {
        entries.add(bankInventoryListToSave);
    } else {
        // An existing bank entry takes only the new objects and keeps its other members, its slot
        // count among them.
        entries[0].inventoryObjectList = bankInventoryListToSave.inventoryObjectList;
    }
    return writeList(*this, saveBankInventoryPath(), saves);
}

} // namespace game
