#pragma once

#include "game.h"

namespace platform {
class ClipPlayer;
class Collider;
class RigidBody;
} // namespace platform

namespace game {

class grabbedObjectState;
class parentAssignedSystem;
class playerController;
class vehicleHUDManager;

/// A pad that launches what lands on it, through its own motor: straight along the pad's up, on an arc that lands on
/// a target, or, in key mode, only by raising a player's or vehicle's jump power while it stands there.
class jumpPlatform : public Component {
public:
    // Settings.

    bool platformEnabled = true;
    float jumpForce = 0; ///< A straight push's strength; on an arc a factor (1 lands on the target).
    std::string platformAnimation; ///< Looped on the pad's own clip player.
    bool useWithPlayer = false;    ///< Tagged "Player".
    bool useWithNPC = false;       ///< Tagged "friend" or "enemy".
    bool useWithVehicles = false;  ///< Tagged "vehicle".
    bool useWithAnyRigidbody = false;
    bool useKeyToJumpWithPlayer = false;
    bool useKeyToJumpWithVehicles = false;
    bool useParableLaunch = false;
    Ref<Transform> targetPosition; ///< The arc's landing point.

    // State. Each object is launched once a stay.

    Ref<SceneObject> objectToImpulse; ///< The last launched.
    List<Ref<SceneObject>> objectToImpulseList;

    void setPlatformEnabledState(bool state) { platformEnabled = state; }
    /// The velocity whose arc, under the scene's gravity alone, passes through `target`: a twentieth of a second
    /// of flight for each metre between them. Zero when they coincide.
    Vec3 getParableSpeed(Vec3 origin, Vec3 target) const;

    void onStart() override;
    void onFrame() override;
    void onTriggerEnter(Ref<Collider> other) override;
    void onTriggerExit(Ref<Collider> other) override;

private:
    LISTS_PRIVATE(jumpPlatform);

    bool servesCharacter(const SceneObject& candidate) const;
    void launchCharacter(Ref<SceneObject> character);
    Ref<SceneObject> bodyToLaunch(Ref<Collider> other);
    void launchVehicle(Ref<SceneObject> vehicle);
    void launchBody(Ref<SceneObject> body);
    Vec3 arcVelocityTo(Vec3 origin) const;
    void endStay();

    Ref<playerController> playerControllerManager;
    Ref<vehicleHUDManager> currentVehicleHUDManager;
    Ref<RigidBody> currentRigidbody;
    Ref<grabbedObjectState> currentGrabbedObject;
    Ref<parentAssignedSystem> currentParentAssignedSystem;
    Ref<ClipPlayer> mainAnimation;
};

} // namespace game
