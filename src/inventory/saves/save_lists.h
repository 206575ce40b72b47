#pragma once

// The look-ups that the save files share. A file may hold several entries of one key when something else wrote it;
// the last one counts, for loading and for merging alike.

#include "inventory/saves/save_records.h"
#include "platform/storage/record_file.h"

namespace game::saves {

/// The file's list; empty when there is none, and when it is damaged or of another kind, which sets it aside.
template <class Entry>
List<Entry> readList(const std::string& path) {
    List<Entry> entries;
    loadRecords(path, entries);
    return entries;
}

inline int keyOf(const persistanceWeaponListBySaveSlotInfo& entry) { return entry.saveNumber; }
inline int keyOf(const persistanceInventoryListBySaveSlotInfo& entry) { return entry.saveNumber; }
inline int keyOf(const SavedAttachmentsBySaveSlot& entry) { return entry.saveNumber; }
inline int keyOf(const persistanceWeaponListByPlayerInfo& entry) { return entry.playerID; }
inline int keyOf(const SavedAttachmentsByPlayer& entry) { return entry.playerID; }
inline int keyOf(const persistanceInventoryListByPlayerInfo& entry) { return entry.playerID; }

/// The index of the last entry of that save number or player, or -1.
template <class Entry>
int lastIndexOf(const List<Entry>& entries, int key) {
    for (int index = entries.size() - 1; index >= 0; --index)
        if (keyOf(entries[index]) == key) return index;
    return -1;
}

/// A copy of the last entry of that key, or an empty one.
template <class Entry>
Entry lastOf(const List<Entry>& entries, int key) {
    const int index = lastIndexOf(entries, key);
    return index < 0 ? Entry{} : entries[index];
}

/// Puts one player's record into the save of that number: into the player's last entry there (`update` says what it
/// takes), after the save's entries when the player has none, or as a new save.
template <class Save, class Player>
void mergePlayer(List<Save>& saves, int saveNumber, const Player& record, auto&& playersOf, auto&& update) {
    const int saveIndex = lastIndexOf(saves, saveNumber);
    if (saveIndex < 0) {
        Save save{.saveNumber = saveNumber};
        playersOf(save).add(record);
        saves.add(save);
        return;
    }
    List<Player>& players = playersOf(saves[saveIndex]);
    const int playerIndex = lastIndexOf(players, record.playerID);
    if (playerIndex < 0) {
        players.add(record);
    } else {
        update(players[playerIndex], record);
    }
}

} // namespace game::saves
