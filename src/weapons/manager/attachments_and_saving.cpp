#include "weapons/manager/player_weapons_manager.h"

#include "common/references.h"
#include "foundation/devices/using_devices_system.h"
#include "foundation/menu/menu_pause.h"
#include "foundation/motor/player_controller.h"
#include "foundation/scene/game_manager.h"
#include "inventory/catalogue/inventory_list_manager.h"
#include "inventory/manager/inventory_manager.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "powers/grab/grab_objects.h"
#include "weapons/attachments/weapon_attachment_system.h"
#include "weapons/firing/player_weapon_system.h"
#include "weapons/manager/manager_log.h"
#include "weapons/placement/ik_weapon_system.h"

namespace game {

using namespace weapons::manager;

using weaponInfo = playerWeaponSystem::weaponInfo;

RECORD(persistanceWeaponInfo, FIELDS(Name, index, isWeaponEnabled, isCurrentWeapon, remainingAmmo));
RECORD(persistanceWeaponListByPlayerInfo, FIELDS(playerID, weaponList));

CONCERN(playerWeaponsManager,
        FIELDS(setFirstPersonForAttachmentEditor, useUniversalAttachments, loadCurrentPlayerWeaponsFromSaveFile,
               saveCurrentPlayerWeaponsToSaveFile),
        STATE(editingWeaponAttachments, currentWeaponSystemWithAttachment, currentWeaponAttachmentSystem,
              currentRightWeaponAttachmentSystem, currentLeftWeaponAttachmentSystem, persistanceWeaponInfoList,
              mainInventoryListManager),
        METHODS(editWeaponAttachments, cancelWeaponAttachmentsEdit, checkPressedAttachmentButton,
                enableAllAttachmentsInCurrentWeapon, setCurrentWeaponSystemWithAttachment, setNumberKey,
                setMagazineSize, setOriginalMagazineSize, setSilencerState, setAutomaticFireMode,
                setOriginalAutomaticFireMode, setFireRate, setOriginalFireRate, setProjectileDamage,
                setProjectileDamageMultiplier, setOriginalProjectileDamage, setBurstModeState, setOriginalBurstMode,
                setUsingSightState, setSpreadState, setOriginalSpreadState, setExplosiveAmmoState,
                setOriginalExplosiveAmmoState, setDamageOverTimeAmmoState, setOriginalDamageOverTimeAmmoState,
                setRemoveDamageOverTimeAmmoState, setOriginalRemoveDamageOverTimeAmmoState, setSedateAmmoState,
                setOriginalSedateAmmoState, setPushCharacterState, setOriginalPushCharacterState,
                setNewWeaponProjectile, setOriginalWeaponProjectile, setProjectileWithAbilityState,
                setOriginalProjectileWithAbilityValue, setAttachmentPanelAmmoText, saveCurrentWeaponListToFile));

namespace {

/// What the pause manager calls the editor among the open in-game menus.
constexpr std::string_view attachmentsMenuName = "Player Weapons Manager";

} // namespace

// The attachment editor.

void playerWeaponsManager::editWeaponAttachments() {
    const bool otherMenuOpen = pauseManager && pauseManager->playerMenuActive && !editingWeaponAttachments;
    const bool deviceInReach = usingDevicesManager && usingDevicesManager->hasDeviceToUse();
    if (otherMenuOpen || playerManager->isUsingDevice() || gamePaused || deviceInReach) return;
    if (usingDualWeapon)
        editPairAttachments();
    else
        editSingleWeaponAttachments();
}

void playerWeaponsManager::toggleAttachmentEditorState() {
    editingWeaponAttachments = !editingWeaponAttachments;
    if (pauseManager)
        pauseManager->setIngameMenuOpenedState(std::string(attachmentsMenuName), editingWeaponAttachments);
}

void playerWeaponsManager::editSingleWeaponAttachments() {
    if (!currentIKWeapon) return;
    currentWeaponAttachmentSystem = currentIKWeapon->getWeaponAttachmentSystem();
    if (!currentWeaponAttachmentSystem || !currentWeaponAttachmentSystem->canBeOpened()) return;
    toggleAttachmentEditorState();
    if (currentLeftWeaponAttachmentSystem)
        currentLeftWeaponAttachmentSystem->setAdjustThirdPersonCameraActiveState(true);
    currentWeaponAttachmentSystem->setUsingDualWeaponState(false);
    currentWeaponAttachmentSystem->openOrCloseWeaponAttachmentEditor(editingWeaponAttachments);
}

void playerWeaponsManager::editPairAttachments() {
    currentRightWeaponAttachmentSystem = currentRightIKWeapon->getWeaponAttachmentSystem();
    currentLeftWeaponAttachmentSystem = currentLeftIkWeapon->getWeaponAttachmentSystem();
    Ref<weaponAttachmentSystem> right = currentRightWeaponAttachmentSystem;
    Ref<weaponAttachmentSystem> left = currentLeftWeaponAttachmentSystem;
    if (!right && !left) return;
    const bool rightOpens = right && right->canBeOpened();
    const bool leftOpens = left && left->canBeOpened();
    if (rightOpens || leftOpens) toggleAttachmentEditorState();
    if (rightOpens) {
        if (left) right->setSecondaryWeaponAttachmentSystem(left);
        right->setUsingDualWeaponState(true);
        right->openOrCloseWeaponAttachmentEditor(editingWeaponAttachments);
    }
    if (leftOpens) {
        // The right weapon's editor moves the camera for both.
        left->setAdjustThirdPersonCameraActiveState(false);
        left->setUsingDualWeaponState(true);
        left->openOrCloseWeaponAttachmentEditor(editingWeaponAttachments);
    }
}

void playerWeaponsManager::cancelWeaponAttachmentsEdit() {
    if (!editingWeaponAttachments) return;
    // Whatever the editor froze or marked on opening is given back here, without the opening's gates: a device in
    // reach or a paused game must not keep the character frozen.
    editingWeaponAttachments = false;
    if (pauseManager) {
        pauseManager->setIngameMenuOpenedState(std::string(attachmentsMenuName), false);
        pauseManager->openOrClosePlayerMenu(false, {}, false);
    }
    playerManager->changeScriptState(true);
    for (Ref<IKWeaponSystem> weapon : weaponsInHand())
        weapon->getWeaponSystemManager()->enableHUD(true);
    enableOrDisableGeneralWeaponCursor(true);
    if (grabObjectsManager) grabObjectsManager->enableOrDisableGeneralCursor(true);
}

void playerWeaponsManager::checkPressedAttachmentButton(Ref<Button> pressedButton) {
    if (usingDualWeapon) {
        if (currentRightWeaponAttachmentSystem)
            currentRightWeaponAttachmentSystem->checkPressedAttachmentButton(pressedButton);
        if (currentLeftWeaponAttachmentSystem)
            currentLeftWeaponAttachmentSystem->checkPressedAttachmentButton(pressedButton);
        return;
    }
    currentWeaponAttachmentSystem =
        currentIKWeapon ? currentIKWeapon->getWeaponAttachmentSystem() : Ref<weaponAttachmentSystem>{};
    if (currentWeaponAttachmentSystem) currentWeaponAttachmentSystem->checkPressedAttachmentButton(pressedButton);
}

void playerWeaponsManager::setAttachmentIcon(Asset<Texture> attachmentIcon) {
    if (currentAttachmentIcon) currentAttachmentIcon->setPicture(attachmentIcon);
}

void playerWeaponsManager::setAttachmentPanelAmmoText(std::string ammoText) {
    if (attachmentAmmoText) attachmentAmmoText->setText(std::move(ammoText));
}

void playerWeaponsManager::enableAllAttachmentsInCurrentWeapon() {
    for (Ref<IKWeaponSystem> weapon : weaponsInHand())
        weapon->enableAllAttachments();
}

bool playerWeaponsManager::pickupAttachment(const std::string& weaponName, const std::string& attachmentName) {
    if (!useUniversalAttachments) {
        Ref<IKWeaponSystem> weapon = getIKWeaponSystem(weaponName);
        return weapon && weapon->pickupAttachment(attachmentName);
    }
    if (usingDualWeapon)
        return currentRightIKWeapon->pickupAttachment(attachmentName) ||
               currentLeftIkWeapon->pickupAttachment(attachmentName);
    return currentIKWeapon && currentIKWeapon->pickupAttachment(attachmentName);
}

// The setters that attachments' event lists call, on the weapon named just before.

void playerWeaponsManager::setCurrentWeaponSystemWithAttachment(Ref<playerWeaponSystem> weaponToConfigure) {
    currentWeaponSystemWithAttachment = weaponToConfigure;
}

#define ON_ATTACHED_WEAPON(call)                                                                                       \
    if (currentWeaponSystemWithAttachment) currentWeaponSystemWithAttachment->call

void playerWeaponsManager::setNumberKey(int newNumberKey) { ON_ATTACHED_WEAPON(setNumberKey(newNumberKey)); }
void playerWeaponsManager::setMagazineSize(int magazineSize) { ON_ATTACHED_WEAPON(setMagazineSize(magazineSize)); }
void playerWeaponsManager::setOriginalMagazineSize() { ON_ATTACHED_WEAPON(setOriginalMagazineSize()); }
void playerWeaponsManager::setSilencerState(bool state) { ON_ATTACHED_WEAPON(setSilencerState(state)); }
void playerWeaponsManager::setAutomaticFireMode(bool state) { ON_ATTACHED_WEAPON(setAutomaticFireMode(state)); }
void playerWeaponsManager::setOriginalAutomaticFireMode() { ON_ATTACHED_WEAPON(setOriginalAutomaticFireMode()); }
void playerWeaponsManager::setFireRate(float newFireRate) { ON_ATTACHED_WEAPON(setFireRate(newFireRate)); }
void playerWeaponsManager::setOriginalFireRate() { ON_ATTACHED_WEAPON(setOriginalFireRate()); }
void playerWeaponsManager::setProjectileDamage(float newDamage) { ON_ATTACHED_WEAPON(setProjectileDamage(newDamage)); }
void playerWeaponsManager::setProjectileDamageMultiplier(float multiplier) {
    ON_ATTACHED_WEAPON(setProjectileDamageMultiplier(multiplier));
}
void playerWeaponsManager::setOriginalProjectileDamage() { ON_ATTACHED_WEAPON(setOriginalProjectileDamage()); }
void playerWeaponsManager::setBurstModeState(bool state) { ON_ATTACHED_WEAPON(setBurstModeState(state)); }
void playerWeaponsManager::setOriginalBurstMode() { ON_ATTACHED_WEAPON(setOriginalBurstMode()); }
void playerWeaponsManager::setSpreadState(bool state) { ON_ATTACHED_WEAPON(setSpreadState(state)); }
void playerWeaponsManager::setOriginalSpreadState() { ON_ATTACHED_WEAPON(setOriginalSpreadState()); }
void playerWeaponsManager::setExplosiveAmmoState(bool state) { ON_ATTACHED_WEAPON(setExplosiveAmmoState(state)); }
void playerWeaponsManager::setOriginalExplosiveAmmoState() { ON_ATTACHED_WEAPON(setOriginalExplosiveAmmoState()); }
void playerWeaponsManager::setDamageOverTimeAmmoState(bool state) {
    ON_ATTACHED_WEAPON(setDamageOverTimeAmmoState(state));
}
void playerWeaponsManager::setOriginalDamageOverTimeAmmoState() {
    ON_ATTACHED_WEAPON(setOriginalDamageOverTimeAmmoState());
}
void playerWeaponsManager::setRemoveDamageOverTimeAmmoState(bool state) {
    ON_ATTACHED_WEAPON(setRemoveDamageOverTimeAmmoState(state));
}
void playerWeaponsManager::setOriginalRemoveDamageOverTimeAmmoState() {
    ON_ATTACHED_WEAPON(setOriginalRemoveDamageOverTimeAmmoState());
}
void playerWeaponsManager::setSedateAmmoState(bool state) { ON_ATTACHED_WEAPON(setSedateAmmoState(state)); }
void playerWeaponsManager::setOriginalSedateAmmoState() { ON_ATTACHED_WEAPON(setOriginalSedateAmmoState()); }
void playerWeaponsManager::setPushCharacterState(bool state) { ON_ATTACHED_WEAPON(setPushCharacterState(state)); }
void playerWeaponsManager::setOriginalPushCharacterState() { ON_ATTACHED_WEAPON(setOriginalPushCharacterState()); }
void playerWeaponsManager::setNewWeaponProjectile(Ref<SceneObject> newProjectile) {
    ON_ATTACHED_WEAPON(setNewWeaponProjectile(newProjectile));
}
void playerWeaponsManager::setOriginalWeaponProjectile() { ON_ATTACHED_WEAPON(setOriginalWeaponProjectile()); }
void playerWeaponsManager::setProjectileWithAbilityState(bool newValue) {
    ON_ATTACHED_WEAPON(setProjectileWithAbilityState(newValue));
}
void playerWeaponsManager::setOriginalProjectileWithAbilityValue() {
    ON_ATTACHED_WEAPON(setOriginalProjectileWithAbilityValue());
}

#undef ON_ATTACHED_WEAPON

void playerWeaponsManager::setUsingSightState(bool state) {
    usingSight = state;
    if (currentWeaponSystemWithAttachment) currentWeaponSystemWithAttachment->setUsingSightState(state);
}

// Saved weapons.

persistanceWeaponListByPlayerInfo playerWeaponsManager::getPersistanceWeaponInfoList() const {
    persistanceWeaponListByPlayerInfo saved{.playerID = playerManager->getPlayerID()};
    for (int index = 0; index < weaponsList.size(); ++index) {
        Ref<IKWeaponSystem> weapon = weaponsList[index];
        const weaponInfo& settings = weapon->getWeaponSystemManager()->weaponSettings;
        saved.weaponList.add({.Name = weapon->getWeaponSystemName(),
                              .index = index,
                              .isWeaponEnabled = weapon->isWeaponEnabled(),
                              .isCurrentWeapon = weapon->isCurrentWeapon(),
                              .remainingAmmo = settings.remainAmmo + settings.clipSize});
    }
    return saved;
}

void playerWeaponsManager::loadSavedWeapons() {
    const List<persistanceWeaponInfo> savedWeapons =
        gameSystemManager->loadPlayerWeaponList(playerManager->getPlayerID());
    applySavedWeapons(savedWeapons);
    if (!savedWeapons.empty()) loadSavedAttachments();
}

void playerWeaponsManager::applySavedWeapons(const List<persistanceWeaponInfo>& savedWeapons) {
    persistanceWeaponInfoList = savedWeapons;
    // With inventory storage the inventory's own saved list gives the weapons back; this one still keeps their
    // rounds, which would otherwise be lost with every load.
    if (savedWeapons.empty() || storePickedWeaponsOnInventory) return;
    bool currentFound = false;
    for (const persistanceWeaponInfo& saved : savedWeapons) {
        for (Ref<IKWeaponSystem> weapon : weaponsList) {
            if (weapon->getWeaponSystemName() != saved.Name) continue;
            weapon->setWeaponEnabledState(saved.isWeaponEnabled);
            weapon->setCurrentWeaponState(saved.isCurrentWeapon);
            currentFound = currentFound || saved.isCurrentWeapon;
        }
    }
    if (currentFound) return;
    if (Ref<IKWeaponSystem> first =
            weaponsList.find([](Ref<IKWeaponSystem> weapon) { return weapon->isWeaponEnabled(); }))
        first->setCurrentWeaponState(true);
}

// Run at the start, once the weapons have set up their records, so that the clip's capacity is known.
void playerWeaponsManager::applySavedAmmunition() {
    for (const persistanceWeaponInfo& saved : persistanceWeaponInfoList) {
        for (Ref<IKWeaponSystem> weapon : weaponsList) {
            if (weapon->getWeaponSystemName() != saved.Name) continue;
            weaponInfo& settings = weapon->getWeaponSystemManager()->weaponSettings;
            // The saved total is split again: a full clip where there are rounds enough, the rest in reserve.
            // Taking the configured clip away from the total instead made up rounds for a total below it.
            settings.clipSize = settings.startWithEmptyClip ? 0 : std::min(settings.ammoPerClip, saved.remainingAmmo);
            settings.remainAmmo = saved.remainingAmmo - settings.clipSize;
            settings.auxRemainAmmo = settings.remainAmmo;
        }
    }
}

void playerWeaponsManager::registerOwnedWeaponsWithInventory() {
    fillFromScene(mainInventoryListManager);
    if (!storePickedWeaponsOnInventory || notActivateWeaponsAtStart || !checkIfWeaponsAvailable()) return;
    for (Ref<IKWeaponSystem> weapon : List<Ref<IKWeaponSystem>>(weaponsList)) {
        if (!weapon->isWeaponEnabled()) continue;
        const Shared<inventoryInfo> kind =
            mainInventoryListManager->getInventoryInfoFromName(weapon->getWeaponSystemName());
        if (!kind) continue;
        kind->amount = 1;
        playerInventoryManager->tryToPickUpObject(kind);
    }
}

void playerWeaponsManager::saveCurrentWeaponListToFile() {
    if (gameSystemManager->saveNumberToLoad <= 0) {
        logInfo("Configure a valid save number in the Game Manager inspector, between 1 and infinite");
        return;
    }
    gameSystemManager->savePlayerWeaponList(getPersistanceWeaponInfoList(), gameSystemManager->saveNumberToLoad);
    gameSystemManager->savePlayerWeaponAttachments(getSavedAttachments(), gameSystemManager->saveNumberToLoad);
}

} // namespace game
