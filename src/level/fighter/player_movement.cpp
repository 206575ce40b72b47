/*
 * Turns stick and button events into the fighter's velocity, state, animation and facing. The
 * event handlers store the stick, the facing and a jump request, or set RUN; onStep then reads
 * these and does one thing per step: turn while defending, take off, land, or move on the ground
 * or in the air. Both sides ask canMove first, so in a state outside MovementStates the stored
 * input and the last velocity stay as they are. jumpInProgress links jump to land, and landTime
 * links land to the return to IDLE.
 */
#include "level/fighter/player_movement.h"

#include "common/references.h"
#include "level/audio/global_audio_player.h"
#include "level/fighter/player_combat/player_combat.h"
#include "level/input/ui_joystick.h"
#include "level/units/knock_down.h"
#include "level/units/unit_animator.h"

namespace game {

COMPONENT(PlayerMovement,
          FIELDS(animator, rb, playerState, capsule, (walkSpeed, "m/s"), (runSpeed, "m/s"), (ZSpeed, "m/s"),
                 (JumpForce, "m/s"), AllowDepthJumping, AirAcceleration, (AirMaxSpeed, "m/s"), jumpDownwardsForce,
                 (rotationSpeed, "radians/s"), (jumpRotationSpeed, "radians/s"), (lookAheadDistance, "m", 0),
                 (landRecoveryTime, "s", 0), CollisionLayer, jumpUpVoice, jumpLandVoice, MovementStates),
          STATE(currentDirection, inputDirection, (landTime, "s"), jumpInProgress, JumpNextFixedUpdate, isDead),
          METHODS(SetDirection, TurnToCurrentDirection, updateDirection, CancelJump, Death));

using enum UNITSTATE;

namespace {

/// How far from z = 0 the fighter may step.
constexpr float depthBand = 2;
/// The ground test reaches this far below the feet, and the wall test stays this far above them.
constexpr float clearance = 0.1f;

} // namespace

void PlayerMovement::onEnable() {
    InputManager::onInputEvent().subscribe(this, &PlayerMovement::OnInputEvent);
    InputManager::onDirectionInputEvent().subscribe(this, &PlayerMovement::OnDirectionInputEvent);
}

void PlayerMovement::onDisable() {
    InputManager::onInputEvent().unsubscribe(this);
    InputManager::onDirectionInputEvent().unsubscribe(this);
    // Nothing else brakes the body, which would glide on through the win pose.
    if (rb && object->isActive()) rb->setVelocity(Vec3::up * rb->velocity().y);
}

// A missing part is only logged. Without playerState canMove fails and nothing moves; animator, rb
// and capsule are used later without a test, so they must exist.
void PlayerMovement::onStart() {
    if (!animator) animator = object->getInChildren<UnitAnimator>();
    fillFrom(object, rb, playerState, capsule);
    if (!animator) logWarning("No animator found inside " + object->name());
    if (!rb) logWarning("No Rigidbody component found on " + object->name());
    if (!playerState) logWarning("No UnitState component found on " + object->name());
    if (!capsule) logWarning("No Capsule Collider found on " + object->name());
}

void PlayerMovement::OnDirectionInputEvent(Vec2 direction, bool doubleTap) {
    if (!canMove()) return;
    if (inputDirection.x != 0) SetDirection(directionOfStick(inputDirection.x));
    inputDirection = direction;
    // walk sets no state, so a RUN begun here lasts until something else changes it, such as
    // moveOnGround when the stick is at zero.
    if (doubleTap && direction.x != 0 && IsGrounded()) playerState->SetState(RUN);
}

void PlayerMovement::OnInputEvent(const std::string& action, BUTTONSTATE button) {
    if (!canMove()) return;
    // Only notes the jump; onStep makes it. A press during DEFEND stays noted, because onStep
    // returns before it looks at the request, and the jump then follows once the defence is over.
    if (action == "Jump" && button == BUTTONSTATE::PRESS && IsGrounded()) JumpNextFixedUpdate = !isIn(JUMPING);
    if (action == "Run") playerState->SetState(RUN);
}

void PlayerMovement::onStep() {
    if (!canMove()) return;
    if (isIn(DEFEND)) return TurnToCurrentDirection();
    if (JumpNextFixedUpdate) return jump();
    const bool grounded = IsGrounded();
    // Any grounded step during a jump counts as the landing, even the one after take-off. The
    // ground test reaches 0.1 m below the feet, which 8 m/s covers in 0.0125 s, so a much lower
    // JumpForce or a shorter step could end the jump at once.
    if (jumpInProgress && grounded) return land();
    if (isIn(LAND) && Clock::now() - landTime > landRecoveryTime) playerState->SetState(IDLE);

    animator->SetAnimatorBool("isGrounded", grounded);
    grounded ? moveOnGround() : moveInAir();
    TurnToCurrentDirection();
}

void PlayerMovement::moveOnGround() {
    animator->SetAnimatorBool("Falling", false);
    // Returning here leaves the velocity alone. After land that velocity is zero, so the fighter
    // stands still until onStep takes it out of LAND.
    if (isIn(LAND) || object->get<PlayerCombat>()->stick()->Stop_JoyStick_During_Grab) return;
    // A wall ahead is treated like a released stick, so it ends a RUN too.
    if (inputDirection == Vec2::zero || WallInFront()) {
        rb->setVelocity(Vec3::up * fallingSpeed(rb));
        animator->SetAnimatorFloat("MovementSpeed", 0);
        playerState->SetState(IDLE);
    } else {
        walk();
    }
    animator->SetAnimatorBool("Run", isIn(RUN));
}

// Input signs are reversed: a stick at x = 1 walks at -3 m/s along x. While z is between -2 and 2
// both axes move the fighter; from there outward the depth part is held at 0, so it can get no
// further out.
void PlayerMovement::walk() {
    const float along = -inputDirection.x * (isIn(RUN) ? runSpeed : walkSpeed);
    const float across = -inputDirection.y * ZSpeed;
    const float z = object->position().z;
    const bool inBand = std::abs(z) < depthBand;
    if (!inBand && (inputDirection.x == 0 || z == depthBand)) return;

    rb->setVelocity({along, fallingSpeed(rb), inBand ? across : 0});
    animator->SetAnimatorFloat("MovementSpeed", rb->velocity().length());
    // With z = 2.3 and input (1, 1), across is -1.5 and the product is negative, so the fighter
    // goes straight back in at 1.5 m/s with no x part. With input (1, -1) the product is positive
    // and it keeps moving along x.
    const bool stepsBackIn = !inBand && across * z < 0;
    if (stepsBackIn) rb->setVelocity({0, fallingSpeed(rb), across});
}

void PlayerMovement::moveInAir() {
    const Vec3 velocity = rb->velocity();
    if (velocity.y < 0.1f && !isIn(KNOCKDOWN)) animator->SetAnimatorBool("Falling", true);
    if (WallInFront()) return;
    // Rounding turns a slight push such as 0.4 into 0, which keeps the present x speed. At full
    // stick the gain is 3 * 3 = 9 m/s each second, so the limit of 3 m/s is reached from rest in a
    // third of a second.
    const int side = clampInt(roundToInt(-inputDirection.x), -1, 1);
    const float gain = AirMaxSpeed * side * Clock::stepTime() * AirAcceleration;
    // The extra pull starts once the rise is over and is taken off per step, not per second, so a
    // shorter step makes the fall steeper.
    rb->setVelocity({clamp(velocity.x + gain, -AirMaxSpeed, AirMaxSpeed),
                     velocity.y > 0 ? velocity.y : velocity.y - jumpDownwardsForce,
                     AllowDepthJumping ? -inputDirection.y * ZSpeed : 0});
}

void PlayerMovement::jump() {
    playerState->SetState(JUMPING);
    JumpNextFixedUpdate = false;
    jumpInProgress = true;
    // Replaces the whole velocity, so the speed of a run-up is lost and moveInAir builds x up
    // again from zero.
    rb->setVelocity(Vec3::up * JumpForce);
    animator->SetAnimatorBool("JumpInProgress", true);
    animator->SetAnimatorBool("Run", false);
    animator->SetAnimatorTrigger("JumpUp");
    animator->ShowDustEffectJump();
    GlobalAudioPlayer::PlaySFXAtPosition(jumpUpVoice, object->position());
}

// Reached only while jumpInProgress is set. After CancelJump the fighter touches down without the
// LAND pause, and the jump flags are not cleared here.
void PlayerMovement::land() {
    jumpInProgress = false;
    playerState->SetState(LAND);
    rb->setVelocity(Vec3::zero);
    landTime = Clock::now();
    animator->SetAnimatorFloat("MovementSpeed", 0);
    for (const char* flag : {"JumpInProgress", "JumpKickActive", "Falling"})
        animator->SetAnimatorBool(flag, false);
    animator->ShowDustEffectLand();
    GlobalAudioPlayer::PlaySFX("FootStep");
    GlobalAudioPlayer::PlaySFXAtPosition(jumpLandVoice, object->position());
}

void PlayerMovement::SetDirection(DIRECTION direction) {
    currentDirection = direction;
    animator->SetDirection(direction);
}

void PlayerMovement::TurnToCurrentDirection() {
    if (currentDirection != DIRECTION::Left && currentDirection != DIRECTION::Right) return;
    // At 15 radians a second a half turn takes about 0.21 s, and half of that during a jump.
    const float turn = (jumpInProgress ? jumpRotationSpeed : rotationSpeed) * Clock::stepTime();
    object->setRotation(Quat::look(turnToward(object->forward(), Vec3::back * signOf(currentDirection), turn)));
}

bool PlayerMovement::IsGrounded() const {
    const Vec3 feet = object->position();
    const float radius = capsule->radius();
    // The lower sphere's centre is radius - 0.1 above the feet, so its bottom lies 0.1 m below
    // them.
    return Physics::checkCapsule(feet + capsule->center(), feet + Vec3::up * (radius - clearance), radius,
                                 CollisionLayer);
}

bool PlayerMovement::WallInFront() const {
    constexpr float skin = 0.04f; // Or a wall that the fighter leans on would stop it from walking along.
    // The skin added here is taken off the radius below, so at full stick the sphere ends exactly
    // lookAheadDistance beyond the capsule's side. With no input it lies inside the body.
    const Vec3 ahead = Vec3{-inputDirection.x, 0, -inputDirection.y} * (lookAheadDistance + skin);
    const float radius = capsule->radius();
    const Vec3 centre = object->position() + Vec3::up * (radius + clearance) + ahead;
    return Physics::checkSphere(centre, radius - skin, CollisionLayer);
}

// isDead makes canMove fail, so no later step or input event of this class overwrites the zero
// velocity.
void PlayerMovement::Death() {
    isDead = true;
    rb->setVelocity(Vec3::zero);
}

} // namespace game
