#pragma once

#include "game.h"
#include "movement/gravity/character/gravity_settings.h"
#include "platform/physics/ray_hit.h"

namespace platform {
class CapsuleCollider;
class SkinnedRenderer;
class SphereCollider;
} // namespace platform

namespace game {

class grabObjects;
class otherPowers;
class playerCamera;
class playerController;
class playerInputManager;
class playerWeaponsManager;
class setGravity;
class zeroGravityRoomSystem;

/// Owns the direction that is up for one character, and hands it to the motor. It follows walls and spheres, rides
/// moving objects, flies with the gravity power and floats. The camera rig turns with the character.
class gravitySystem : public Component,
                      public gravity::GeneralSettings,
                      public gravity::PowerSettings,
                      public gravity::FallSettings,
                      public gravity::LookSettings,
                      public gravity::FollowSettings,
                      public gravity::RideSettings,
                      public gravity::FloatSettings {
public:
    // Links.

    Ref<Transform> gravityCenter; ///< The pivot above the model, which the power tilts and spins.
    Ref<SceneObject> playerCameraSceneObject;
    Ref<Transform> pivotCameraTransform;
    Ref<Transform> mainCameraTransform;
    Ref<SphereCollider> gravityCenterCollider; ///< Stands in for the capsule in flight.
    Ref<CapsuleCollider> playerCollider;
    Ref<RigidBody> mainRigidbody;
    Ref<playerController> playerControllerManager;
    Ref<playerInputManager> playerInput;
    Ref<playerCamera> playerCameraManager;
    Ref<otherPowers> powers;                  ///< Optional.
    Ref<playerWeaponsManager> weaponsManager; ///< Optional.
    Ref<grabObjects> grabObjectsManager;      ///< Optional.

    // State that others read.

    Vec3 currentNormal = Vec3::up;
    bool gravityPowerActive = false; ///< Gravity is not the regular one.
    bool powerActivated = false;     ///< Pressed, and neither landed nor released yet.
    bool choosingDirection = false;
    bool searchingSurface = false;
    bool searchingNewSurfaceBelow = false;
    bool searchAround = false;         ///< The first contact may still bend the flight.
    bool recalculatingSurface = false; ///< The surface below is being followed.
    bool circumnavigableSurfaceFound = false;
    bool zeroGravityModeOn = false;
    bool freeFloatingModeOn = false;
    bool firstPersonView = false;
    bool dead = false;
    Ref<SceneObject> currentSurfaceBelowPlayer;
    Ref<setGravity> currentSetGravityManager;

    // Queries.

    Vec3 getCurrentNormal() const { return currentNormal; }
    Vec3 getRegularGravity() const { return regularGravity; }
    /// The normal that a running turn leads to; else the present one.
    Vec3 getCurrentRotatingNormal() const { return currentRotatingNormal; }
    bool isUsingRegularGravity() const { return currentNormal == regularGravity; }
    bool isCharacterRotatingToSurface() const { return rotating; }
    bool isPlayerSearchingGravitySurface() const { return powerActivated; }
    bool isSearchingSurface() const { return searchingSurface; }
    bool isGravityPowerActive() const { return gravityPowerActive; }
    bool isCurcumnavigating() const { return circumnavigableSurfaceFound; }
    bool isPlayerInsiderGravityRoom() const { return playerInsideGravityRoom; }
    Ref<Transform> getGravityCenter() const { return gravityCenter; }
    Ref<setGravity> getCurrentSetGravityManager() const { return currentSetGravityManager; }
    Ref<zeroGravityRoomSystem> getCurrentZeroGravityRoom() const { return currentZeroGravityRoom; }

    // Input actions.

    void inputSetGravityPowerState(bool enablePower);
    void inputChangeGravitySpeed(bool increaseSpeed);
    void inputAdjustToSurfaceOnZeroGravity();
    void inputResetRotationOnZeroGravity();

    // The gravity power.

    /// One press: lift, hover or launch.
    void activateGravityPower();
    /// Releases the power and turns back to regular gravity.
    void deactivateGravityPower();
    /// Ends it at once, for a system that takes the character over.
    void stopGravityPower();
    /// Flies along `direction` until a surface is met.
    void changeOnTrigger(Vec3 direction, Vec3 right);
    void changeMovementVelocity(bool accelerate);
    void changeColor(bool toPowerColor);

    // Changing the normal.

    /// Stands the character and its rig on `normal` at once.
    void setNormal(Vec3 normal);
    void changeGravityDirectionDirectly(Vec3 normal, bool preserveVelocity);
    void changeGravityDirectionDirectlyInvertedValue(Vec3 direction, bool preserveVelocity);
    /// Turns about the gravity centre, in 1 / `speed` seconds.
    void checkRotateToSurface(Vec3 normal, float speed);
    /// The same about the feet.
    void checkRotateToSurfaceWithoutParent(Vec3 normal, float speed);
    void stopRotateToSurfaceRoutine();
    void stopRotateToSurfaceWithOutParentRoutine() { stopRotateToSurfaceRoutine(); }
    /// Tilts only the model, to stand on `normal`; a zero one rights it.
    void checkRotateCharacter(Vec3 normal);
    void setCircumnavigateSurfaceState(bool state);

    // Riding moving objects.

    void addParent(Ref<SceneObject> ridden);
    void removeParent();
    void setCorrectParent();
    void setFatherDetectedAsParent();
    void setExternalGravityCenterAsParent();
    void setNullParent();

    // Zero gravity and free floating.

    void setZeroGravityModeOnState(bool state);
    void setZeroGravityModeOnStateWithOutRotation(bool state);
    void setfreeFloatingModeOnState(bool state);
    void changeFreeFloatingModeOnState();
    void setfreeFloatingModeOnStateWithDelay(float delay, bool state);
    void stopSetfreeFloatingModeOnStateWithDelayRoutine();
    void setCanActivateFreeFloatingModeState(bool state) { canActivateFreeFloatingMode = state; }
    void checkEventsOnFreeFloatingModeStateChange(bool state);
    void rotateCharacterInZeroGravityMode(Vec3 normal, float speed);
    void teleportPlayer(Vec3 position, float speed, Vec3 normal, float turnSpeed);
    void stopTeleporting();
    void setPlayerControlState(bool state);
    void setCurrentZeroGravityRoom(Ref<zeroGravityRoomSystem> room);

    // From the character's other components.

    void onGroundOrOnAir(bool state);
    void death(bool state);
    void changeCameraView();
    void setGravityArrowState(bool state);
    void setGravityArrow(Ref<SceneObject> newArrow) { arrow = newArrow; }
    void setMeshCharacter(Ref<SkinnedRenderer> mesh);
    void setFirstPersonView(bool state) { firstPersonView = state; }
    void setHoverState(bool state) { hovering = state; }
    void setGravityPowerEnabledState(bool state) { gravityPowerEnabled = state; }
    void updateCurrentRotatingNormal(Vec3 normal) { currentRotatingNormal = normal; }
    void setCurrentSetGravityManager(Ref<setGravity> zone) { currentSetGravityManager = zone; }
    void startOverride() { overrideTurretControlState(true); }
    void stopOverride() { overrideTurretControlState(false); }
    void overrideTurretControlState(bool state) { usedByAI = !state; }
    /// For authoring tools; there is nothing to refresh.
    void updateComponent() {}

    void onEnable() override;
    void onStart() override;
    void onStep() override;
    void onFrame() override;
    void onContactEnter(const Contact& contact) override;

private:
    LISTS_PRIVATE(gravitySystem);

    static constexpr float liftSeconds = 0.75f;

    // gravity_system.cpp
    void takeStartNormal();
    void adoptNormal(Vec3 normal);
    bool acceptsInput() const;
    bool isRunningOnWalls() const;

    // power.cpp
    void beginPower();
    void freeHands();
    void hover();
    void launch(Vec3 direction, Vec3 right);
    void endPower();
    void endSearch();
    void setFlightControl(bool flying);
    void setFlightColliders(bool flying);
    void lift();
    void searchSurface();
    void driveFlight();
    void land(const RayHit& hit);
    void checkFastFall();

    // looks.cpp
    void pointArrow();
    void rotateMeshPlayer();
    Sequence fadeColor(Color target);
    Sequence tiltGravityCenter(Vec3 normal);

    // turning.cpp
    /// A turn with no speed finishes at once rather than never.
    static float turnRate(float speed) { return speed > 0 ? speed : std::numeric_limits<float>::max(); }
    void preserveVelocityForTurn(float multiplier);
    void mountPivot(Vec3 position, Quat rotation);
    void dismountPivot();
    bool isOnPivot() const { return externalGravityCenter && object->parent() == externalGravityCenter; }
    void finishTurn(Vec3 normal);
    Sequence rotateToSurface(Vec3 normal, float speed);
    Sequence rotateToSurfaceWithoutParent(Vec3 normal, float speed);

    // following.cpp
    bool tracksSurfaces() const;
    void followSurface();
    void findSurfaceToFollow();
    void offerSurface(const RayHit& hit, float speed);
    Vec3 aimAdherenceRays();
    RayHit castFrontRay() const;
    void easeTowardSurface();
    void setFollowing(bool following);
    void trackSurfaceBelow();
    void trackTaggedSurface();

    // riding.cpp
    void trackMovingSurface();
    void rideOrLeave(Ref<SceneObject> surface);
    void parentBodyAndRig(Ref<Transform> parent);

    // floating.cpp
    bool canSteerInZeroGravity() const;
    Sequence switchFreeFloatingAfter(float delay, bool state);
    Sequence turnWhileFloating(Vec3 normal, float speed);
    Sequence teleport(Vec3 position, float speed, Vec3 normal, float turnSpeed);

    Ref<Transform> playerCameraTransform;
    Ref<Transform> externalGravityCenter; ///< Carries the character and its rig through a turn.
    Ref<SceneObject> fatherDetected;      ///< What is being ridden.
    Ref<SceneObject> previousSurfaceBelowPlayer;
    float lastTimeParentFound = 0;
    Ref<zeroGravityRoomSystem> currentZeroGravityRoom;
    bool playerInsideGravityRoom = false;

    bool onGround = false;
    bool lifting = false;
    bool hovering = false;
    bool accelerating = false;
    bool turning = false;  ///< The model spins.
    bool rotating = false; ///< A turn to a new normal runs.
    float timer = liftSeconds;
    float rotateAmount = 40; ///< Degrees a second of the spin.
    Vec3 turnDirection;
    Vec3 gravityDirection;
    Vec3 rightAxis;
    float normalGravityMultiplier = 0;
    Color originalPowerColor;

    Vec3 currentRotatingNormal = Vec3::up;
    bool preservingVelocity = false;
    Vec3 previousRigidbodyVelocity;
    float extraMultiplierPreserveVelocity = 1;

    Vec3 surfaceNormal = Vec3::up; ///< What the normal eases toward while following.
    bool surfaceFound = false;
    RayHit currentSurfaceFound;
    float currentCircumnagivateRotationSpeed = 0;
    float gravityAdherenceRaycastParentAngleRotation = 0;

    SequenceHandle rotateCharacterState; ///< The turn onto a surface.
    SequenceHandle rotateToSurfaceState; ///< The tilt of the gravity centre.
    SequenceHandle colorRoutine;
    SequenceHandle zeroGravityModeRotateCharacterRoutine;
    SequenceHandle teleportRoutine;
    SequenceHandle freeFloatingModeRoutine;
};

} // namespace game
