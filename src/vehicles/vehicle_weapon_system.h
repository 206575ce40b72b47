#pragma once

#include "game.h"

namespace game {

/// A vehicle's weapons. So far it only keeps the ammunition that pickups reserve.
class vehicleWeaponSystem : public Component {
public:
    struct vehicleWeapons {
        std::string Name;
        bool enabled = false;
        int auxRemainAmmo = 0; ///< The reserve, with the rounds of pickups that are on their way.
        int ammoLimit = 0;
    };

    List<Shared<vehicleWeapons>> weapons;

    bool canIncreaseRemainAmmo(Shared<vehicleWeapons> weapon) const { return ammoAmountToMaximumLimit(weapon) > 0; }
    int ammoAmountToMaximumLimit(Shared<vehicleWeapons> weapon) const {
        return weapon->ammoLimit - weapon->auxRemainAmmo;
    }
    void addAuxRemainAmmo(Shared<vehicleWeapons> weapon, int amount) { weapon->auxRemainAmmo += amount; }
};

} // namespace game
