#pragma once

#include "foundation/events/event_parameters.h"
#include "game.h"
#include "platform/physics/ray_hit.h"

namespace platform {
class Collider;
class RigidBody;
} // namespace platform

namespace game {

class inputActionManager;
class vehicleCameraController;
class vehicleHUDManager;

/// A vehicle's own gravity. It pulls the vehicle along minus its normal instead of the world's down, so that it drives
/// on walls; follows surfaces tagged to be driven round by reading the normal below every frame; rides moving
/// platforms as their child, with its camera rig; and flies under the gravity power along the view until it meets a
/// surface, which becomes its ground.
class vehicleGravityControl : public Component {
public:
    /// Rays, speeds and tags.
    struct otherSettings {
        LayerMask layer;             ///< What every ray meets.
        float speed = 10;            ///< Of the search flight, and of its steering.
        float accelerateSpeed = 20;  ///< Added while the fast search is held.
        float velocityToSearch = 10; ///< Metres a second of fall that start a search below.
        float gravityMultiplier = 1;
        float rayDistance = 0;       ///< Metres of the ground ray.
        float vehicleRadius = 0;     ///< Metres of the search ray.
        Ref<Transform> centerOfMass; ///< Where the ground and search rays start.
        bool canUseGravityControl = false;
        float massDivider = 1000; ///< Flight speeds grow with mass / this.
        std::string tagForCircumnavigate = "sphere";
        std::string tagForMovingObjects = "moving";
    };

    // Settings.

    bool useGravity = true; ///< The vehicle's own pull is applied.
    bool searchNewSurfaceOnHighFallSpeed = true;
    bool shakeCameraOnHighFallSpeed = true;
    float minSpeedToShakeCamera = 10;             ///< Metres a second of fall.
    bool checkSurfaceBelowOnRegularState = false; ///< Platforms carry it without the power too.
    float timeToSetNullParentOnAir = 0.5f;        ///< Seconds aloft before a platform lets go.
    float circumnavigateRotationSpeed = 10;
    bool circumnavigateCurrentSurfaceActive = false;
    bool useLerpRotation = false; ///< Linear instead of spherical following of the normal.
    Ref<Transform> gravityAdherenceRaycastParent;
    bool checkSurfaceBelowLedge = false;
    float surfaceBelowLedgeRaycastDistance = 3; ///< Metres.
    float belowLedgeRotationSpeed = 10;
    Ref<Transform> surfaceBelowRaycastTransform; ///< Its forward is the ledge ray.
    bool startWithNewGravity = false;
    bool useVehicleRotation = false;
    bool adjustRotationToSurfaceFound = false;
    Vec3 newGravityToStart;
    eventParameters::eventToCallWithVector3 setGravityNormalEvent;
    eventParameters::eventToCallWithBool setGravityControlEnabledEvent;
    float minAngleDifferenceToAdhereToSurface = 4; ///< Degrees.
    bool changeDriverGravityWhenGetsOff = true;
    Vec3 regularGravity = Vec3::up;
    Ref<Collider> gravityCenterCollider; ///< Switched on during a search.
    Ref<RigidBody> mainRigidbody;
    Ref<vehicleCameraController> vehicleCameraManager;
    Ref<vehicleHUDManager> HUDManager;
    Ref<inputActionManager> actionManager;
    otherSettings settings;
    bool showGizmo = false;
    Ref<Transform> vehicleCamera; ///< The camera rig; taken from the vehicle camera before the first frame.
    float normalGravityMultiplier = 0;

    // State.

    bool gravityControlEnabled = false; ///< Driven: the power inputs act.
    bool OnGround = false;
    bool gravityPowerActive = false;
    bool powerActivated = false; ///< Flying toward a surface.
    bool recalculatingSurface = false;
    bool searchingSurface = false;
    bool searchingNewSurfaceBelow = false;
    bool searchAround = false;     ///< The first contact may turn the search.
    bool rotating = false;         ///< Turning to a new normal; velocity held at zero.
    float lastTimeParentFound = 0; ///< Game time, seconds.
    Ref<SceneObject> currentObjectBelowVehicle;
    Ref<SceneObject> previousSurfaceBelowVehicle; ///< The last moving platform taken.
    Vec3 currentNormal = Vec3::up;                ///< The vehicle's up; it is pulled along the negative.
    Vec3 previousNormalDetected;
    bool circumnavigableSurfaceFound = false;
    bool conservateSpeed = false;
    bool accelerating = false; ///< The fast search is held.
    Vec3 forwardAxisCamera;
    Vec3 rightAxisCamera;
    Vec3 forwardAxisMovement; ///< Where the search flies.
    Vec3 surfaceNormal;
    Vec3 previousVelocity;
    float horizontalAxis = 0;
    float verticalAxis = 0;
    Vec2 axisValues;
    Ref<Transform> pivot; ///< The camera's current pivot; the vehicle camera sets it.
    Ref<SceneObject> fatherDetected;
    RayHit hit;
    RayHit currentSurfaceFound;
    bool gravityForcePaused = false;
    bool onGroundChecked = false;
    float currentCircumnagivateRotationSpeed = 0;
    bool surfaceFound = false;
    Vec3 currentPosition;
    Vec3 rayPosition;
    Vec3 rayDirection;
    float gravityAdherenceRaycastParentAngleRotation = 0; ///< Degrees.
    bool checkDownSpeedActive = true;

    // Driving and the power.

    void changeGravityControlState(bool state);
    bool isGravityPowerActive() const { return gravityPowerActive; }
    void inputEnableOrDisableGravityControl(bool state);
    void inputIncreasOrDecreaseGravitySpeed(bool state);
    void activateGravityPower(Vec3 direction, Vec3 right);
    void deactivateGravityPower();

    // The normal.

    void rotateVehicleToLandSurface(Vec3 normal);
    void pauseDownForce(bool state) { useGravity = !state; }
    void setGravityForcePausedState(bool state) { gravityForcePaused = state; }
    void setCheckDownSpeedActiveState(bool state) { checkDownSpeedActive = state; }
    /// Turns the vehicle and its rig at once to stand on `normal`, each keeping its right.
    void setCustomNormal(Vec3 normal);
    Vec3 getCurrentNormal() const { return currentNormal; }
    bool isUsingRegularGravity() const { return currentNormal == regularGravity; }
    bool changeDriverGravityWhenGetsOffActive() const { return changeDriverGravityWhenGetsOff; }
    /// The rotation that stands `turned` on `normal` and keeps its right; a right along the normal turns the least.
    static Quat standingOn(Ref<Transform> turned, Vec3 normal);
    void getCurrentCameraPivot(Ref<Transform> newPivot) { pivot = newPivot; }

    // Platforms.

    void addParent(Ref<SceneObject> platform);
    void removeParent();
    void setFatherDetectedAsParent();
    void setNullParent();

    void onStart() override;
    void onStep() override;
    void onFrame() override;
    void onContactEnter(const Contact& contact) override;
    void drawGizmos();

private:
    float massFactor() const;
    void checkGround();
    void searchSurface();
    void checkFall();
    void followSurface();
    void findSurfaceToFollow();
    void turnToSurfaceNormal(float rate);
    void checkPlatformBelow();
    void moveInTheAir(Vec3 velocity, float speedMultiplier, float massMultiplier, Vec3 movementDirection);
    void endSearch(const RayHit& surface);
    void dropParent();
    bool insideParent(Ref<SceneObject> candidate) const;
    Sequence rotateToSurface(Vec3 normal, int rotSpeed);
    Sequence rotateToLandSurface(Vec3 normal);
    Sequence turnToNormal(Vec3 normal, float rate);
    Sequence switchOnCenterCollider();

    SequenceHandle rotateVehicleState;
    SequenceHandle centerColliderState;
};

} // namespace game
