#pragma once

#include "game.h"

namespace game {

/// A weapon's firing side. So far it only keeps the ammunition that pickups reserve.
class playerWeaponSystem : public Component {
public:
    struct weaponInfo {
        std::string Name;
        int ammoLimit = 0;
        int auxRemainAmmo = 0; ///< The reserve, with the rounds of pickups that are on their way.
    };

    weaponInfo weaponSettings;

    bool canIncreaseRemainAmmo() const { return weaponSettings.auxRemainAmmo < weaponSettings.ammoLimit; }
    int ammoAmountToMaximumLimit() const { return weaponSettings.ammoLimit - weaponSettings.auxRemainAmmo; }
    void addAuxRemainAmmo(int amount) { weaponSettings.auxRemainAmmo += amount; }
};

} // namespace game
