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

} // namespace game
