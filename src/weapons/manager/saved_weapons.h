#pragma once

#include "game.h"

namespace game {

/// One weapon as the save file keeps it.
struct persistanceWeaponInfo {
    std::string Name;
    int index = 0;                ///< In the character's weapon list; loading matches by name instead.
    bool isWeaponEnabled = false; ///< Owned.
    bool isCurrentWeapon = false;
    int remainingAmmo = 0; ///< Rounds in all: the clip's and the reserve's.
};

/// A character's weapons as the save file keeps them: one entry for every weapon of its list, owned or not.
struct persistanceWeaponListByPlayerInfo {
    int playerID = 0;
    List<persistanceWeaponInfo> weaponList;
};

// The attachments live in a file of their own beside the weapons file, whose record layout stays as it is. A saved
// weapon's places and choices are matched to the scene's by name and count before any is restored.

/// One choice of a place: owned (a pickup may have given it) and selected.
struct SavedAttachmentChoice {
    std::string Name;
    bool attachmentEnabled = false;
    bool attachmentActive = false;
};

/// One place of a weapon, with every choice in the scene's order.
struct SavedAttachmentPlace {
    std::string Name;
    bool attachmentPlaceEnabled = false;
    List<SavedAttachmentChoice> choices;
};

/// The places of one weapon that has attachments, in the scene's order.
struct SavedWeaponAttachments {
    std::string weaponName;
    List<SavedAttachmentPlace> places;
};

/// A character's weapons that have attachments, in the order of its weapon list.
struct SavedAttachmentsByPlayer {
    int playerID = 0;
    List<SavedWeaponAttachments> weapons;
};

} // namespace game
