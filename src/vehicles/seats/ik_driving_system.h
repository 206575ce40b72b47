#pragma once

#include "game.h"
#include "platform/animation/humanoid.h"
#include "platform/physics/rigid_body.h"

namespace platform {
class Camera;
class Collider;
} // namespace platform

namespace game {

class IKSystem;
class footStepManager;
class gravitySystem;
class health;
class inputActionManager;
class jetpackSystem;
class mapSystem;
class menuPause;
class playerCamera;
class playerController;
class playerStatesManager;
class playerWeaponsManager;
class usingDevicesSystem;
class vehicleCameraController;
class vehicleGravityControl;
class vehicleHUDInfo;
class vehicleHUDManager;
class vehicleWeaponSystem;

/// A vehicle's seats and who sits in them. It picks a seat for a character who gets on and a safe place to put one
/// down, switches every part of the character between walking and riding, feeds the riders' body IK with the
/// vehicle's motion, and ejects or kills them when the vehicle is destroyed. It sits on an object of its own, apart
/// from the body: it sends the body "disableVehicle" and has a method of that name itself.
class IKDrivingSystem : public Component {
public:
    struct IKDrivingPositions {
        std::string Name;
        IKGoal limb{};
        Ref<Transform> position;
    };

    struct IKDrivingKneePositions {
        std::string Name;
        IKHint knee{};
        Ref<Transform> position;
    };

    struct seatInfo {
        enum class getOffSide { left, right };

        Ref<SceneObject> currentPassenger; ///< None while free.
        bool seatIsFree = true;
        Ref<Transform> seatTransform;
        Ref<Transform> rightGetOffPosition;
        Ref<Transform> leftGetOffPosition;
        float getOffDistance = 0;                  ///< Metres the landing probe reaches below an exit.
        getOffSide getOffPlace = getOffSide::left; ///< The exit tried first.
        bool isDriverSeat = false;
        bool currentlyOnFirstPerson = false; ///< The seated player's vehicle camera is in first person.
    };

    /// One seat and its rider's pose. Held as `Shared`: the seats and the rider's body IK both write to it.
    struct IKDrivingInformation {
        std::string Name;
        bool showIKPositionsGizmo = true;
        List<IKDrivingPositions> IKDrivingPos;
        List<IKDrivingKneePositions> IKDrivingKneePos;
        bool useSteerDirection = false;
        Ref<Transform> steerDirecion;
        bool useHeadLookDirection = false;
        Ref<Transform> headLookDirection;
        bool useHeadLookPosition = false;
        Ref<Transform> headLookPosition;
        seatInfo vehicleSeatInfo;

        bool shakePlayerBodyOnCollision = false;
        Ref<Transform> playerBodyParent;
        Vec3 currentSeatUpRotation;   ///< Written by the body IK, degrees.
        Vec3 currentSeatShake;        ///< Raised by collisions, faded by the body IK.
        Vec3 currentAngularDirection; ///< The vehicle's motion, every frame while driven.
        float stabilitySpeed = 0;     ///< Of the body's turn to its tilt.
        float shakeSpeed = 0;         ///< The shake's frequency.
        float shakeFadeSpeed = 0;
        // Bounds of the tilt in degrees; the body IK bounds its x by their z, and its z by their x.
        Vec3 forceDirectionMinClamp{-60, -60, -60};
        Vec3 forceDirectionMaxClamp{60, 60, 60};
        Vec3 forceDirection{1, 1, 1}; ///< Scales the motion tilt on each axis.
    };

    /// What a seated character is made of, gathered once when it takes a seat. Held as `Shared`: the list and the
    /// driver's record are one.
    struct passengerComponents {
        Ref<SceneObject> currentPassenger;
        Ref<playerController> playerControllerManager;
        Ref<usingDevicesSystem> usingDevicesManager;
        Ref<SceneObject> playerCameraSceneObject;
        Ref<gravitySystem> playerGravityManager;
        Ref<playerCamera> playerCameraManager;
        Ref<playerWeaponsManager> playerWeaponManager;
        Ref<jetpackSystem> jetPackManager;
        Ref<Camera> mainCamera;
        Ref<Transform> mainCameraTransform;
        Ref<RigidBody> mainRigidbody;
        Ref<IKSystem> IKManager;
        Ref<footStepManager> mainFootStepManager;
        Ref<health> healthManager;
        Ref<playerStatesManager> statesManager;
        Ref<menuPause> pauseManager;               ///< A player's only.
        bool passengerPhysicallyOnVehicle = false; ///< Seated, rather than driving from afar.
        bool carryingWeaponsPrevioulsy = false;
        Ref<Transform> originalCameraParentTransform;
        /// What the character was under before it took its seat, and goes back under when it gets off, so that the
        /// scene's paths find it where they did; the scene's top when that is gone.
        Ref<Transform> originalParentTransform;
        bool passengerOnDriverSeat = false;
        Ref<vehicleHUDInfo> HUDInfoManager; ///< With a pause menu.
        Ref<mapSystem> mapManager;          ///< With a pause menu.
    };

    // The seats.

    Ref<SceneObject> vehicle; ///< The body, with the vehicle core and the controller.
    Ref<SceneObject> vehicelCameraSceneObject;
    IKDrivingInformation IKDrivingInfo; ///< Not consulted.
    List<Shared<IKDrivingInformation>> IKVehiclePassengersList;
    bool hidePlayerFromNPCs = false; ///< Nobody is seen driving.
    bool playerVisibleInVehicle = true;
    bool playerIsAlwaysDriver = true;
    bool hidePlayerWeaponsWhileDriving = false;
    bool resetCameraRotationWhenGetOn = true;
    bool resetCameraRotationWhenGetOff = false;
    bool drawWeaponIfCarryingPreviously = false;
    bool startGameInThisVehicle = false;
    Ref<SceneObject> playerForVehicle;
    bool checkIfPlayerStartInVehicle = false; ///< The start-in-vehicle test has run.
    bool getDriverPosition = false;           ///< The next seat choice takes the driver's seat.

    Vec3 getPassengerGetOffPosition(Ref<SceneObject> currentPassenger);
    bool startOrStopVehicle(Ref<SceneObject> currentPassenger, Ref<Transform> passengerParent, Vec3 normal,
                            Vec3 nextPlayerPos);
    void checkTriggerInfo(Ref<Collider> col, bool isEnter);
    bool isVehicleFull() const { return passengerSceneObjectList.size() == IKVehiclePassengersList.size(); }
    /// The seated driver, else the first seated passenger; none under `hidePlayerFromNPCs`.
    Ref<SceneObject> getcurrentDriver() const;
    /// The same, as other systems spell it.
    Ref<SceneObject> getCurrentDriver() const { return getcurrentDriver(); }
    /// The seated driver or first passenger, even under `hidePlayerFromNPCs`: for the vehicle's own use of its input
    /// and camera.
    Ref<SceneObject> getSeatedDriver() const;
    const List<Ref<SceneObject>>& getPassengerSceneObjectList() const { return passengerSceneObjectList; }
    Ref<vehicleHUDManager> getHUDManager() const { return HUDManager; }
    bool getCanBeDrivenRemotelyValue() const { return canBeDrivenRemotely; }
    void setDriverExternally(Ref<SceneObject> currentDriver);
    void addPassenger();
    void updateComponent() {}

    // Remote driving, through the control override.

    bool canBeDrivenRemotely = false;
    bool originalCanBeDrivenRemotelyValue = false;
    bool isBeingDrivenRemotely = false;

    void setCanBeDrivenRemotelyState(bool state) { canBeDrivenRemotely = state; }
    bool checkIfNotDrivenRemotely(bool currentPassengerIsPlayer) const {
        return !(currentPassengerIsPlayer && canBeDrivenRemotely);
    }

    // Destruction and ejection.

    bool ejectPlayerWhenDestroyed = false; ///< Thrown out, rather than killed.
    float ejectingPlayerForce = 0;
    bool useExplosionForceWhenDestroyed = false;
    float explosionRadius = 0; ///< Metres.
    float explosionForce = 0;
    float explosionDamage = 0;
    bool pushCharactersOnExplosion = true;
    bool applyExplosionForceToVehicles = true;
    float explosionForceToVehiclesMultiplier = 0.2f;
    bool killObjectsInRadius = false;
    ForceMode forceMode = ForceMode::force;
    bool useLayerMask = false;
    LayerMask layer;
    bool activateFreeFloatingModeOnEject = false;
    float activateFreeFloatingModeOnEjectDelay = 0.5f;   ///< Seconds.
    bool activateFreeFloatingModeOnEjectEnabled = false; ///< One-shot request for the next ejection.
    bool vehicleDestroyed = false;

    void setActivateFreeFloatingModeOnEjectEnabledState(bool state) { activateFreeFloatingModeOnEjectEnabled = state; }
    void disableVehicle();
    void ejectVehiclePassengers(bool ejectPassenger, float ejectForce);
    void ejectVehiclePassengersOnSelfDestruct(float ejectPassengerFoce) {
        ejectVehiclePassengers(true, ejectPassengerFoce);
    }
    /// Removes the camera, the body and the seats.
    void destroyVehicle();

    // The riders' bodies.

    bool addCollisionForceDirectionToPassengers = false;
    Vec3 extraCollisionForceAmount{1, 1, 1};
    bool addAngularDirectionToPassengers = false;
    float vehicleStabilitySpeed = 1; ///< How fast the motion tilt dies away.
    Vec3 extraAngularDirectioAmount;
    Vec3 debugCollisionForce; ///< Not consulted.
    Vec3 predictedUp;         ///< Not consulted.
    Vec3 newAngularDirection;

    /// Every frame from the controller while driven.
    void setNewAngularDirection(Vec3 newValue) { newAngularDirection = scaled(newValue, extraAngularDirectioAmount); }
    void setCollisionForceDirectionToPassengers(Vec3 forceDirection);
    void setPassengerFirstPersonState(bool state, Ref<SceneObject> passengerToCheck);

    // The driver's camera and menus.

    bool controlsMenuOpened = false;
    bool cursorUnlocked = false;
    Quat mainCameraTargetRotation{0, 0, 0, 0}; ///< Where a player's camera move ends, local to its new parent.
    Vec3 mainCameraTargetPosition;
    SequenceHandle moveCamera;
    bool activateActionScreen = false;
    std::string actionScreenName;
    bool useEventOnDriverGetOn = false;
    Event<Ref<SceneObject>> eventOnDriverGetOn; ///< With the player driver, on getting on and off.

    void checkCameraTranslation(bool state, Ref<Transform> mainCameraTransform, Ref<playerCamera> playerCameraManager,
                                bool passengerOnDriverSeat);
    void setPlayerCameraParentAndPosition(Ref<Transform> mainCameraTransform, Ref<playerCamera> playerCameraManager);
    void openOrCloseControlsMenu(bool state);
    /// False when refused.
    bool setUnlockCursorState(bool state);
    void setCameraAndWeaponsPauseState(bool state);
    void pauseOrPlayVehicleCamera(bool state);
    void checkActivateActionScreen(bool state, Ref<playerController> controller);

    // Authoring drawing.

    bool showGizmo = false;
    Color gizmoLabelColor = Color::clear;
    float gizmoRadius = 0.1f;
    bool useHandleForVertex = false;
    float handleRadius = 0;
    Color handleGizmoColor = Color::clear;
    bool showSettings = false;

    // Neighbours, set in the scene.

    Ref<inputActionManager> actionManager;
    Ref<vehicleCameraController> vehicleCameraManager;
    Ref<vehicleHUDManager> HUDManager;
    Ref<vehicleWeaponSystem> currentVehicleWeaponSystem; ///< Optional.
    Ref<vehicleGravityControl> vehicleGravityManager;    ///< Optional.

    // Who is aboard and who is near.

    List<Ref<SceneObject>> passengerSceneObjectList;              ///< In order of getting on.
    List<Shared<passengerComponents>> passengerComponentsList;    ///< Beside it.
    Shared<passengerComponents> currentPassengerDriverComponents; ///< The last to take the driver's seat.
    bool isBeingDriven = false;
    bool passengersOnVehicle = false;
    List<Ref<usingDevicesSystem>> usingDevicesManagerDetectedList;
    List<Ref<SceneObject>> passengersInsideTrigger;

    void onStart() override;
    void onFrame() override;

private:
    /// One character getting on or off, as `startOrStopVehicle` works it out step by step.
    struct Switch {
        Ref<SceneObject> character;
        Shared<IKDrivingInformation> seat;
        Shared<passengerComponents> record;
        Ref<Transform> passengerParent;
        Vec3 normal;
        Vec3 nextPlayerPos;
        bool on = false;
        bool driver = false;
        bool player = false;
        bool remote = false;
        bool firstPerson = false;
        bool free = false;
    };

    Shared<IKDrivingInformation> seatOf(Ref<SceneObject> character) const;
    int chooseSeat(Ref<SceneObject> character) const;
    bool alwaysDrives(Ref<SceneObject> character) const;
    Shared<passengerComponents> collectComponents(Ref<SceneObject> character) const;
    Vec3 getOffPosition(const seatInfo& seat) const;
    bool exitIsClear(const seatInfo& seat, seatInfo::getOffSide side) const;
    static Ref<Transform> exitOf(const seatInfo& seat, seatInfo::getOffSide side);
    void decayMotionTilt();
    bool forgetVanishedPassengers();

    void switchControl(const Switch& change);
    void switchBodyAndView(Switch& change);
    void seatCharacter(const Switch& change);
    bool unseatCharacter(const Switch& change);
    void putDown(const Switch& change);
    void restoreDriverView(const Switch& change);
    void showRider(const Switch& change);
    void forgetPassenger(const Switch& change);
    void alignYaw(const passengerComponents& record) const;
    void enableOrDisablePlayerVisibleInVehicle(bool state, const passengerComponents& record) const;
    void dropVehicleFrom(Ref<usingDevicesSystem> devices) const;
    void ejectOne(Ref<SceneObject> character, const passengerComponents& record, bool eject, float force);
    Sequence moveCameraInto(bool state, Ref<Transform> mainCameraTransform, Ref<playerCamera> playerCameraManager,
                            bool passengerOnDriverSeat);
};

} // namespace game
