#pragma once

#include "game.h"

namespace game {

/// A player's inventory. So far it holds nothing, and only shows or hides the weapon slots.
class inventoryManager : public Component {
public:
    Ref<SceneObject> weaponSlotsParentOutOfInventory;

    void enableOrDisableWeaponSlotsParentOutOfInventory(bool state) {
        if (weaponSlotsParentOutOfInventory) weaponSlotsParentOutOfInventory->setActive(state);
    }
};

} // namespace game
