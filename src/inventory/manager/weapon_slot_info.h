#pragma once

#include "inventory/catalogue/inventory_info.h"

namespace platform {
class Image;
class RawImage;
class Text;
} // namespace platform

namespace game {

class playerWeaponSystem;

namespace inventory {

/// One slot of the weapon bar: a single weapon, or a pair drawn together (the right, main weapon and a left one).
/// Shared by the slot's widget and the bar's list. Slot n (from 1) has number key n, and 0 from the tenth on.
struct secondaryWeaponSlotInfo {
    std::string Name; ///< Inventory name of the (main) weapon; empty while free.
    bool slotActive = false;
    Ref<SceneObject> slot; ///< The slot's widget object, which is also the button that selects it.
    Ref<playerWeaponSystem> weaponSystem;
    Ref<Text> weaponAmmoText; ///< Of a single weapon.
    Ref<RawImage> weaponIcon;
    Ref<playerWeaponSystem> secondaryWeaponSystem; ///< The left weapon of a pair.
    Ref<RawImage> dualRightWeaponIcon;
    Ref<RawImage> dualLeftWeaponIcon;
    bool dualWeaponSlotActive = false;
    std::string rightWeaponName; ///< Weapon names of the pair; empty for a single slot.
    std::string leftWeaponName;
    Ref<Text> iconNumberKeyText;
    Shared<inventoryInfo> weaponInventoryInfo;     ///< The inventory slot of the (main) weapon.
    Ref<Transform> weaponSlotSelectedIconPosition; ///< Where the moving selection marker goes.
    Ref<SceneObject> weaponCurrentlySelectedIcon;  ///< This slot's marker of the current weapon.
    Ref<Image> backgroundImage;                    ///< Its alpha changes on the HUD.
    Ref<SceneObject> slotMainSingleContent;
    Ref<SceneObject> slotMainDualContent;
    Ref<SceneObject> weaponAmmoTextContent; ///< Shown for a weapon that uses ammunition.
};

} // namespace inventory

/// The widget holder of one slot of the weapon bar.
class inventoryWeaponSlotElement : public Component {
public:
    Shared<inventory::secondaryWeaponSlotInfo> secondarySlotInfo;
};

} // namespace game
