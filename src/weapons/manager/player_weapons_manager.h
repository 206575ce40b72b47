#pragma once

#include "game.h"
#include "weapons/manager/weapons_manager_settings.h"

namespace platform {
class Animator;
class Button;
struct Texture;
} // namespace platform

namespace game {

/// A character's weapons: the player's, or an AI soldier's through the same component. Every weapon it can ever hold
/// is a child object from the start; owning one sets its `IKWeaponSystem`'s enabled flag. The manager keeps which
/// weapon is current, whether it is carried, aimed or fired, single or as a pair, turns input into draw, keep, aim,
/// fire and change requests, keeps the weapons HUD and answers what the rest of the game asks before it acts.
class playerWeaponsManager : public Component,
                             public weapons::manager::LifecycleSettings,
                             public weapons::manager::SelectionSettings,
                             public weapons::manager::DrawKeepAimSettings,
                             public weapons::manager::FireInputSettings,
                             public weapons::manager::ViewAndHudSettings,
                             public weapons::manager::OwningSettings,
                             public weapons::manager::PairSettings,
                             public weapons::manager::AttachmentAndSaveSettings {
public:
    // Lifecycle (lifecycle.cpp): creation, the start, each frame and each physics step.

    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    void onStep() override;

    // Gates of the input methods and of the other weapon components.

    /// A device in use, an object carried, the attachment editor or a player menu open.
    bool playerIsBusy() const;
    /// Weapons mode, unless the motor's gravity power is on.
    bool canUseWeapons() const;
    bool canUseWeaponsInput() const;
    /// `canUseWeaponsInput`, and a weapon carried in either view.
    bool canUseCarriedWeaponsInput() const;

    // What the rest of the game asks. The current weapon is the pair while `usingDualWeapon`.

    bool isUsingWeapons() const { return carryingWeaponInThirdPerson || carryingWeaponInFirstPerson; }
    bool isAimingWeapons() const { return aimingInThirdPerson || aimingInFirstPerson; }
    bool isPlayerCarringWeapon() const;
    bool currentWeaponIsMoving() const;
    bool weaponsAreMoving() const { return changingWeapon || keepingWeapon; }
    bool currentWeaponWithHandsInPosition() const;
    bool currentDualWeaponWithHandsInPosition(bool isRightWeapon) const;
    /// Whether it owns any.
    bool checkIfWeaponsAvailable() const;
    bool isFirstPersonActive() const;
    bool isPlayerRunning() const { return running; }
    bool isPlayerOnGround() const { return playerOnGround; }
    bool isPlayerRunningWithNewFov() const { return playerRunningWithNewFov; }
    bool isPlayerCrouching() const;
    bool isPlayerMoving() const;
    float getLastTimeFired() const { return lastTimeFired; }
    bool isCarryWeaponInLowerPositionActive() const { return carryWeaponInLowerPositionActive; }
    bool isCheckToKeepWeaponAfterAimingWeaponFromShooting() const {
        return checkToKeepWeaponAfterAimingWeaponFromShooting;
    }
    bool currentWeaponUsesHeadLookWhenAiming() const;
    float getCurrentWeaponHeadLookSpeed() const;
    Vec3 getCurrentHeadLookTargetPosition() const;
    bool isWeaponsModeActive() const { return weaponsModeActive; }
    bool isWeaponsHUDActive() const { return weaponsHUDActive; }
    bool isEditinWeaponAttachments() const { return editingWeaponAttachments; }
    bool isCursorLocked() const { return cursorLocked; }
    bool isDrawWeaponWhenResurrectActive() const { return drawWeaponWhenResurrect; }
    Ref<playerWeaponSystem> getCurrentWeaponSystem() const { return currentWeaponSystem; }
    const List<Ref<IKWeaponSystem>>& getPlayerWeaponList() const { return weaponsList; }
    Ref<IKSystem> getIKSystem() const { return IKManager; }
    Ref<Transform> getMainCameraTransform() const { return mainCameraTransform; }
    Ref<headBob> getHeadBobManager() const { return headBobManager; }
    Ref<playerScreenObjectivesSystem> getPlayerScreenObjectivesManager() const { return playerScreenObjectivesManager; }

    // What other systems report.

    void setRunningState(bool state) { running = state; }
    void setGamePausedState(bool state);
    void setUsingDeviceState(bool state);
    /// Each current weapon stamps its last-moved time.
    void setLastTimeMoved();
    void setLastTimeFired();
    void setLastTimeUsed();
    /// Told by a mounted attachment weapon.
    void setShootingState(bool state);
    void setCarryWeaponInLowerPositionActiveState(bool state) { carryWeaponInLowerPositionActive = state; }
    void setCarryingPhysicalObjectState(bool state) { carryingPhysicalObject = state; }
    void setWeaponsJumpStartPositionState(bool state);
    void setWeaponsJumpEndPositionState(bool state);
    void disableWeaponJumpState();
    void disableAimModeInputPressedState() { aimModeInputPressed = false; }
    void setVisibleToAIState(bool state);
    /// The push of a shot's recoil.
    void externalForce(Vec3 direction);
    void checkShakeUpperBodyRotationRoutine(float extraAngleValue, float speedValue);
    /// Shakes the right weapon's side by the angle's size and the left weapon's by its negative.
    void checkDualWeaponShakeUpperBodyRotationRoutine(float extraAngleValue, float speedValue, bool isRightWeapon);
    /// Takes the weapon (or pair) out of the hands at once, without a keep movement.
    void checkIfDisableCurrentWeapon();
    void updateCanMoveValue();

    // The current weapon from the marks.

    void getCurrentWeapon();
    void getCurrentWeaponRotation(Ref<IKWeaponSystem> weapon);
    void checkTypeView();
    /// The lowest number key among owned weapons (keys below 10000) is current.
    void setFirstWeaponWithLowerKeyNumber();
    /// Marks the first weapon that counts as available; whether one was found.
    bool checkAndSetWeaponsAvailable();

    // Selection and change (selection.cpp). Slots are numbered from 1 to `weaponsSlotsAmount`.

    void inputNextOrPreviousWeaponByButton(bool setNextWeapon);
    void inputNextOrPreviousWeapnByMouse(bool setNextWeapon);
    void inputDrawRightWeapon();
    void inputDrawLeftWeapon();
    void chooseNextWeapon(bool isDroppingWeapon, bool checkIfMoreThanOneWeaponAvailable);
    void choosePreviousWeapon(bool isDroppingWeapon, bool checkIfMoreThanOneWeaponAvailable);
    /// Whether the key press was taken.
    bool checkWeaponToChangeByIndex(Ref<IKWeaponSystem> currentWeaponToCheck, int keyNumberToCheck, int weaponSlotIndex,
                                    int weaponIndex);
    void changeToNextWeaponWithAmmo();
    void setWeaponByName(const std::string& weaponName);
    void setWeaponToStartGame(std::string weaponName) { setWeaponByName(weaponName); }
    void weaponChanged();
    void quicChangeWeaponThirdPersonAction();
    void changeDualWeapons(const std::string& rightWeaponName, const std::string& lefWeaponName);
    void changeSingleWeapon(const std::string& singleWeaponName);
    void keepDualWeapons();
    void drawDualWeapons();
    void keepDualWeaponAndDrawSingle(bool drawRightWeaponActive);
    void updateWeaponSlotInfo();
    void updateCurrentChoosedDualWeaponIndex();
    void checkShowWeaponSlotsParentWhenWeaponSelected(int weaponSlotIndex);

    // Draw, keep and aim (draw_keep_aim.cpp).

    void drawOrKeepWeaponInput();
    void aimCurrentWeaponInput();
    void drawOrKeepWeapon(bool state);
    void drawOrKeepWeaponThirdPerson(bool state);
    void drawOrKeepWeaponFirstPerson(bool state);
    void quickDrawWeaponThirdPersonAction();
    void quickKeepWeaponThirdPersonAction();
    void aimCurrentWeapon(bool state);
    void aimOrDrawWeaponThirdPerson(bool state);
    void aimOrDrawWeaponFirstPerson(bool state);
    void activateOrDeactivateAimMode(bool state);
    void checkPlayerCanJumpWhenAimingState();
    void enableOrDisableGrabObjectsManager(bool state);
    bool playerCanAIm() const;
    // The body IK's hands reached the weapon, or the weapon's draw sequence asks to move.
    void weaponReadyToMove();
    void weaponReadyToMoveDirectlyOnDrawHand();
    void dualWeaponReadyToMove(bool isRightWeapon);
    void dualWeaponReadyToMoveDirectlyOnDrawHand(bool isRightWeapon);
    void grabWeaponWithNoDrawHand();
    void changeCameraFov(bool increaseFov);
    /// Degrees; `speed` in degrees a second. Without `increaseFov` the goal is the weapons camera's first one.
    void changeWeaponsCameraFov(bool increaseFov, float targetFov, float speed);
    void setPlayerRunningState(bool state, Ref<IKWeaponSystem> IKWeaponToUse);
    void disablePlayerRunningState();
    void resetPlayerRunningState();
    void enableOrDisableWeaponCursor(bool value);
    void enableOrDisableGeneralWeaponCursor(bool state);
    void lockCursorAgain();
    void setAimAssistInThirdPersonState();
    void inputAimWeapon();
    void inputStartOrStopAimWeapon(bool aimingWeapon);
    void inputDrawWeapon();
    void inputLockOrUnLockCursor();
    void inputSetCurrentWeaponAsOneOrTwoHandsWield();
    void inputEditWeaponAttachments();
    void drawWeaponAIInput();
    void keepWeaponAIInput();
    void aimCurrentWeaponWhenItIsReady(bool state) { aimWhenItIsReady = state; }
    void setCurrentWeaponAsOneHandWield();
    void setCurrentWeaponAsTwoHandsWield();

    // Fire input and firing modes (fire.cpp).

    void inputHoldOrReleaseShootWeapon(bool holdingButton);
    void inputHoldShootWeapon();
    void inputReloadWeapon();
    void inputActivateSecondaryAction();
    void inputActivateSecondaryActionOnPressDown();
    void inputActivateSecondaryActionOnPressUp();
    void inputActivateSecondaryActionOnPressHold();
    void inputWeaponMeleeAttack();
    void inputPressDownOrReleaseDropWeapon(bool holdingButton);
    void inputHoldDropWeapon();
    void shootWeapon(bool state);
    void shootDualWeapon(bool state, bool rightWeapon, bool shootBothWeapons);
    /// Ends free fire and releases the trigger of every weapon in hand; for the moment the player is disabled.
    void resetWeaponFiringAndAimingIfPlayerDisabled();
    void useMeleeAttack();
    void enableFreeFireModeState();
    void disableFreeFireModeState();
    void checkForDisableFreeFireModeAfterStopFiring();
    /// A press that raised the weapon, or a pair, by free fire fires once it is up, even when it was a tap.
    void checkPendingFreeFireShot();
    void disableFreeFireModeAfterStopFiring();
    void checkAutoShootOnTag();
    void checkIfCanMarkTargets();

    // Views, weapons mode, the HUD and the cursor (view_and_hud.cpp).

    /// The camera switched view: carried weapons move to the new one.
    void setCurrentWeaponsParent(bool isFirstPerson);
    /// Places every weapon at its keep pose for the view; also an authoring call.
    void setWeaponsParent(bool isFirstPerson, bool settingInEditor);
    /// The authoring call of the above, which a listing can take.
    void setWeaponsParentInEditor(bool isFirstPerson) { setWeaponsParent(isFirstPerson, true); }
    /// The authoring view switch: caches the view poses and the start's fields of view again.
    void getPlayerWeaponsManagerComponents(bool isFirstPerson);
    void setWeaponsModeActive(bool state);
    void checkIfDrawSingleOrDualWeapon();
    void checkIfKeepSingleOrDualWeapon();
    void checkEventsOnStateChange(bool state);
    void lockOrUnlockCursor(bool state);
    void updateAmmo();
    void updateWeaponHUDInfo();
    void enableOrDisableWeaponsHUD(bool state);
    void updateElementsEnabledOnHUD();
    void setAttachmentPanelState(bool state);
    void setRightWeaponAttachmentPanelState(bool state);
    void setLeftWeaponAttachmentPanelState(bool state);
    void checkRegularCustomWeaponReticle(Ref<SceneObject> cursorToCheck, bool state);
    void enableOrDisableWeaponCursorUnableToShoot(bool state);
    void enableOrDisableWeaponsMesh(bool state);
    void enableOrDisableEnabledWeaponsMesh(bool state);
    void setWeaponPartLayer(Ref<SceneObject> weaponPart);
    void checkSetExtraRotationRoutine(bool state);
    void resetCurrentWeaponRotation(Ref<IKWeaponSystem> weapon);
    void setPlayerControllerMovementValues(bool useNewCarrySpeed, float newCarrySpeed);
    void setPlayerControllerCanRunValue(bool canRun);
    void setPlayerControllerMovementOriginalValues();
    void startOverride() { usedByAI = false; }
    void stopOverride() { usedByAI = true; }
    void overrideTurretControlState(bool state) { usedByAI = !state; }
    void setShotCameraNoise(float noiseAmount_x, float noiseAmount_y);

    // Owning, equipping, picking and dropping (owning.cpp). Weapons are found by their record's `Name`, exactly,
    // except by `pickWeapon`, which ignores case.

    /// Whether it is owned afterwards.
    bool pickWeapon(const std::string& weaponName);
    void enableWeaponByName(std::string weaponName);
    /// The weapon made owned, or none when no weapon has that name.
    Ref<IKWeaponSystem> equipWeapon(const std::string& weaponName, bool initiatingInventory, bool equippingDualWeapon,
                                    const std::string& rightWeaponName, const std::string& lefWeaponName);
    void unequipWeapon(const std::string& weaponName, bool unequippingDualWeapon);
    void dropWeapon();
    /// False when there is no such weapon or it cannot be dropped.
    bool dropCurrentWeapon(Ref<IKWeaponSystem> weaponToDrop, bool ignoreRagdollCollision, bool checkChangeToNextWeapon);
    void dropWeaponByBebugButton();
    void launchWeaponRigidbodyWhenDropWeapon(Ref<IKWeaponSystem> weaponToDrop, bool ignoreRagdollCollision);
    void disableCurrentWeapon();
    void setDeadState(bool state);
    void dropWeaponWhenPlayerDies();
    void showObjectMessage(const std::string& message, float messageDuration, Ref<SceneObject> messagePanel);
    void showCantPickAttacmentMessage(std::string attachmentName);
    bool checkIfWeaponCanBePicked(const std::string& weaponName) const;
    bool checkIfWeaponIsAvailable(const std::string& weaponName) const;
    bool hasAmmoLimit(const std::string& weaponName) const;
    bool hasMaximumAmmoAmount(const std::string& weaponName) const;
    /// Rounds the first owned weapon of that name may still take; -1 when there is none.
    int getAmmoAmountToMaximumLimit(const std::string& weaponName) const;
    void AddAmmo(int amount, const std::string& weaponName);
    /// The amount is truncated toward zero.
    void addAmmoToCurrentWeapon(float amount);
    void addAmmoForAllWeapons(float amount);
    void setKillInOneShootToAllWeaponsState(bool state);
    Ref<playerWeaponSystem> getWeaponSystemByName(const std::string& weaponName) const;
    Ref<IKWeaponSystem> getIKWeaponSystem(const std::string& weaponName) const;
    int getWeaponIndexByName(const std::string& weaponName) const;
    bool moreThanOneWeaponAvailable() const { return getNumberOfWeaponsAvailable() > 1; }
    int getNumberOfWeaponsAvailable() const;
    void getAvailableWeaponListString();
    void getWeaponListString();
    // Authoring calls: they fill fields that nothing fills at run time.
    void setWeaponList();
    void clearWeaponList();
    void enableOrDisableWeaponsList(bool value);
    void removeWeaponFromList(int index);
    void addPocket();
    void addSubPocket(int index);
    void setThirdPersonParent(Ref<Transform> newParent) { thirdPersonParent = newParent; }
    void setRightHandTransform(Ref<Transform> handTransform) { rightHandTransform = handTransform; }
    void setLeftHandTransform(Ref<Transform> handTransform) { leftHandTransform = handTransform; }
    void updateComponent() {}
    void checkTypeViewBeforeStart() { checkTypeView(); }
    // Which weapon is current.
    void setWeaponByElement(Ref<IKWeaponSystem> weaponToConfigure);
    void setFirstWeaponAvailable();
    /// Makes the next owned weapon by key current; false when there is none, or the index is out of the list.
    bool setNextWeaponAvailableToIndex(int currentIndex);
    void checkIfChangeWeapon(bool isDroppingWeapon);
    void selectWeaponByName(const std::string& weaponName, bool drawSelectedWeapon);
    void changeCurrentWeaponByName(std::string weaponName);

    // Dual weapons (dual.cpp).

    void setCurrentRightIkWeaponByName(const std::string& weaponName);
    void setCurrentLeftIKWeaponByName(const std::string& weaponName);
    void drawRightWeapon();
    void drawLeftWeapon();
    void drawCurrentDualWeaponSelected(bool isRightWeapon);
    void inputKeepDualWeapons();
    void separateDualWeapons();
    void removeWeaponConfiguredAsDualWeaponState(int keyNumberToSearch);
    void drawDualWeaponsIfNotCarryingWeapons();
    void updateSingleWeaponSlotInfo();
    bool dropCurrentDualWeapon(Ref<IKWeaponSystem> weaponToDrop, bool ignoreRagdollCollision,
                               bool checkChangeToNextWeapon);
    void disableCurrentDualWeapon();
    void disableDualWeaponStateOnWeapons();
    void setSelectingWeaponState(bool state) { usingDualWeapon = state; }
    void inputHoldOrReleaseShootRightWeapon(bool holdingButton);
    void inputHoldOrReleaseShootLeftWeapon(bool holdingButton);
    void inputHoldShootRightWeapon();
    void inputHoldShootLeftWeapon();
    void holdOrReleaseShootRightOrLeftDualWeapon(bool holdingButton, bool isRightWeapon);
    void holdShootRightOrLeftDualWeapon(bool isRightWeapon);
    void activateSecondaryAction();
    void activateSecondaryActionOnDownPress();
    void activateSecondaryActionOnUpPress();
    void activateSecondaryActionOnUpHold();

    // Attachments and saved weapons (attachments_and_saving.cpp).

    /// Opens or closes the attachment editor of the weapon or pair in hand.
    void editWeaponAttachments();
    /// The editor's cancel: it leaves the editor without the opening gates, and gives the character back.
    void cancelWeaponAttachmentsEdit();
    void checkPressedAttachmentButton(Ref<Button> pressedButton);
    void setAttachmentIcon(Asset<Texture> attachmentIcon);
    void setAttachmentPanelAmmoText(std::string ammoText);
    void enableAllAttachmentsInCurrentWeapon();
    bool pickupAttachment(const std::string& weaponName, const std::string& attachmentName);
    /// The weapon the setters below write to; an attachment names it before and after its event lists run.
    void setCurrentWeaponSystemWithAttachment(Ref<playerWeaponSystem> weaponToConfigure);
    void setNumberKey(int newNumberKey);
    void setMagazineSize(int magazineSize);
    void setOriginalMagazineSize();
    void setSilencerState(bool state);
    void setAutomaticFireMode(bool state);
    void setOriginalAutomaticFireMode();
    void setFireRate(float newFireRate);
    void setOriginalFireRate();
    void setProjectileDamage(float newDamage);
    void setProjectileDamageMultiplier(float multiplier);
    void setOriginalProjectileDamage();
    void setBurstModeState(bool state);
    void setOriginalBurstMode();
    void setUsingSightState(bool state);
    void setSpreadState(bool state);
    void setOriginalSpreadState();
    void setExplosiveAmmoState(bool state);
    void setOriginalExplosiveAmmoState();
    void setDamageOverTimeAmmoState(bool state);
    void setOriginalDamageOverTimeAmmoState();
    void setRemoveDamageOverTimeAmmoState(bool state);
    void setOriginalRemoveDamageOverTimeAmmoState();
    void setSedateAmmoState(bool state);
    void setOriginalSedateAmmoState();
    void setPushCharacterState(bool state);
    void setOriginalPushCharacterState();
    void setNewWeaponProjectile(Ref<SceneObject> newProjectile);
    void setOriginalWeaponProjectile();
    void setProjectileWithAbilityState(bool newValue);
    void setOriginalProjectileWithAbilityValue();
    /// Every weapon of the list, owned or not, for the save file.
    persistanceWeaponListByPlayerInfo getPersistanceWeaponInfoList() const;
    /// Owned, current and the reserve from saved entries, matched by name; with inventory storage the reserve only.
    void applySavedWeapons(const List<persistanceWeaponInfo>& savedWeapons);
    /// The attachments of every weapon that has them, for the file beside the weapons file.
    SavedAttachmentsByPlayer getSavedAttachments() const;
    /// Restores the saved attachments only whole: when a saved weapon, place or choice differs from the scene's in name
    /// or count, every weapon keeps the scene's attachments, with a warning, and the result is false.
    bool applySavedAttachments(const SavedAttachmentsByPlayer& saved);
    void saveCurrentWeaponListToFile();

private:
    // The start and each frame (lifecycle.cpp).
    void getComponents();
    void findCollaborators();
    void cacheViewValues();
    /// Whether a number key started a change, which ends the frame's weapon work.
    bool checkWeaponsEachFrame();
    void checkCurrentWeaponEachFrame();
    void checkKeepWeaponAfterDelay();
    void checkStopAimingOnAir();
    void checkAimWhenItIsReady();
    void rotatePivotPoint();
    void currentWeaponSway();
    bool hasCurrentWeapon() const;
    /// The current weapon, or both of the pair.
    List<Ref<IKWeaponSystem>> weaponsInHand() const;
    Ref<IKWeaponSystem> headLookWeapon() const;

    // Selection (selection.cpp).
    /// The key after `key` in the direction of `step`, wrapping within the slots.
    int nextKey(int key, int step) const;
    void chooseNextOrPrevious(bool setNextWeapon);
    void chooseByKeyAndChange(int step, bool isDroppingWeapon, bool checkIfMoreThanOneWeaponAvailable);
    /// Whether a key walk found an owned weapon; it becomes `choosedWeapon`.
    bool chooseByKey(int step);
    bool pollNumberKeys();
    bool changeToLinkedPair(Ref<IKWeaponSystem> weapon, int key);
    void checkSwipes();
    void finishSwipe(float travel);
    void drawOneSideOfPair(bool right);
    bool changeToWeaponWithAmmo(Ref<IKWeaponSystem> weapon, int index);
    void chooseStartingWeapon();
    void checkChangeStep();
    bool bodyStillHoldsWeapon() const;
    bool pairStillMoving(Ref<IKWeaponSystem> right, Ref<IKWeaponSystem> left) const;
    void clearDisablingDualState(std::initializer_list<Ref<IKWeaponSystem>> weapons);
    void changeStepTowardPair();
    void changeStepTowardSingle();
    void setPairCarried(bool carried);
    void markSelectedSlot();

    // Draw, keep and aim (draw_keep_aim.cpp).
    bool standUpFromCrouch();
    void leaveThirdPersonAim();
    void sendHandsToWeapon();
    void takeHandsOffWeapon();
    bool freeFireOnOrEnding() const;
    bool handsReadyToAim() const;
    void runWithAim();
    void startTimedAimAssist();
    void giveRotationPointsToUpperBody();
    Ref<IKWeaponSystem> fieldOfViewWeapon() const;
    Sequence changeWeaponsCameraFovRoutine(float goal, float speed);
    void showFirstPersonAimReticle(bool value);
    void quickDrawAndAim();

    // Fire (fire.cpp).
    bool fireInputReachesWeapon() const;
    bool readyToFire(bool handsInPosition) const;
    bool aimOrDrawByFireInput();
    void pressFire();
    void releaseFire();
    void disablePendingFreeFireShots();
    void pressTrigger(Ref<IKWeaponSystem> weapon, bool& shooting);

    // Views and HUD (view_and_hud.cpp).
    bool leaveThirdPersonHands();
    bool leaveFirstPersonHands();
    void carryAgainInThirdPersonAtOnce();
    void takeOutAgainInFirstPerson();
    void placeAtKeepPose(Ref<IKWeaponSystem> weapon, bool isFirstPerson, bool settingInEditor, int layer);
    Sequence setExtraRotation(bool state);

    // Owning (owning.cpp).
    const weaponListOnPocket* findSubPocket(Ref<IKWeaponSystem> weapon) const;
    List<Ref<IKWeaponSystem>> ownedPocketMates(Ref<IKWeaponSystem> weapon) const;
    bool swapOutOfPocket(Ref<IKWeaponSystem> previous, bool carrying);
    void takePickedWeapon(Ref<IKWeaponSystem> picked, Ref<IKWeaponSystem> previous, bool carrying, bool hadWeapons,
                          bool swapped);
    void changeFromPreviousTo(Ref<IKWeaponSystem> previous, int index);
    bool unequipPocketMate(const std::string& equippedName, Ref<IKWeaponSystem> previous);
    void stopAimAndCarryAtOnce(const List<Ref<IKWeaponSystem>>& weapons);
    void takeDroppedWeaponOutOfHands(Ref<IKWeaponSystem> weapon, bool checkChangeToNextWeapon);
    void disown(Ref<IKWeaponSystem> weapon);
    Vec3 dropForce(Ref<IKWeaponSystem> weaponToDrop, bool ignoreRagdollCollision) const;
    Sequence showObjectMessageRoutine(std::string message, float messageDuration, Ref<SceneObject> messagePanel);
    Ref<IKWeaponSystem> ownedWeaponNamed(const std::string& weaponName) const;
    void refreshAnyWeaponAvailable();
    Ref<Transform> weaponParentBone(Ref<Animator> animator) const;

    // Dual (dual.cpp).
    void takePair(const std::string& rightWeaponName, const std::string& lefWeaponName);
    void unlinkPair();
    void forEachWeaponInHand(void (playerWeaponSystem::*action)());
    void continueWithSingleWeapon();
    void takePairOutOfHands(bool checkChangeToNextWeapon);
    bool pairFireInputReachesWeapons() const;
    void releasePairFire(bool isRightWeapon);

    // Attachments and saving (attachments_and_saving.cpp).
    void toggleAttachmentEditorState();
    void editSingleWeaponAttachments();
    void editPairAttachments();
    void loadSavedWeapons();
    void loadSavedAttachments();
    void applySavedAmmunition();
    void registerOwnedWeaponsWithInventory();
};

} // namespace game
