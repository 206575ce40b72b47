#pragma once

#include "game.h"
#include "platform/render/material.h"
#include "powers/controller/powers_settings.h"

namespace platform {
class Renderer;
class Slider;
class TrailRenderer;
class Widget;
} // namespace platform

namespace game {

class grabObjects;
class gravitySystem;
class IKSystem;
class menuPause;
class playerCamera;
class playerController;
class playerWeaponsManager;
class scannerSystem;
class upperBodyRotationSystem;

/// A character's powers and their energy. Built so far: energy, aiming, running with its wall walk, the view switch
/// and the hooks for player modes and death. There is no list of powers yet, and no shield, carry or teleport.
class otherPowers : public Component,
                    public powers::EnergySettings,
                    public powers::AimingSettings,
                    public powers::RunSettings {
public:
    enum class sideToAim { Left = -1, Right = 1 };

    struct powersSettings {
        bool runOnCrouchEnabled = false;
        bool aimModeEnabled = false;
        Ref<SceneObject> cursor;
        Asset<Material> runMat; ///< The body's material while it runs with wall walking enabled.
        LayerMask layer;        ///< What a wall walk takes for walls and ground.
        bool trailsActive = true;
        Ref<Slider> powerBar;
        Ref<SceneObject> shield;
    };

    struct aimSettings {
        sideToAim aimSide{}; ///< Unset counts as left.
        Ref<SceneObject> leftHand;
        Ref<SceneObject> rightHand;
        Ref<SceneObject> handActive; ///< Carries the shoot zone in third person.
    };

    struct shootSettings {
        float powerAmount = 0; ///< The energy; its value at the start is also the maximum.
        Ref<Transform> shootZone;
        Ref<Transform> firstPersonShootPosition;
    };

    powersSettings settings;
    aimSettings aimsettings;
    shootSettings shootsettings;
    bool usedByAI = false;

    Ref<menuPause> pauseManager;
    Ref<playerController> playerControllerManager;
    Ref<playerCamera> playerCameraManager;
    Ref<gravitySystem> gravityManager;
    Ref<IKSystem> IKSystemManager;
    Ref<upperBodyRotationSystem> upperBodyRotationManager;
    Ref<playerWeaponsManager> weaponsManager;
    Ref<grabObjects> grabObjectsManager;     ///< Optional.
    Ref<scannerSystem> scannerSystemManager; ///< Optional.
    Ref<Transform> mainCameraTransform;
    Ref<Renderer> playerRenderer;

    // Mode and state.

    bool powersModeActive = false;
    bool useEventsOnStateChange = false;
    EventList evenOnStateEnabled;
    EventList eventOnStateDisabled;
    bool usingPowers = false;
    bool playerIsDead = false;
    bool canMove = false;
    bool playerCurrentlyBusy = false;
    float lastTimeFired = 0;

    void setPowersModeState(bool state);
    bool isPowersModeActive() const { return powersModeActive; }
    bool isUsingPowers() const { return usingPowers; }
    bool playerIsBusy() const;
    void changePlayerMode(bool state) { enableOrDisablePowerCursor(state); }
    void checkIfChangePlayerMode();
    void checkIfChangePlayerModeAccordingToViewType();
    /// True at a death or a fall into the ragdoll, false on getting up.
    void death(bool state);
    float getLastTimeFired() const { return lastTimeFired; }
    void setLastTimeFired() { lastTimeFired = Clock::now(); }

    // Energy; its regeneration is `powers::EnergySettings`.

    float maxPowerAmount = 0;
    float auxPowerAmount = 0; ///< The energy, with that of pickups that are on their way.

    void getEnergy(float amount);
    void removeEnergy(float amount);
    float getCurrentEnergyAmount() const { return shootsettings.powerAmount; }
    float getMaxEnergyAmount() const { return maxPowerAmount; }
    float getAuxEnergyAmount() const { return auxPowerAmount; }
    void addAuxEnergyAmount(float amount) { auxPowerAmount += amount; }
    float getEnergyAmountToLimit() const { return maxPowerAmount - auxPowerAmount; }

    // Aiming; its settings are `powers::AimingSettings`.

    bool aimingInThirdPerson = false;
    bool aimingInFirstPerson = false;
    // Set by firing without aiming first.
    bool aimingPowerFromShooting = false;
    bool checkToKeepPowersAfterAimingPowerFromShooting = false;
    bool weaponAimedFromFiringActive = false;

    void inputAimPower();
    /// Toggles the third-person aim.
    void useAimMode();
    void activateAimMode();
    void deactivateAimMode();
    void keepPower();
    bool isAimingPower() const { return aimingInThirdPerson || aimingInFirstPerson; }
    bool isAimingPowerInFirstPerson() const { return aimingInFirstPerson; }
    bool isAimingPowerInThirdPerson() const { return aimingInThirdPerson; }
    void enableOrDisablePowerCursor(bool state);

    // The view.

    void inputChangeCameraView();
    void changeTypeView();
    /// Takes the aim side over, or with `swap` the other one.
    void setAimModeSide(bool swap);
    void changeCameraToThirdOrFirstView();

    // Running; its settings are `powers::RunSettings`. Holding the input turns the run into a walk up the wall ahead.

    bool running = false;
    bool wallWalk = false;

    /// Every frame while the input is held.
    void inputStartToRun();
    void inputStopToRun();
    void checkIfCanRun();
    void run();
    void checkIfStopRun();
    void stopRun();
    void setWalkWallEnabledState(bool state) { wallWalkEnabled = state; }
    void setRunEnabledState(bool state);
    void setMeshCharacter(Ref<Renderer> currentMeshCharacter) { playerRenderer = currentMeshCharacter; }

    // The state of what is not built yet, which therefore never leaves its default.

    bool carryingObjects = false;
    bool activatedShield = false;
    bool laserActive = false;
    bool teleportCanBeExecuted = false;
    bool searchingForTeleport = false;

    bool getteleportCanBeExecutedState() const { return teleportCanBeExecuted; }
    bool isSearchingForTeleport() const { return searchingForTeleport; }
    void dropObjects();
    void checkIfDropObject(Ref<SceneObject> objectToCheck);
    void activateShield();
    void deactivateLaserForceField();
    void createShootParticles();

    void onCreate() override;
    void onStart() override;
    void onFrame() override;

private:
    bool isFirstPerson() const;
    void checkEventsOnStateChange(bool state);
    void disableFreeFireModeState();

    void setEnergy(float amount);
    void regenerate();

    void runWhileAiming();
    void setAimAssist(bool on);
    void placeShootZone(Ref<Transform> holder, Vec3 localPosition);

    void setRunning(bool state);
    void walkOnWalls();
    void turnBackToStartNormal();
    void fadeTrails();

    bool startInitialized = false;
    bool runningPreviouslyAiming = false;
    float lastTimeUsed = 0;

    float buttonTimer = 0;        ///< Seconds for which the run input has been held.
    float lastTimeRun = 0;        ///< `buttonTimer` when the run began.
    Vec3 normalOrig;              ///< Up when the run began.
    bool checkRunGravity = false; ///< A turn back to `normalOrig` is under way.
    List<Ref<TrailRenderer>> trails;
    float trailTimer = -1;         ///< Seconds left of the trails' fade; -1 when there is none.
    List<Asset<Material>> auxMats; ///< The body's own materials.
};

} // namespace game
