#include "weapons/firing/player_weapon_system.h"

namespace game {

CONCERN(playerWeaponSystem::weaponInfo,
        FIELDS(weaponUsesAmmo, removePreviousAmmoOnClip, infiniteAmmo, remainAmmo, clipSize, dropClipWhenReload,
               positionToDropClip, clipModel, startWithEmptyClip, autoReloadWhenClipEmpty, useAmmoLimit,
               (ammoLimit, "", 0)),
        STATE(ammoPerClip, auxRemainAmmo));
CONCERN(playerWeaponSystem, STATE(reloading, originalClipSize),
        METHODS(reloadWeapon, manualReload, checkRemainAmmo, stopReloadRoutine, stopReloadAction, getAmmo,
                getAndUpdateAmmo, addAuxRemainAmmo, updateAmmoInfo, setMagazineSize, setOriginalMagazineSize),
        OVERLOAD(useAmmo, void), OVERLOAD(useAmmo, int));

} // namespace game

namespace game {

void playerWeaponSystem::useAmmo() { notBuilt("playerWeaponSystem::useAmmo"); }
void playerWeaponSystem::useAmmo(int) { notBuilt("playerWeaponSystem::useAmmo"); }
void playerWeaponSystem::reloadWeapon() { notBuilt("playerWeaponSystem::reloadWeapon"); }
void playerWeaponSystem::manualReload() { notBuilt("playerWeaponSystem::manualReload"); }
void playerWeaponSystem::checkRemainAmmo() { notBuilt("playerWeaponSystem::checkRemainAmmo"); }
void playerWeaponSystem::stopReloadAction() { notBuilt("playerWeaponSystem::stopReloadAction"); }
void playerWeaponSystem::getAmmo(int) { notBuilt("playerWeaponSystem::getAmmo"); }
void playerWeaponSystem::getAndUpdateAmmo(int) { notBuilt("playerWeaponSystem::getAndUpdateAmmo"); }
bool playerWeaponSystem::hasMaximumAmmoAmount() const {
    notBuilt("playerWeaponSystem::hasMaximumAmmoAmount");
    return false;
}
bool playerWeaponSystem::hasAnyAmmo() const {
    notBuilt("playerWeaponSystem::hasAnyAmmo");
    return false;
}
std::string playerWeaponSystem::getCurrentAmmoText() const {
    notBuilt("playerWeaponSystem::getCurrentAmmoText");
    return {};
}
void playerWeaponSystem::updateAmmoInfo() { notBuilt("playerWeaponSystem::updateAmmoInfo"); }
void playerWeaponSystem::setMagazineSize(int) { notBuilt("playerWeaponSystem::setMagazineSize"); }
void playerWeaponSystem::setOriginalMagazineSize() { notBuilt("playerWeaponSystem::setOriginalMagazineSize"); }

} // namespace game
