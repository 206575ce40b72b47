#include "weapons/manager/player_weapons_manager.h"

namespace game {

RECORD(persistanceWeaponInfo, FIELDS(Name, index, isWeaponEnabled, isCurrentWeapon, remainingAmmo));
RECORD(persistanceWeaponListByPlayerInfo, FIELDS(playerID, weaponList));

CONCERN(playerWeaponsManager,
        FIELDS(setFirstPersonForAttachmentEditor, useUniversalAttachments, loadCurrentPlayerWeaponsFromSaveFile,
               saveCurrentPlayerWeaponsToSaveFile),
        STATE(editingWeaponAttachments, currentWeaponSystemWithAttachment, persistanceWeaponInfoList),
        CODE_ONLY(currentWeaponAttachmentSystem, currentRightWeaponAttachmentSystem, currentLeftWeaponAttachmentSystem),
        METHODS(editWeaponAttachments, cancelWeaponAttachmentsEdit, enableAllAttachmentsInCurrentWeapon,
                setCurrentWeaponSystemWithAttachment, setNumberKey, setMagazineSize, setOriginalMagazineSize,
                setSilencerState, setAutomaticFireMode, setOriginalAutomaticFireMode, setFireRate, setOriginalFireRate,
                setProjectileDamage, setProjectileDamageMultiplier, setOriginalProjectileDamage, setBurstModeState,
                setOriginalBurstMode, setUsingSightState, setSpreadState, setOriginalSpreadState,
                setExplosiveAmmoState, setOriginalExplosiveAmmoState, setDamageOverTimeAmmoState,
                setOriginalDamageOverTimeAmmoState, setRemoveDamageOverTimeAmmoState,
                setOriginalRemoveDamageOverTimeAmmoState, setSedateAmmoState, setOriginalSedateAmmoState,
                setPushCharacterState, setOriginalPushCharacterState, setNewWeaponProjectile,
                setOriginalWeaponProjectile, setProjectileWithAbilityState, setOriginalProjectileWithAbilityValue,
                setAttachmentPanelAmmoText, saveCurrentWeaponListToFile));

void playerWeaponsManager::editWeaponAttachments() { needsWeapon("editWeaponAttachments"); }
void playerWeaponsManager::cancelWeaponAttachmentsEdit() { needsWeapon("cancelWeaponAttachmentsEdit"); }
void playerWeaponsManager::checkPressedAttachmentButton(Ref<Button> /*pressedButton*/) { needsWeapon("checkPressedAttachmentButton"); }
void playerWeaponsManager::setAttachmentIcon(Asset<Texture> /*attachmentIcon*/) { needsWeapon("setAttachmentIcon"); }
void playerWeaponsManager::setAttachmentPanelAmmoText(std::string /*ammoText*/) { needsWeapon("setAttachmentPanelAmmoText"); }
void playerWeaponsManager::enableAllAttachmentsInCurrentWeapon() { needsWeapon("enableAllAttachmentsInCurrentWeapon"); }
bool playerWeaponsManager::pickupAttachment(const std::string& /*weaponName*/, const std::string& /*attachmentName*/) { needsWeapon("pickupAttachment"); return {}; }
void playerWeaponsManager::setCurrentWeaponSystemWithAttachment(Ref<playerWeaponSystem> /*weaponToConfigure*/) { needsWeapon("setCurrentWeaponSystemWithAttachment"); }
void playerWeaponsManager::setNumberKey(int /*newNumberKey*/) { needsWeapon("setNumberKey"); }
void playerWeaponsManager::setMagazineSize(int /*magazineSize*/) { needsWeapon("setMagazineSize"); }
void playerWeaponsManager::setOriginalMagazineSize() { needsWeapon("setOriginalMagazineSize"); }
void playerWeaponsManager::setSilencerState(bool /*state*/) { needsWeapon("setSilencerState"); }
void playerWeaponsManager::setAutomaticFireMode(bool /*state*/) { needsWeapon("setAutomaticFireMode"); }
void playerWeaponsManager::setOriginalAutomaticFireMode() { needsWeapon("setOriginalAutomaticFireMode"); }
void playerWeaponsManager::setFireRate(float /*newFireRate*/) { needsWeapon("setFireRate"); }
void playerWeaponsManager::setOriginalFireRate() { needsWeapon("setOriginalFireRate"); }
void playerWeaponsManager::setProjectileDamage(float /*newDamage*/) { needsWeapon("setProjectileDamage"); }
void playerWeaponsManager::setProjectileDamageMultiplier(float /*multiplier*/) { needsWeapon("setProjectileDamageMultiplier"); }
void playerWeaponsManager::setOriginalProjectileDamage() { needsWeapon("setOriginalProjectileDamage"); }
void playerWeaponsManager::setBurstModeState(bool /*state*/) { needsWeapon("setBurstModeState"); }
void playerWeaponsManager::setOriginalBurstMode() { needsWeapon("setOriginalBurstMode"); }
void playerWeaponsManager::setUsingSightState(bool /*state*/) { needsWeapon("setUsingSightState"); }
void playerWeaponsManager::setSpreadState(bool /*state*/) { needsWeapon("setSpreadState"); }
void playerWeaponsManager::setOriginalSpreadState() { needsWeapon("setOriginalSpreadState"); }
void playerWeaponsManager::setExplosiveAmmoState(bool /*state*/) { needsWeapon("setExplosiveAmmoState"); }
void playerWeaponsManager::setOriginalExplosiveAmmoState() { needsWeapon("setOriginalExplosiveAmmoState"); }
void playerWeaponsManager::setDamageOverTimeAmmoState(bool /*state*/) { needsWeapon("setDamageOverTimeAmmoState"); }
void playerWeaponsManager::setOriginalDamageOverTimeAmmoState() { needsWeapon("setOriginalDamageOverTimeAmmoState"); }
void playerWeaponsManager::setRemoveDamageOverTimeAmmoState(bool /*state*/) { needsWeapon("setRemoveDamageOverTimeAmmoState"); }
void playerWeaponsManager::setOriginalRemoveDamageOverTimeAmmoState() { needsWeapon("setOriginalRemoveDamageOverTimeAmmoState"); }
void playerWeaponsManager::setSedateAmmoState(bool /*state*/) { needsWeapon("setSedateAmmoState"); }
void playerWeaponsManager::setOriginalSedateAmmoState() { needsWeapon("setOriginalSedateAmmoState"); }
void playerWeaponsManager::setPushCharacterState(bool /*state*/) { needsWeapon("setPushCharacterState"); }
void playerWeaponsManager::setOriginalPushCharacterState() { needsWeapon("setOriginalPushCharacterState"); }
void playerWeaponsManager::setNewWeaponProjectile(Ref<SceneObject> /*newProjectile*/) { needsWeapon("setNewWeaponProjectile"); }
void playerWeaponsManager::setOriginalWeaponProjectile() { needsWeapon("setOriginalWeaponProjectile"); }
void playerWeaponsManager::setProjectileWithAbilityState(bool /*newValue*/) { needsWeapon("setProjectileWithAbilityState"); }
void playerWeaponsManager::setOriginalProjectileWithAbilityValue() { needsWeapon("setOriginalProjectileWithAbilityValue"); }
persistanceWeaponListByPlayerInfo playerWeaponsManager::getPersistanceWeaponInfoList() const { needsWeapon("getPersistanceWeaponInfoList"); return {}; }
void playerWeaponsManager::applySavedWeapons(const List<persistanceWeaponInfo>& /*savedWeapons*/) { needsWeapon("applySavedWeapons"); }
void playerWeaponsManager::saveCurrentWeaponListToFile() { needsWeapon("saveCurrentWeaponListToFile"); }

} // namespace game
