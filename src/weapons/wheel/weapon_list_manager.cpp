#include "weapons/wheel/weapon_list_manager.h"

#include "common/references.h"
#include "foundation/input/input_manager.h"
#include "foundation/input/player_input_manager.h"
#include "foundation/menu/menu_pause.h"
#include "foundation/motor/player_controller.h"
#include "foundation/scene/game_manager.h"
#include "foundation/touch/touch_joystick.h"
#include "platform/audio/sound_clip.h"
#include "platform/audio/sound_source.h"
#include "platform/render/camera.h"
#include "platform/render/texture.h"
#include "platform/scene/app.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/text/translation.h"
#include "platform/ui/widget.h"
#include "weapons/firing/player_weapon_system.h"
#include "weapons/manager/player_weapons_manager.h"
#include "weapons/placement/ik_weapon_system.h"
#include "weapons/time_bullet.h"

// The wheel's slots, its opening and closing, and the choice of a weapon or a pair. The pointer's part is in
// wheel_pointer.cpp.

namespace game {

COMPONENT(weaponListManager,
          FIELDS(weaponListManagerEnabled, weaponSlotsMenu, weaponsListElement, weaponsSlotsWheel,
                 currentWeaponNameText, completeWeaponsWheel, slotArrow, slotArrowIcon, (range, "degrees"),
                 (rotationHUDSpeed, "1/s", 0), (touchZoneRadius, "px", 0), centerScreen,
                 (timeToShowWeaponSlotsWheel, "s", 0), (numberOfWeaponSlots, "", 0), player, useBlurUIPanel,
                 drawSelectedWeapon, slowDownTimeWhenMenuActive, (timeScaleWhenMenuActive, "", 0, 1),
                 selectWeaponOnMenuClose, useSoundOnSlot, soundEffect, mainAudioSource, changeCurrentSlotSize,
                 (changeCurrentSlotMultiplier, "", 0), changeCurrentSlotSpeed,
                 (distanceFromCenterToSelectWeapon, "px", 0), rightHandWheelPosition, leftHandWheelPosition,
                 dualHandIcon, mainCamera, pauseManager, mainGameManager, weaponsManager, playerControllerManager,
                 timeBulletManager, usedByAI, showGizmo),
          STATE(selectingWeapon, usingDualWepaon, selectingRightWeapon, weaponSlotInfoList, closestSlot,
                previousClosestSlot, closestRightSlot, closestLeftSlot, (screenWidth, "px"), (screenHeight, "px"),
                touchPlatform, touching, mRot, mStart, touchZoneRect, numberOfCurrentWeapons, (anglePerSlot, "degrees"),
                (currentAngle, "degrees"), (lastTimeTouching, "s"), isFirstWeaponSelected, initialTouchPosition,
                (currentArrowAngle, "radians"), currentTouchPosition, (currentDistance, "m")),
          CODE_ONLY(currentTouch),
          METHODS(inputOpenOrCloseWeaponsWheel, selectWeaponsSlots, udpateSlotsInfo, setRightOrLeftWeapon,
                  setSelectingWeaponState, setHudZone));
RECORD(weaponListManager::weaponSlotInfo,
       FIELDS(Name, slot, ammoAmountIcon, weaponAmmoText, weaponIcon, weaponTexture, currentWeaponSelectedIcon,
              slotCenter),
       STATE(slotActive, weaponSystem), CODE_ONLY(sizeRoutine));
COMPONENT(weaponSlotElement, FIELDS(slotInfo));

namespace {

/// The name under which the pause manager knows the wheel.
constexpr std::string_view wheelMenuName = "Weapon List Manager";

} // namespace

/// Collaborators that the scene leaves out: the pause manager above the wheel, the character beside it, and the
/// scene's managers.
void weaponListManager::findCollaborators() {
    if (!pauseManager) pauseManager = object->getInParents<menuPause>();
    const Ref<SceneObject> player = pauseManager->object->parent();
    if (player) fillFromTree(player, weaponsManager, playerControllerManager);
    fillFromScene(mainGameManager, timeBulletManager);
}

void weaponListManager::onStart() {
    if (usedByAI) return;
    findCollaborators();
    screenWidth = static_cast<float>(appSettings().screenWidth);
    screenHeight = static_cast<float>(appSettings().screenHeight);
    completeWeaponsWheel->setActive(true);
    for (int number = 1; number <= numberOfWeaponSlots; ++number) {
        const Ref<SceneObject> copy = clone(weaponsListElement, weaponsSlotsWheel);
        copy->setName("Weapon Slot " + std::to_string(number));
        copy->setLocalScale(Vec3::one);
        copy->setPosition(weaponsListElement->position());
        weaponSlotInfoList.add(copy->get<weaponSlotElement>()->slotInfo);
    }
    weaponsListElement->setActive(false);
    completeWeaponsWheel->setActive(false);
    setHudZone();
    mStart = completeWeaponsWheel->localRotation();
    touchPlatform = touchJoystick::checkTouchPlatform();
}

bool weaponListManager::canBeOpened() const {
    return !mainGameManager->isGamePaused() && !playerControllerManager->isUsingDevice() && weaponListManagerEnabled &&
           weaponsManager->isWeaponsModeActive() && !pauseManager->playerMenuActive;
}

/// Each owned weapon takes the next slot, turned by an equal share of the circle; weapons beyond the slots still take
/// their share, so the ring is not evenly filled then.
void weaponListManager::udpateSlotsInfo() {
    numberOfCurrentWeapons = weaponsManager->getNumberOfWeaponsAvailable();
    currentAngle = 0;
    // Without a weapon there is no share to take, and nothing to place.
    if (numberOfCurrentWeapons > 0) anglePerSlot = 360.0f / static_cast<float>(numberOfCurrentWeapons);
    for (const Shared<weaponSlotInfo>& slot : weaponSlotInfoList) {
        slot->slotActive = false;
        slot->slot->setActive(false);
    }
    int filled = 0;
    for (const Ref<IKWeaponSystem>& weapon : List(weaponsManager->getPlayerWeaponList())) {
        if (!weapon->isWeaponEnabled() || filled == weaponSlotInfoList.size()) continue;
        const Shared<weaponSlotInfo> slot = weaponSlotInfoList[filled++];
        slot->slot->setLocalRotation(Quat::euler(0, 0, currentAngle));
        currentAngle += anglePerSlot;
        fillSlot(slot, weapon->getWeaponSystemManager());
    }
    if (filled == 0) selectWeaponsSlots(false);
}

void weaponListManager::fillSlot(const Shared<weaponSlotInfo>& slot, const Ref<playerWeaponSystem>& weapon) {
    slot->Name = weapon->getWeaponSystemName();
    slot->weaponSystem = weapon;
    slot->weaponAmmoText->setText(weapon->getCurrentAmmoText());
    slot->ammoAmountIcon->setRotation(Quat::identity);
    slot->weaponIcon->object->setRotation(Quat::identity);
    // A weapon without an icon leaves the slot's picture out rather than showing a blank.
    const Asset<Texture> icon = weapon->getWeaponIcon();
    if (icon) slot->weaponIcon->texture = icon;
    slot->weaponIcon->setEnabled(static_cast<bool>(icon));
    const bool current = weapon == weaponsManager->getCurrentWeaponSystem();
    slot->currentWeaponSelectedIcon->setActive(current);
    if (current) currentWeaponNameText->setText(Translation::of(slot->Name));
    slot->slotActive = true;
    slot->slot->setActive(true);
}

void weaponListManager::inputOpenOrCloseWeaponsWheel(bool openWeaponsWheel) {
    const bool wasOpen = selectingWeapon;
    selectWeaponsSlots(openWeaponsWheel);
    if (wasOpen && !selectingWeapon) holdBackTheClosingPress();
}

/// The pad's push that closes the wheel is the wheel's alone. D-pad down also opens the map, and the actions later in
/// the player's list, tested after the wheel's in the same frame, found no menu open any more. Only that push: a
/// button pressed with it, such as the jump, is another action's. The keys close the wheel by a release, which is no
/// press to hold back.
void weaponListManager::holdBackTheClosingPress() {
    const Ref<playerInputManager> input = playerControllerManager->getPlayerInput();
    const Key closing = input ? input->getInputManager()->getFiringPadButton() : Key::None;
    if (closing != Key::None) Input::holdBack(closing);
}

void weaponListManager::selectWeaponsSlots(bool state) {
    // An open wheel can always be closed: a character who lost its last weapon would otherwise stay in slowed time.
    if (!selectingWeapon && !canBeOpened()) return;
    if (state && weaponsManager->getNumberOfWeaponsAvailable() == 0) return;

    selectingWeapon = state;
    if (!state && changeCurrentSlotSize && closestSlot) changeSlotSize(closestSlot, true, 1, false);
    showOnPauseManager(state);
    completeWeaponsWheel->setLocalRotation(Quat::identity);
    slotArrow->setLocalRotation(Quat::identity);

    if (state) {
        udpateSlotsInfo();
        // A wheel that placed no weapon has closed itself: opening on would slow time behind a closed wheel.
        if (!selectingWeapon) return;
        initialTouchPosition = touchPlatform && !Input::touches().empty()
                                   ? Input::touches()[0].position
                                   : touchJoystick::convertMouseIntoFinger().position;
        if (slowDownTimeWhenMenuActive) timeBulletManager->setBulletTimeState(true, timeScaleWhenMenuActive);
        dualHandIcon->setActive(usingDualWepaon);
        if (usingDualWepaon)
            setRightOrLeftWeapon(true);
        else
            completeWeaponsWheel->get<Widget>()->setOffset(Vec2::zero);
    } else {
        isFirstWeaponSelected = false;
        if (slowDownTimeWhenMenuActive) timeBulletManager->setBulletTimeState(false, 1);
        if ((selectWeaponOnMenuClose || selectingRightWeapon) && closestSlot) selectWeapon(closestSlot);
    }
    closestSlot = nullptr;
    previousClosestSlot = nullptr;
    closestRightSlot = nullptr;
    closestLeftSlot = nullptr;
}

void weaponListManager::showOnPauseManager(bool state) {
    pauseManager->openOrClosePlayerMenu(state, weaponSlotsMenu, useBlurUIPanel);
    pauseManager->setIngameMenuOpenedState(std::string(wheelMenuName), state);
    completeWeaponsWheel->setActive(state);
    pauseManager->showOrHideCursor(state);
    pauseManager->checkTouchControls(!state);
    pauseManager->changeCameraState(!state);
    pauseManager->enableOrDisableDynamicElementsOnScreen(!state);
}

/// A pair needs a weapon for each hand; a hand without a choice takes the current weapon.
void weaponListManager::selectWeapon(const Shared<weaponSlotInfo>& slotInfo) {
    if (usingDualWepaon && weaponsManager->getNumberOfWeaponsAvailable() > 0) {
        const Ref<playerWeaponSystem> current = weaponsManager->getCurrentWeaponSystem();
        const std::string currentName = current ? current->getWeaponSystemName() : "";
        std::string rightName = closestRightSlot ? closestRightSlot->Name : "";
        std::string leftName = closestLeftSlot ? closestLeftSlot->Name : "";
        if (rightName.empty() != leftName.empty()) (rightName.empty() ? rightName : leftName) = currentName;
        if (!rightName.empty() && !leftName.empty() && rightName != leftName) {
            formDualPair(rightName, leftName);
            return;
        }
        logInfo(
            "the player is trying to use the same weapon on both slots or hasn't selected two weapons in the weapons "
            "wheel menu");
    }
    selectSingleWeapon(slotInfo);
}

void weaponListManager::formDualPair(const std::string& rightName, const std::string& leftName) {
    for (const std::string& name : {rightName, leftName}) {
        const Ref<IKWeaponSystem> weapon = weaponsManager->getIKWeaponSystem(name);
        if (weapon)
            weaponsManager->removeWeaponConfiguredAsDualWeaponState(
                weapon->getWeaponSystemManager()->getWeaponNumberKey());
    }
    weaponsManager->changeDualWeapons(rightName, leftName);
    weaponsManager->updateWeaponSlotInfo();
    for (const Shared<weaponSlotInfo>& slot : weaponSlotInfoList)
        slot->currentWeaponSelectedIcon->setActive(false);
}

void weaponListManager::selectSingleWeapon(const Shared<weaponSlotInfo>& slotInfo) {
    weaponsManager->selectWeaponByName(slotInfo->Name, drawSelectedWeapon);
    for (const Shared<weaponSlotInfo>& slot : weaponSlotInfoList)
        slot->currentWeaponSelectedIcon->setActive(slot->weaponSystem == slotInfo->weaponSystem);
}

void weaponListManager::setRightOrLeftWeapon(bool state) {
    if (!selectingWeapon || weaponsManager->getNumberOfWeaponsAvailable() <= 1) return;
    usingDualWepaon = true;
    dualHandIcon->setActive(true);
    selectingRightWeapon = state;
    completeWeaponsWheel->get<Widget>()->setOffset((state ? rightHandWheelPosition : leftHandWheelPosition)->offset());
    dualHandIcon->setLocalEulerAngles({0, state ? 0.0f : 180.0f, 0});
}

void weaponListManager::playSound(const Asset<SoundClip>& sound) {
    if (mainAudioSource) mainAudioSource->playOnce(sound);
}

void weaponListManager::setHudZone() {
    if (!centerScreen) return;
    const Vec2 center = centerScreen->position().xy();
    const float half = touchZoneRadius / 2;
    touchZoneRect = {center.x - half, center.y - half, touchZoneRadius, touchZoneRadius};
}

} // namespace game
