/*
 * Switches the player between modes by firing the event lists of their records. Player modes are
 * cycled by index, through setModeIndex and setNextPlayerMode; control modes are chosen by name in
 * setCurrentControlMode, which can also close the menu that offers them, with menuPause handling
 * cursor, camera and blur. checkPlayerStates puts away weapons, powers and held objects and ends
 * by returning to the default control mode, if the active one allows it. Other methods enable or
 * disable the player's components together, or set up a first or third person view on an object
 * that is not in a scene.
 */
#include "foundation/modes/player_states_manager.h"

#include "ai/navigation/ai_nav_mesh.h"
#include "ai/brain/find_objectives_system.h"
#include "camera/rig/player_camera.h"
#include "damage/combat/close_combat_system.h"
#include "damage/health/health.h"
#include "damage/ragdoll/ragdoll_activator.h"
#include "foundation/devices/using_devices_system.h"
#include "foundation/feedback/foot_step_manager.h"
#include "foundation/feedback/head_bob.h"
#include "foundation/menu/menu_pause.h"
#include "foundation/motor/player_controller.h"
#include "hud/damage_in_screen.h"
#include "hud/scanner/scanner_system.h"
#include "movement/gravity/character/gravity_system.h"
#include "movement/ik/ik_system.h"
#include "movement/ik/upper_body_rotation_system.h"
#include "movement/remote/override_element_control_system.h"
#include "movement/traversal/jetpack_system.h"
#include "platform/animation/animator.h"
#include "platform/physics/collider.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/text/translation.h"
#include "powers/controller/other_powers.h"
#include "powers/grab/grab_objects.h"
#include "vehicles/camera/vehicle_camera_controller.h"
#include "vehicles/core/vehicle_hud_manager.h"
#include "weapons/manager/player_weapons_manager.h"

namespace game {

RECORD(playerStatesManager::playerMode,
       FIELDS(nameMode, isCurrentState, activatePlayerModeEvent, deactivatePlayerModeEvent));
RECORD(playerStatesManager::playerControl,
       FIELDS(Name, isCurrentState, activateControlModeEvent, deactivateControlModeEvent, modeTexture,
              avoidToSetRegularModeWhenActive));
COMPONENT(playerStatesManager,
          FIELDS(pauseManager, playerManager, playerCameraManager, gravityManager, powersManager, weaponsManager,
                 combatManager, IKSystemManager, usingDevicesManager, headBobManager, grabManager, scannerManager,
                 overrideElementManager, damageInScreenManager, jetpackSystemManager, playersMode, changeModeEnabled,
                 currentPlayerModeText, playerControlList, defaultControlStateName, playerControlModeMenu,
                 currentPlayerControlModeImage, openPlayerModeMenuEnabled, closeMenuWhenModeSelected, useBlurUIPanel,
                 eventToEnableComponents, eevntToDisableComponents, audioSourceList),
          STATE(currentStateIndex, currentControlStateName, canSetRegularModeActive, menuOpened),
          METHODS(inputChangeMode, setModeIndex, setNextPlayerMode, inputChangePlayerControlMode,
                  openOrCLoseControlModeMenuFromTouch, openOrCloseControlMode, setCurrentControlMode,
                  disablePlayerModes, disableScannerMode, setAllControllerComponentsState, disableVehicleDrivenRemotely,
                  setFirstPersonEditor, setThirdPersonEditor, updateCameraComponents),
          OVERLOAD(checkPlayerStates, void));

namespace {

// Looks up each listed type on the object and passes over those it lacks, so the same call suits
// characters with different components. Converting to Ref<Component> gives the list one element
// type.
template <class... Types>
void setEnabledOn(Ref<SceneObject> object, bool state) {
    for (const Ref<Component> component : {Ref<Component>(object->get<Types>())...})
        if (component) component->setEnabled(state);
}

} // namespace

void playerStatesManager::onStart() {
    currentStateIndex = 0;
    // With several modes flagged the last one wins; with none flagged the first is used.
    for (int i = 0; i < playersMode.size(); ++i)
        if (playersMode[i].isCurrentState) currentStateIndex = i;
    if (playerControlModeMenu) playerControlModeMenu->setActive(false);
    // Needs the index found above, and fires the events even for the mode already flagged, so the
    // scene matches the flags from the start.
    setNextPlayerMode();
    setCurrentControlMode(defaultControlStateName);
}

// The checks for driving and open menus belong to the input alone; a direct call to setModeIndex
// skips them and heeds only changeModeEnabled.
void playerStatesManager::inputChangeMode() {
    if (playerManager->driving) return;
    if (pauseManager && (pauseManager->usingSubMenu || pauseManager->playerMenuActive)) return;
    setModeIndex();
}

void playerStatesManager::setModeIndex() {
    if (!changeModeEnabled) return;
    // Wraps past the end: with 4 modes, 3 goes to 0. The index moves before canChangeMode is
    // asked, so from mode 0 a refused press leaves it at 1 and the next accepted one activates
    // mode 2.
    if (++currentStateIndex >= playersMode.size()) currentStateIndex = 0;
    setNextPlayerMode();
}

// Refuses while a power is aimed in third person, and while a weapon is in use or aimed unless the
// weapons manager is set to allow it.
bool playerStatesManager::canChangeMode() const {
    if (powersManager && powersManager->isAimingPowerInThirdPerson()) return false;
    const bool armed = weaponsManager && (weaponsManager->isUsingWeapons() || weaponsManager->isAimingWeapons());
    // Safe without a null test, as armed can be true only when weaponsManager is set.
    return !armed || weaponsManager->drawKeepWeaponWhenModeChanged;
}

void playerStatesManager::setNextPlayerMode() {
    if (playersMode.empty() || !canChangeMode()) return;
    for (int i = 0; i < playersMode.size(); ++i) {
        playersMode[i].isCurrentState = i == currentStateIndex;
        // Deactivation fires for every other mode, not just the one being left, so those events
        // must bear being fired on a mode that is already off.
        if (i != currentStateIndex)
            playersMode[i].deactivatePlayerModeEvent();
        else if (currentPlayerModeText)
            currentPlayerModeText->setText(Translation::of(playersMode[i].nameMode));
    }
    // Fired after the loop, so that no later entry's deactivation can undo what the new mode has
    // just switched on.
    playersMode[currentStateIndex].activatePlayerModeEvent();
}

void playerStatesManager::inputChangePlayerControlMode() {
    if (openPlayerModeMenuEnabled) openOrCloseControlMode(!menuOpened);
}

// Opens or closes the control mode menu. The tests come before menuOpened is written, so a refused
// call leaves both the flag and the screen as they were.
void playerStatesManager::openOrCloseControlMode(bool state) {
    // Refuses when the active player menu is a different one; when it is this one, menuOpened is
    // set and the call may close it.
    if (pauseManager->playerMenuActive && !menuOpened) return;
    // Driving or using a device blocks the menu only while the reset is allowed. A control mode
    // with avoidToSetRegularModeWhenActive lifts the block, which is how the driving case below
    // can be reached.
    if (canSetRegularModeActive && (playerManager->driving || playerManager->usingDevice)) return;
    if (!playerManager->checkWeaponsState()) return;

    menuOpened = state;
    if (playerManager->driving)
        playerManager->getCurrentVehicle()
            ->get<vehicleHUDManager>()
            ->getVehicleCameraController()
            ->pauseOrPlayVehicleCamera(state);
    pauseManager->openOrClosePlayerMenu(state, playerControlModeMenu, useBlurUIPanel);
    // The text must equal the Name of the entries in menuPause's lists, or the menu is neither
    // flagged as open nor made current there.
    pauseManager->setIngameMenuOpenedState("Player States Manager", state);
    if (playerControlModeMenu) playerControlModeMenu->setActive(state);
    pauseManager->showOrHideCursor(state);
    // Touch controls and camera take the opposite of the menu's state: they stop as it opens and
    // return as it closes.
    pauseManager->checkTouchControls(!state);
    pauseManager->changeCameraState(!state);
    pauseManager->usingSubMenuState(state);
    pauseManager->showOrHideMouseCursorController(state);
}

// Asking for the current mode returns at once, without firing events or closing the menu. A name
// that matches no entry still becomes the current name, and all entries are deactivated.
void playerStatesManager::setCurrentControlMode(std::string controlModeNameToCheck) {
    if (controlModeNameToCheck == currentControlStateName) return;
    currentControlStateName = controlModeNameToCheck;
    for (playerControl& control : playerControlList) {
        // Entries are handled in list order, unlike in setNextPlayerMode: those after the chosen
        // one are deactivated after its activation has run.
        control.isCurrentState = control.Name == controlModeNameToCheck;
        if (!control.isCurrentState) {
            control.deactivateControlModeEvent();
            continue;
        }
        if (currentPlayerControlModeImage) currentPlayerControlModeImage->setTexture(control.modeTexture);
        // Set before the activation event, so that anything the event calls, disablePlayerModes
        // included, already sees the new mode's rule.
        canSetRegularModeActive = !control.avoidToSetRegularModeWhenActive;
        control.activateControlModeEvent();
    }
    // Also reached from onStart and disablePlayerModes, when no menu need be open; the close still
    // has to pass the checks in openOrCloseControlMode.
    if (closeMenuWhenModeSelected && pauseManager) openOrCloseControlMode(false);
}

// Does nothing while the active control mode has avoidToSetRegularModeWhenActive set, so such a
// mode outlasts the reset.
void playerStatesManager::disablePlayerModes() {
    if (canSetRegularModeActive) setCurrentControlMode(defaultControlStateName);
}

// The full reset, with all eight steps on.
void playerStatesManager::checkPlayerStates() { checkPlayerStates(true, true, true, true, true, true, true, true); }

// Each flag selects one step, and the order is fixed. The control mode comes last, so its events
// and the closing of its menu find weapons, powers and held objects already dealt with.
void playerStatesManager::checkPlayerStates(bool disableWeaponsValue, bool disableAimModeValue,
                                            bool disableGrabModeValue, bool disableScannerModeValue,
                                            bool resetAnimatorStateValue, bool disableGrvityPowerValue,
                                            bool disablePowersValue, bool disablePlayerModesValue) {
    if (disableWeaponsValue && weaponsManager) weaponsManager->checkIfDisableCurrentWeapon();
    if (disableAimModeValue && powersManager && powersManager->isAimingPowerInThirdPerson())
        powersManager->deactivateAimMode();
    if (disableGrabModeValue) dropHeldObjects();
    if (disableScannerModeValue) disableScannerMode();
    if (resetAnimatorStateValue) resetAnimatorState();
    if (disableGrvityPowerValue && playerManager->isGravityPowerActive()) gravityManager->stopGravityPower();
    if (disablePowersValue && powersManager) disablePowers();
    if (disablePlayerModesValue) disablePlayerModes();
}

// Objects can be held in two ways, by the grab component or by the powers, and each is asked
// separately because either may be missing.
void playerStatesManager::dropHeldObjects() {
    if (grabManager && grabManager->isGrabbedObject()) grabManager->dropObject();
    if (powersManager && powersManager->carryingObjects) powersManager->dropObjects();
}

void playerStatesManager::disableScannerMode() {
    if (scannerManager && scannerManager->isScannerActivated()) scannerManager->disableScanner();
}

void playerStatesManager::resetAnimatorState() {
    const Ref<Animator> animator = playerManager->animator;
    // The test matters because crouch() is used here to stand the player up; called on a standing
    // player it could do the reverse.
    if (playerManager->isCrouching()) {
        playerManager->crouch();
        animator->setBool("Crouch", false);
    }
    // Clears the motion values and then marks the player as grounded, so that the animator is not
    // left in a jump, turn or run. The names must match the animator's parameters.
    for (const char* parameter : {"Jump", "JumpLeg", "Turn", "Forward"})
        animator->setFloat(parameter, 0);
    animator->setBool("OnGround", true);
}

void playerStatesManager::disablePowers() {
    if (powersManager->running) powersManager->stopRun();
    // Here activateShield is the call that takes the shield down, hence the test that it is up;
    // without it the reset could raise one.
    if (powersManager->activatedShield) powersManager->activateShield();
}

// Enables or disables the player's components in one go. This component is not among them, so it
// can be called again to turn the rest back on.
void playerStatesManager::setAllControllerComponentsState(bool state) {
    setEnabledOn<Collider, playerController>(object, state);
    if (playerCameraManager) playerCameraManager->setEnabled(state);
    setEnabledOn<gravitySystem, otherPowers>(object, state);
    // Health is told through its own method instead of being switched directly, which leaves the
    // decision to it.
    if (const Ref<health> life = object->get<health>()) life->checkIfEnabledStateCanChange(state);
    setEnabledOn<usingDevicesSystem, closeCombatSystem, ragdollActivator, footStepManager, IKSystem>(object, state);
    setEnabledOn<playerWeaponsManager, damageInScreen, upperBodyRotationSystem>(object, state);
    setEnabledOn<findObjectivesSystem, AINavMesh>(object, state);
    // The events come last, so their listeners find the components already in the new state.
    if (state)
        eventToEnableComponents();
    else
        eevntToDisableComponents();
}

// Ends two separate kinds of remote control: a vehicle is left through the devices system, an
// overridden element through its own manager.
void playerStatesManager::disableVehicleDrivenRemotely() {
    if (playerManager->isDrivingRemotely()) usingDevicesManager->useDevice();
    if (playerManager->isOverridingElement() && overrideElementManager) overrideElementManager->stopOverride();
}

Ref<SoundSource> playerStatesManager::getAudioSourceElement(const std::string& name) const {
    return audioSourceList.find([&](const audioSourceInfo& info) { return info.audioSourceName == name; }).audioSource;
}

void playerStatesManager::setFirstPersonEditor() { configureView(true); }

void playerStatesManager::setThirdPersonEditor() { configureView(false); }

void playerStatesManager::configureView(bool firstPerson) {
    // Works only on an object outside a scene and only if the view really changes, so repeating
    // the same call does nothing.
    if (object->isInScene() || playerCameraManager->isFirstPersonActive() == firstPerson) return;
    gravityManager->setFirstPersonView(firstPerson);
    // The gravity arrow, like the jetpack mesh below, takes the opposite flag and so belongs to
    // third person.
    gravityManager->setGravityArrowState(!firstPerson);
    headBobManager->setFirstOrThirdMode(firstPerson);
    if (firstPerson)
        playerCameraManager->activateFirstPersonCamera();
    else
        playerCameraManager->deactivateFirstPersonCamera();
    playerCameraManager->resetMainCameraTransformLocalPosition();
    playerCameraManager->resetPivotCameraTransformLocalPosition();
    if (grabManager) grabManager->setAimingState(firstPerson);
    configurePowersForView(firstPerson);
    if (damageInScreenManager) damageInScreenManager->pauseOrPlayDamageInScreen(firstPerson);
    if (jetpackSystemManager) jetpackSystemManager->enableOrDisableJetPackMesh(!firstPerson);
    weaponsManager->getPlayerWeaponsManagerComponents(false);
    weaponsManager->setWeaponsParent(firstPerson, true);
    logInfo(firstPerson ? "Player's view configured as First Person" : "Player's view configured as Third Person");
}

// Moves the point that shots leave from to suit the view: under the camera in first person, in the
// active hand in third.
void playerStatesManager::configurePowersForView(bool firstPerson) {
    powersManager->usingPowers = firstPerson;
    if (!firstPerson) {
        powersManager->keepPower();
        // Must come before the parenting below, which in third person hangs the shoot zone on
        // handActive.
        powersManager->aimsettings.handActive = powersManager->aimsettings.rightHand;
    }
    const Ref<Transform> shootZone = powersManager->shootsettings.shootZone;
    shootZone->setParent(firstPerson ? playerCameraManager->getCameraTransform()
                                     : powersManager->aimsettings.handActive);
    // Set after the new parent, since the pose is relative to it. In first person an upright
    // player, with up at (0, 1, 0), puts the zone at (0, -1, 0), one unit below the camera; in
    // third person it sits exactly at the hand.
    shootZone->setLocalPose(firstPerson ? -object->up() : Vec3::zero, Quat::identity);
}

} // namespace game
