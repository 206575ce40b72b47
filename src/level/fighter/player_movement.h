#pragma once

#include "game.h"
#include "level/input/input_manager.h"
#include "level/units/unit_state.h"
#include "platform/physics/physics.h"

namespace game {

class UnitAnimator;

/// Walks, runs and jumps the fighter along x, and steps it in depth within a band. It walks in the state IDLE.
class PlayerMovement : public Component {
public:
    // Found when not set.
    Ref<UnitAnimator> animator;
    Ref<RigidBody> rb;
    Ref<UnitState> playerState;
    Ref<CapsuleCollider> capsule;

    // Speeds are in metres a second.
    float walkSpeed = 3;            ///< On the ground, in any state but RUN.
    float runSpeed = 6;             ///< In RUN.
    float ZSpeed = 1.5f;            ///< Of depth, for each unit of vertical input.
    float JumpForce = 8;            ///< Upward, of a jump.
    bool AllowDepthJumping = false; ///< Depth input also steers in the air.
    float AirAcceleration = 3;      ///< In multiples of `AirMaxSpeed` a second.
    float AirMaxSpeed = 3;
    float jumpDownwardsForce = 0.3f; ///< Added to the fall in each step.
    float rotationSpeed = 15;        ///< Radians a second.
    float jumpRotationSpeed = 30;    ///< Radians a second, during a jump.
    float lookAheadDistance = 0.2f;  ///< Metres ahead of the wall test.
    float landRecoveryTime = 0.1f;   ///< Seconds in LAND before IDLE.
    LayerMask CollisionLayer;        ///< Ground and walls.
    std::string jumpUpVoice;         ///< Sound names, at a jump and at a landing.
    std::string jumpLandVoice;
    List<UNITSTATE> MovementStates{UNITSTATE::IDLE,     UNITSTATE::WALK, UNITSTATE::RUN,   UNITSTATE::JUMPING,
                                   UNITSTATE::JUMPKICK, UNITSTATE::LAND, UNITSTATE::DEFEND};

    // State.
    DIRECTION currentDirection = DIRECTION::Right;
    Vec2 inputDirection;
    float landTime = 0; ///< When it last landed, in seconds.
    bool jumpInProgress = false;
    bool JumpNextFixedUpdate = false;
    bool isDead = false;

    void OnDirectionInputEvent(Vec2 direction, bool doubleTap);
    void OnInputEvent(const std::string& action, BUTTONSTATE button);

    void SetDirection(DIRECTION direction);
    DIRECTION getCurrentDirection() const { return currentDirection; }
    /// One step of turning toward the facing.
    void TurnToCurrentDirection();
    void updateDirection() { TurnToCurrentDirection(); }
    void CancelJump() { jumpInProgress = false; }
    bool IsGrounded() const;
    bool WallInFront() const;
    void Death();

    void onEnable() override;
    void onDisable() override;
    void onStart() override;
    void onStep() override;

private:
    bool isIn(UNITSTATE state) const { return playerState->currentState == state; }
    bool canMove() const { return !isDead && playerState && MovementStates.contains(playerState->currentState); }
    void moveOnGround();
    void walk();
    void moveInAir();
    void jump();
    void land();
};

} // namespace game
