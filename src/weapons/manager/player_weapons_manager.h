#pragma once

#include "game.h"
#include "platform/render/camera.h"

namespace game {

class IKWeaponSystem;
class playerController;

/// A character's weapons. So far it is whole only for a character that owns none: it keeps the state that the rest of
/// the game asks for, and whatever would move a weapon says that it is not built.
class playerWeaponsManager : public Component {
public:
    List<Ref<IKWeaponSystem>> weaponsList;
    Ref<playerController> playerManager;
    Ref<Transform> thirdPersonParent; ///< The holder's parent in third person, a bone of the body.
    Ref<Transform> rightHandTransform;
    Ref<Transform> leftHandTransform;
    Ref<SceneObject> weaponsHUD;
    Ref<Camera> weaponsCamera; ///< Draws the weapons in first person.

    bool weaponsModeActive = false;
    bool drawKeepWeaponWhenModeChanged = false; ///< Switching weapons mode draws or puts away the weapon.
    bool drawWeaponWhenResurrect = false;
    bool useEventsOnStateChange = false;
    EventList evenOnStateEnabled;
    EventList eventOnStateDisabled;

    bool carryingWeaponInThirdPerson = false;
    bool carryingWeaponInFirstPerson = false;
    bool aimingInThirdPerson = false;
    bool aimingInFirstPerson = false;
    bool canMove = false;
    bool playerIsDead = false;
    bool running = false;
    bool usingDevice = false;
    bool gamePaused = false;
    bool editingWeaponAttachments = false;
    bool carryWeaponInLowerPositionActive = false;
    bool playerRunningWithNewFov = false;
    bool weaponsHUDActive = false;
    float lastTimeFired = 0;

    bool isUsingWeapons() const { return carryingWeaponInThirdPerson || carryingWeaponInFirstPerson; }
    bool isAimingWeapons() const { return aimingInThirdPerson || aimingInFirstPerson; }
    bool isWeaponsModeActive() const { return weaponsModeActive; }
    bool isWeaponsHUDActive() const { return weaponsHUDActive; }
    bool isEditinWeaponAttachments() const { return editingWeaponAttachments; }
    bool isPlayerRunningWithNewFov() const { return playerRunningWithNewFov; }
    bool isDrawWeaponWhenResurrectActive() const { return drawWeaponWhenResurrect; }
    float getLastTimeFired() const { return lastTimeFired; }
    /// Whether it owns any.
    bool checkIfWeaponsAvailable() const;

    // What other systems report.

    void setRunningState(bool state) { running = state; }
    void setLastTimeFired() { lastTimeFired = Clock::now(); }
    void setCarryWeaponInLowerPositionActiveState(bool state) { carryWeaponInLowerPositionActive = state; }
    void setGamePausedState(bool state);
    void setUsingDeviceState(bool state);
    void setDeadState(bool state);
    void setWeaponsModeActive(bool state);
    void updateCanMoveValue();

    // Set-up.

    void setThirdPersonParent(Ref<Transform> parent) { thirdPersonParent = parent; }
    void setRightHandTransform(Ref<Transform> hand) { rightHandTransform = hand; }
    void setLeftHandTransform(Ref<Transform> hand) { leftHandTransform = hand; }
    void setWeaponList();
    void enableOrDisableWeaponsList(bool state);

    // These act on the weapons, so with none there is nothing to do.

    bool isPlayerCarringWeapon() const { return needsWeapon("isPlayerCarringWeapon") && isUsingWeapons(); }
    bool currentWeaponUsesHeadLookWhenAiming() const;
    float getCurrentWeaponHeadLookSpeed() const;
    Vec3 getCurrentHeadLookTargetPosition() const;
    void setLastTimeMoved() { needsWeapon("setLastTimeMoved"); }
    void setWeaponsJumpStartPositionState(bool) { needsWeapon("setWeaponsJumpStartPositionState"); }
    void setWeaponsJumpEndPositionState(bool) { needsWeapon("setWeaponsJumpEndPositionState"); }
    void checkIfDisableCurrentWeapon() { needsWeapon("checkIfDisableCurrentWeapon"); }
    void checkIfDrawSingleOrDualWeapon() { needsWeapon("checkIfDrawSingleOrDualWeapon"); }
    void checkIfKeepSingleOrDualWeapon() { needsWeapon("checkIfKeepSingleOrDualWeapon"); }
    void enableOrDisableWeaponsMesh(bool) { needsWeapon("enableOrDisableWeaponsMesh"); }
    void getPlayerWeaponsManagerComponents(bool) { needsWeapon("getPlayerWeaponsManagerComponents"); }
    void setWeaponsParent(bool /*isFirstPerson*/, bool /*settingInEditor*/) { needsWeapon("setWeaponsParent"); }
    void setCurrentWeaponsParent(bool /*isFirstPerson*/) { needsWeapon("setCurrentWeaponsParent"); }
    void changeWeaponsCameraFov(bool, float, float) { needsWeapon("changeWeaponsCameraFov"); }
    void weaponReadyToMove() { needsWeapon("weaponReadyToMove"); }
    void weaponReadyToMoveDirectlyOnDrawHand() { needsWeapon("weaponReadyToMoveDirectlyOnDrawHand"); }
    void dualWeaponReadyToMove(bool /*isRightWeapon*/) { needsWeapon("dualWeaponReadyToMove"); }
    void dualWeaponReadyToMoveDirectlyOnDrawHand(bool) { needsWeapon("dualWeaponReadyToMoveDirectlyOnDrawHand"); }

    void onCreate() override { updateCanMoveValue(); }
    void onFrame() override { updateCanMoveValue(); }

private:
    /// Whether there is a weapon, which `operation` cannot handle yet.
    bool needsWeapon(std::string_view operation) const;
};

} // namespace game
