// Turning, walking, and feeling the way.

#include "level/enemies/enemy_actions/enemy_actions.h"
#include "level/enemies/enemy_manager.h"
#include "level/units/knock_down.h"
#include "level/units/unit_animator.h"

namespace game {

// EnemyWalkSettings, and where the target is.
CONCERN(EnemyActions,
        FIELDS((attackRangeDistance, "m", 0), (closeRangeDistance, "m", 0), (midRangeDistance, "m", 0),
               (farRangeDistance, "m", 0), (RangeMarging, "m", 0), (Min_Distance_To_MoveBack, "m"),
               (sightDistance, "m", 0), (walkSpeed, "m/s"), (walkBackwardSpeed, "m/s"), (rotationSpeed, "radians/s"),
               (lookaheadDistance, "m", 0), ignoreCliffs, CollisionLayer, zSpreadMultiplier, NoMovementStates),
        STATE(range, currentDirection, targetSpotted, cliffSpotted, wallspotted, distanceToTarget, (distance, "m"),
              (ZSpread, "m"), moveDirection));

// A velocity asked for during a frame waits in fixedVelocity until the physics step. The flag is
// used up here, so a step without a new request leaves the body to the physics.
void EnemyActions::onStep() {
    if (std::exchange(updateVelocity, false)) rb->setVelocity(fixedVelocity);
}

void EnemyActions::onLateFrame() { animator->passOnRootMotion(signOf(currentDirection)); }

// ZSpread comes in as the enemy's place in the list and leaves as a depth in metres, so this may
// run only once per enemy. With three enemies, a multiplier of 2 and a radius of 0.5, the places
// 0, 1 and 2 become -2, 0 and 2. A result beyond the attack range is cut to just inside it.
void EnemyActions::SetZSpread() {
    const float fromMiddle = ZSpread - (EnemyManager::enemyList().size() - 1) * 0.5f;
    ZSpread = zSpreadMultiplier * fromMiddle * 2 * capsule->radius();
    if (ZSpread > attackRangeDistance) ZSpread = attackRangeDistance - 0.1f;
}

// The facing value flips at once, but the body turns by at most rotationSpeed times the frame time
// per call, so it takes several frames to come round. A target at the same x counts as Left.
void EnemyActions::LookAtTarget(Ref<Transform> other) {
    if (!other) return;
    currentDirection = other->position().x >= object->position().x ? DIRECTION::Left : DIRECTION::Right;
    animator->SetDirection(currentDirection);
    const Vec3 wanted = Vec3::forward * signOf(currentDirection);
    object->setRotation(Quat::look(turnToward(object->forward(), wanted, rotationSpeed * Clock::frameTime())));
}

// The margin makes a band in which the enemy stands still. With 3 wanted and a margin of 1 it
// walks in from 3 upwards, stands between 2 and 3, and backs off at 2 or less. With a margin of 0
// there is no such band. A barred way ends in the stop below.
void EnemyActions::WalkTo(float wanted, float margin) {
    LookAtTarget(target);
    enemyState = UNITSTATE::WALK;
    if (distance >= wanted && walkAlong(wayToPlace().withY(0), walkSpeed, 1)) return;
    if (distance < wanted && distance <= wanted - margin && backAway()) return;
    stop();
    animator->SetAnimatorFloat("MovementSpeed", 0);
}

void EnemyActions::Walk_Backward() {
    enemyState = UNITSTATE::WALK;
    backAway();
}

// The place lies ZSpread in front of or behind the target in depth, which keeps a group from
// heading for one spot. For an engaging enemy a negative spread becomes 0, so it comes into line
// with the target.
Vec3 EnemyActions::wayToPlace() const {
    const float depth = enemyTactic == ENEMYTACTIC::ENGAGE ? clamp(ZSpread, 0, attackRangeDistance) : ZSpread;
    return target->position() - (object->position() + Vec3::forward * depth);
}

// Only the x part counts, so the retreat never changes depth. A target 4 m to the positive side
// gives an x of -4, which walkAlong normalizes.
bool EnemyActions::backAway() { return walkAlong(Vec3::left * wayToPlace().x, walkBackwardSpeed, -1); }

/// False when the way is barred.
bool EnemyActions::walkAlong(Vec3 direction, float speed, float animationSign) {
    // Must be set before the tests, since seesWall and seesPit probe along it. They run in turn:
    // without ground under the enemy, neither wallspotted nor cliffSpotted is refreshed.
    moveDirection = direction;
    if (!IsGrounded() || seesWall() || seesPit()) return false;
    Move(direction.normalized(), speed);
    // Move only files a request, so this reads the speed the body already has. At 2 m/s the
    // animator gets 4 going forward and -4 going back.
    animator->SetAnimatorFloat("MovementSpeed", animationSign * rb->velocity().squaredLength());
    return true;
}

// The falling speed is kept in the vertical part, or walking would hold the enemy up in the air.
void EnemyActions::Move(Vec3 direction, float speed) {
    requestVelocity(NoMovementStates.contains(enemyState) ? Vec3::zero : (direction * speed).withY(fallingSpeed(rb)));
}

void EnemyActions::requestVelocity(Vec3 velocity) {
    fixedVelocity = velocity;
    updateVelocity = true;
}

bool EnemyActions::IsGrounded() {
    // A hair slimmer than the body, or an enemy thrown against a wall would be launched up it again and again.
    constexpr float skin = 0.02f;
    const Bounds bounds = capsule->bounds();
    // The skin cancels out at the bottom: the probe ends at the radius less 0.1 below the
    // collider. With a radius of 0.3 that is 0.2 m.
    const Vec3 low = bounds.center() + Vec3::down * (bounds.extents().y - 0.1f + skin);
    return isGrounded = Physics::checkCapsule(bounds.center(), low, capsule->radius() - skin, CollisionLayer);
}

bool EnemyActions::seesWall() {
    const Vec3 ahead = object->position() + capsule->center() + moveDirection.normalized() * lookaheadDistance;
    return wallspotted = Physics::checkSphere(ahead, capsule->radius(), CollisionLayer);
}

// The ray starts 0.3 above the enemy's position and is 1 long, so a drop of up to 0.7 still counts
// as ground. Only x is looked along; a walk purely in depth probes right below the enemy.
bool EnemyActions::seesPit() {
    if (ignoreCliffs) return false;
    const float ahead = (capsule->radius() + lookaheadDistance) * moveDirection.normalized().x;
    return cliffSpotted = !Physics::castRay(object->position() + Vec3{ahead, 0.3f, 0}, Vec3::down, 1, CollisionLayer);
}

} // namespace game
