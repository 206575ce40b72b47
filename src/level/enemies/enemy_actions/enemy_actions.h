#pragma once

#include "game.h"
#include "level/enemies/enemy_actions/enemy_settings.h"
#include "level/enemies/enemy_tactic.h"
#include "level/units/damage_object.h"
#include "level/units/unit_state.h"
#include "platform/physics/physics.h"

namespace game {

class EnemyAI;
class IngameGui;
class UnitAnimator;

enum class RANGE { ATTACKRANGE, CLOSERANGE, MIDRANGE, FARRANGE, MOVEBACK };

/// What an enemy can do, and how it takes a blow; `EnemyAI` decides when. Times are in seconds, distances in metres,
/// and forces are speeds.
class EnemyActions : public Component,
                     public IDamagable<DamageObject>,
                     public EnemyAttackSettings,
                     public EnemyHitSettings,
                     public EnemyWalkSettings {
public:
    using Attack = Shared<DamageObject>;
    using UnitEventHandler = Signal<Ref<SceneObject>>;

    Ref<SceneObject> target; ///< The fighter, unless it is set.
    Ref<UnitAnimator> animator;
    Ref<RigidBody> rb;
    Ref<CapsuleCollider> capsule;

    bool pickARandomName = false;
    std::string enemyNamesList; ///< A text file in the content folder, with a name on each line.
    std::string enemyName;
    bool randomizeValues = true;

    // State.
    UNITSTATE enemyState = UNITSTATE::IDLE;
    ENEMYTACTIC enemyTactic = ENEMYTACTIC::ENGAGE;
    RANGE range = RANGE::FARRANGE;
    DIRECTION currentDirection = DIRECTION::Left;
    bool targetSpotted = false;
    bool cliffSpotted = false;
    bool wallspotted = false;
    bool isGrounded = false;
    bool isDead = false;
    Vec3 distanceToTarget;
    float distance = 0;
    float ZSpread = 0; ///< Its depth behind the target.
    Vec3 moveDirection;
    Vec3 fixedVelocity;
    bool updateVelocity = false;
    Attack lastAttack;
    int AttackCounter = 0;
    float lastAttackTime = 0;    ///< A hit taken counts too.
    bool Hard_Knockdown = false; ///< `lastAttack` floors only for this once.
    LayerMask HitLayerMask;
    int hitKnockDownCount = 0;
    float LastHitTime = 0;
    bool once = false; ///< The fighter's flurry has taken hold...
    int count = 0;     ///< ...and has struck so often.
    bool Allowed_Grab = true;
    bool Picked_Item = false;
    Ref<IngameGui> ingameguiScript;
    Ref<SceneObject> Joystick;

    /// Raised once for each enemy that dies.
    static UnitEventHandler& OnUnitDestroy();

    // enemy_actions.cpp

    void OnStart();
    void SetRandomValues();
    void ATTACK();
    void CheckForHit();
    void Ready();
    void DestroyUnit() { OnUnitDestroy()(object); }

    // walking.cpp

    void TurnToDir(DIRECTION direction) { object->setRotation(Quat::look(Vec3::forward * signOf(direction))); }
    /// One frame of turning.
    void LookAtTarget(Ref<Transform> other);
    /// One frame of walking, until the target is between `wanted - margin` and `wanted` away.
    void WalkTo(float wanted, float margin);
    void Walk_Backward();
    /// For the next step.
    void Move(Vec3 direction, float speed);
    bool IsGrounded();
    void SetZSpread();

    void onStep() override;
    void onLateFrame() override;

    // taking_hits.cpp

    void Hit(Attack attack) override;
    /// Falling, lying or getting up.
    bool isDown() const;
    void poseForMagicKick(DIRECTION direction);
    /// Comes to life again after a grab.
    void breakFree();

protected:
    void stop() { Move(Vec3::zero, 0); }
    void noteAttack(Attack attack);
    /// Ends its reaction to a blow, and its pending calls.
    void interrupt();
    void takeGroundHit();

private:
    Ref<EnemyAI> brain() const;
    std::string randomName() const;

    void requestVelocity(Vec3 velocity);
    Vec3 wayToPlace() const;
    bool walkAlong(Vec3 direction, float speed, float animationSign);
    bool backAway();
    bool seesWall();
    bool seesPit();

    void beGrabbed();
    bool blocks(Attack attack) const;
    void block();
    bool countHit(Attack attack);
    void showImpact(Attack attack);
    void stagger(Attack attack);
    void goDown(Attack attack);
    Sequence knockDownSequence(Ref<SceneObject> attacker);
    Sequence slideOut();
    Sequence groundHitSequence();

    SequenceHandle reaction;
};

} // namespace game
