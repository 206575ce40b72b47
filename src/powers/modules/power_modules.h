#pragma once

// Powers that a power's event list carries out: a push of everything ahead, a swap of places with what the camera
// aims at, and the use of an aimed device from afar. Each does nothing while its `powerEnabled` is off.

#include "game.h"
#include "platform/physics/rigid_body.h"

namespace game {

class gravitySystem;
class otherPowers;
class playerInputManager;
class usingDevicesSystem;

/// Pushes every body in a sphere ahead of the player, and tells each object hit that it was pushed.
class pushObjectsPower : public Component {
public:
    bool powerEnabled = true;
    bool pushObjectsFromCenterPosition = false; ///< Away from `centerPosition` rather than along the camera.
    Ref<Transform> centerPosition;              ///< This object, when the scene leaves it out.
    Ref<otherPowers> powersManager;             ///< Shows the shot particles.
    Ref<Transform> pushObjectsCenter;           ///< The sphere's centre.
    Ref<Transform> mainCameraTransform;
    LayerMask layer;
    std::string messageNameToSend = "pushCharacter"; ///< With the push's direction.
    List<std::string> ignoreTagList;
    float forceToApply = 4000; ///< For each kilogram pushed.
    ForceMode forceMode = ForceMode::force;
    bool canApplyForceToVehicles = true;
    float applyForceToVehiclesMultiplier = 0.2f;
    bool useCustomPushCenterDistance = false;
    float pushCenterDistance = 0; ///< Metres; otherwise from here to `pushObjectsCenter`.
    Ref<SceneObject> playerSceneObject; ///< Never pushed.

    void activatePower();
    void setPowerEnabledState(bool state) { powerEnabled = state; }

    void onStart() override;

private:
    LISTS_PRIVATE(pushObjectsPower);

    void push(Ref<SceneObject> found, Ref<RigidBody> body, List<Ref<RigidBody>>& vehiclesPushed);
};

/// Trades places with the character, vehicle or body that the camera aims at.
class changeObjectsPositionPower : public Component {
public:
    bool powerEnabled = true;
    Ref<otherPowers> powersManager;
    Ref<Transform> mainCameraTransform;
    LayerMask layer;       ///< What the aim finds.
    LayerMask groundLayer; ///< What each lands on.
    Ref<Transform> playerTransform;
    Ref<Transform> playerCameraTransform;
    Ref<gravitySystem> gravityManager;

    void activatePower();

private:
    LISTS_PRIVATE(changeObjectsPositionPower);

    Vec3 groundBelow(Vec3 from, Vec3 otherwise) const;
};

/// Uses the device that the camera aims at as if the player stood at it.
class useDevicesAtDistancePower : public Component {
public:
    bool powerEnabled = false;
    LayerMask layer;
    Ref<usingDevicesSystem> usingDevicesManager;
    Ref<Transform> mainCameraTransform;
    Ref<playerInputManager> playerInput; ///< Not read.
    Ref<Collider> playerCollider;        ///< Handed to the device's trigger.
    List<std::string> tagToCheck;        ///< Of usable targets.
    Ref<SceneObject> player;             ///< Not read.
    Ref<SceneObject> currentDeviceToUse;

    void activatePower();

private:
    LISTS_PRIVATE(useDevicesAtDistancePower);

    void useCurrentDevice();
};

} // namespace game
