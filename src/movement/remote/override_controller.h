#pragma once

#include "game.h"

namespace platform {
class RigidBody;
}

namespace game {

class overrideInputManager;

/// Rolls a body about, relative to its camera. It can carry a prop, whose colliders then are its own.
class overrideController : public Component {
public:
    float moveSpeedMultiplier = 0; ///< Metres a second gained in each step on the ground.
    float airControlAmount = 0;    ///< Newtons.
    float brakeForce = 5;

    // Jump and impulse are forces for each kilogram that act for one step.
    bool canJump = false;
    float jumpPower = 0;
    float timeToJumpOnCollidingExit = 0.4f;
    bool canImpulse = false;
    float impulseForce = 0;
    float impulseCoolDown = 0.5f;

    bool damageObjectsEnabled = false;
    float collisionForceLimit = 0;     ///< The speed above which a collision does damage.
    float damageObjectsMultiplier = 0; ///< Damage for each metre a second.

    LayerMask layerMask;
    Ref<Transform> raycastPosition; ///< The ground ray points down from it, so it must not roll.
    float raycastDistance = 0;

    Ref<overrideInputManager> overrideInput;
    Ref<Transform> overrideCameraTransform;       ///< The frame of movement and jumps.
    Ref<Transform> overrideCameraParentTransform; ///< An impulse without input goes along it.
    Ref<Transform> controllerMeshParent;

    Ref<SceneObject> controllerMesh;
    bool controllerEnabled = false;
    bool onGround = false;
    bool braking = false;
    float currentSpeed = 0;
    Vec3 moveInput;

    /// In both directions it stops the body, which is kinematic while off.
    void changeControllerState(bool state);
    void setControllerMesh(Ref<SceneObject> newControllerMesh);
    Ref<SceneObject> getControllerMesh() const { return controllerMesh; }
    void removeControllerMesh();

    void inputJump();
    void inputSetBrakeState(bool state);
    void inputImpulse();

    void onCreate() override;
    void onFrame() override;
    void onStep() override;
    void onContactEnter(const Contact& contact) override;

private:
    /// The length of the move input under which an impulse goes along the camera parent's forward.
    static constexpr float minimumImpulseInput = 0.1f;

    void push(Vec3 forcePerKilogram);

    Ref<RigidBody> body;
    bool externalForceActivated = false;
    Vec3 externalForceValue;
    float lastTimeImpulse = 0;
    float lastTimeOnGround = 0;
};

} // namespace game
