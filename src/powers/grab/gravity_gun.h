#pragma once

#include "game.h"
#include "platform/physics/ray_hit.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/material.h"

namespace platform {
class Slider;
} // namespace platform

namespace game {

class artificialObjectGravity;
class otherPowers;
class playerCamera;
class playerController;
class simpleAnimationSystem;
class vehicleGravityControl;

/// A weapon that grabs objects at a distance and holds them floating ahead of the camera, to be thrown or given a
/// gravity of their own. It sits on the weapon's object; the weapon's event lists call its operations.
class gravityGun : public Component {
public:
    enum class grabMode { powers = 0, realistic = 1 };

    // The hold.

    float holdDistance = 3;    ///< Metres ahead of the hold transform.
    float maxDistanceHeld = 4; ///< Metres; the hold is lost 2 m beyond it.
    float maxDistanceGrab = 10; ///< Metres of the grab ray.
    float holdSpeed = 10;       ///< The velocity is the gap to the hold point times this, per second.
    float alphaTransparency = 0.5f;
    float rotationSpeed = 0; ///< Per second, of the turn toward the camera's rotation.
    grabMode currentGrabMode = grabMode::powers;
    bool grabInFixedPosition = false;
    bool rotateToCameraInFixedPosition = false;
    bool rotateToCameraInFreePosition = false;
    float closestHoldDistanceInFixedPosition = 0; ///< Unread: the gun has no zoom.
    std::string grabbedObjectTag;
    std::string grabbedObjectLayer;
    Ref<Transform> grabZoneTransform; ///< Unread.
    bool grabbedObjectCanBeBroken = false;
    Shader pickableShader = Shader::none;
    bool enableTransparency = true;
    LayerMask layer; ///< Of the grab ray.
    List<std::string> ableToGrabTags;

    // Throwing.

    float minTimeToIncreaseThrowForce = 300;
    float increaseThrowForceSpeed = 1500; ///< Charge a second.
    float extraThorwForce = 10;
    float maxThrowForce = 3500;
    Ref<platform::Slider> powerSlider; ///< Its value only.
    ForceMode powerForceMode = ForceMode::force;
    bool useThrowObjectsLayer = true;
    LayerMask throwObjectsLayerToCheck;
    float throwPower = 0; ///< Of the realistic throw, for each kilogram.
    ForceMode realisticForceMode = ForceMode::force;
    bool useForceWhenObjectDropped = false;
    bool useForceWhenObjectDroppedOnFirstPerson = false;
    bool useForceWhenObjectDroppedOnThirdPerson = false;
    float forceWhenObjectDroppedOnFirstPerson = 0;
    float forceWhenObjectDroppedOnThirdPerson = 0;
    LayerMask gravityObjectsLayer;
    std::string layerForCustomGravityObject;
    bool changeGravityObjectsEnabled = true;
    bool launchedObjectsCanMakeNoise = false;
    float minObjectSpeedToActivateNoise = 0;

    // The carrier and the gun.

    Ref<playerController> playerControllerManager;
    Ref<otherPowers> powersManager;
    Ref<playerCamera> playerCameraManager;
    Ref<Transform> mainCameraTransform;
    EventList secondaryFunctionEventPressDown;
    EventList secondaryFunctionEventPress;
    EventList secondaryFunctionEventPressUp;
    Ref<simpleAnimationSystem> animationSystem; ///< The aim animation: forward on a find, backward on a loss.
    Ref<Transform> rotor;
    float rotorRotationSpeed = 20; ///< Degrees a second while something is held.
    bool useEventOnObjectFound = false;
    EventList eventOnObjectFound;
    EventList eventOnObjectLost;
    bool useEventOnObjectGrabbedDropped = false;
    EventList eventOnObjectGrabbed; ///< A release while the object is still pulled.
    EventList eventOnObjectDropped; ///< A release that threw or dropped the object.
    bool canUseWeapon = true;

    // State.

    bool grabbed = false; ///< The hold is established.
    Ref<SceneObject> objectHeld;
    bool objectFocus = false;
    Ref<SceneObject> currentObjectToGrabFound;
    Ref<RigidBody> objectHeldRigidbody;
    float holdTimer = 0; ///< The charge.
    float timer = 0;     ///< Seconds since the grab, until the hold is established.
    RayHit hit;
    bool grabbedObjectTagLayerStored = false;
    std::string originalGrabbedObjectTag;
    int originalGrabbedObjectLayer = 0;
    float orignalHoldDistance = 0;
    Ref<Transform> fixedGrabedTransform;
    FrozenAxes objectHeldRigidbodyConstraints = FrozenAxes::none;
    Ref<Transform> objectHeldFollowTransform; ///< Unread.
    Vec3 nextObjectHeldPosition;
    Vec3 currentObjectHeldPosition;
    float currentMaxDistanceHeld = 0;
    bool weaponActive = false;
    Ref<SceneObject> currentObjectToThrow;
    Ref<Transform> currentHoldTransform;
    Ref<artificialObjectGravity> currentArtificialObjectGravity;
    Ref<vehicleGravityControl> currentVehicleGravityControl;
    Vec2 axisValues; ///< Unwritten.
    float currentDistanceToGrabbedObject = 0;
    bool currentObjectWasInsideGravityRoom = false;
    bool holdingCharacter = false; ///< A living character is held, by its hips.
    Ref<SceneObject> characterGrabbed;
    Vec3 throwObjectDirection;
    SequenceHandle setFixedGrabbedTransformRoutine;

    void onStart() override;
    void onFrame() override;

    // The weapon's events.

    void setWeaponActiveState(bool state);
    void setCanUseWeaponState(bool state);
    void inputGrabObject();
    void inputHoldToLaunchObject();
    void inputReleaseToLaunchObject();
    void inputResetFixedGrabedTransformPosition();
    void activateSecondaryFunctionPressDown() { secondaryFunctionEventPressDown(); }
    void activateSecondaryFunctionPress() { secondaryFunctionEventPress(); }
    void activateSecondaryFunctionPressUp() { secondaryFunctionEventPressUp(); }
    void setNewGravityToGrabbedObject();
    void throwRealisticGrabbedObject();
    void rotateRotor(float newSpeed);

    // Grabbing, throwing and dropping.

    void grabObject();
    void grabCurrenObject(Ref<SceneObject> objectToGrab);
    bool checkTypeObject(Ref<SceneObject> objectToCheck) const;
    void addForceToLaunchObject();
    void launchObject();
    void checkJointsInObject(Ref<SceneObject> objectToThrow, float force);
    void addForceToThrownRigidbody(Ref<SceneObject> objectToThrow, float force);
    void checkIfEnableNoiseOnCollision(Ref<SceneObject> objectToCheck, float launchSpeed);
    void dropObject();
    void checkIfDropObject(Ref<SceneObject> objectToCheck);
    bool isCarryingObject() const { return grabbed; }
    Ref<SceneObject> getGrabbedObject() const { return objectHeld; }
    bool isGrabbedObject() const { return bool(objectHeld); }
    bool isCurrentObjectToGrabFound(Ref<SceneObject> other) const { return other && other == currentObjectToGrabFound; }
    void resetFixedGrabedTransformPosition();
    void stopResetFixedGrabedTransformPositionRoutine() { setFixedGrabbedTransformRoutine.stop(); }
    void checkObjectFoundOrLostState();

private:
    Vec3 cameraForward() const;
    void castGrabRay();
    void updateHold();
    bool resolveObjectHeld(Ref<SceneObject> objectToGrab);
    void holdFallenCharacter(Ref<SceneObject> character);
    void setFocus(bool state);
    void restoreHeldObject();
};

} // namespace game
