#include "weapons/wheel/weapon_list_manager.h"

#include "platform/audio/sound_clip.h"
#include "platform/audio/sound_source.h"
#include "platform/render/camera.h"
#include "platform/render/texture.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace game {

COMPONENT(weaponListManager,
          FIELDS(weaponListManagerEnabled, weaponSlotsMenu, weaponsListElement, weaponsSlotsWheel,
                 currentWeaponNameText, completeWeaponsWheel, slotArrow, slotArrowIcon, range,
                 (rotationHUDSpeed, "1/s", 0), (touchZoneRadius, "px", 0), centerScreen,
                 (timeToShowWeaponSlotsWheel, "s", 0), (numberOfWeaponSlots, "", 0), player, useBlurUIPanel,
                 drawSelectedWeapon, slowDownTimeWhenMenuActive, (timeScaleWhenMenuActive, "", 0, 1),
                 selectWeaponOnMenuClose, useSoundOnSlot, soundEffect, mainAudioSource, changeCurrentSlotSize,
                 (changeCurrentSlotMultiplier, "", 0), changeCurrentSlotSpeed,
                 (distanceFromCenterToSelectWeapon, "px", 0), rightHandWheelPosition, leftHandWheelPosition,
                 dualHandIcon, mainCamera, pauseManager, mainGameManager, weaponsManager, playerControllerManager,
                 timeBulletManager, usedByAI, showGizmo),
          STATE(selectingWeapon, usingDualWepaon, selectingRightWeapon, weaponSlotInfoList, closestSlot,
                previousClosestSlot, closestRightSlot, closestLeftSlot, screenWidth, screenHeight, touchPlatform,
                touching, mRot, mStart, touchZoneRect, numberOfCurrentWeapons, (anglePerSlot, "degrees"),
                (currentAngle, "degrees"), (lastTimeTouching, "s"), isFirstWeaponSelected, initialTouchPosition,
                (currentArrowAngle, "radians"), currentTouchPosition, currentDistance),
          CODE_ONLY(currentTouch),
          METHODS(inputOpenOrCloseWeaponsWheel, selectWeaponsSlots, udpateSlotsInfo, setRightOrLeftWeapon,
                  setSelectingWeaponState, setHudZone));
RECORD(weaponListManager::weaponSlotInfo,
       FIELDS(Name, slot, ammoAmountIcon, weaponAmmoText, weaponIcon, weaponTexture, currentWeaponSelectedIcon,
              slotCenter),
       STATE(slotActive, weaponSystem), CODE_ONLY(sizeRoutine));
COMPONENT(weaponSlotElement, FIELDS(slotInfo));

void weaponListManager::selectWeaponsSlots(bool) { notBuilt("weaponListManager::selectWeaponsSlots"); }
bool weaponListManager::canBeOpened() const { return false; }
void weaponListManager::udpateSlotsInfo() { notBuilt("weaponListManager::udpateSlotsInfo"); }
void weaponListManager::selectWeapon(const Shared<weaponSlotInfo>&) { notBuilt("weaponListManager::selectWeapon"); }
void weaponListManager::setRightOrLeftWeapon(bool) { notBuilt("weaponListManager::setRightOrLeftWeapon"); }
void weaponListManager::changeSlotSize(const Shared<weaponSlotInfo>&, bool, float, bool) {
    notBuilt("weaponListManager::changeSlotSize");
}
void weaponListManager::playSound(const Asset<SoundClip>&) { notBuilt("weaponListManager::playSound"); }
void weaponListManager::setHudZone() { notBuilt("weaponListManager::setHudZone"); }
void weaponListManager::onStart() {}
void weaponListManager::onFrame() {}

} // namespace game
