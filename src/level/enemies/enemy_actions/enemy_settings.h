#pragma once

// An enemy's settings, a record for each concern. `EnemyActions` derives from them all, so callers keep the flat names
// that templates spell, and each record is listed in the .cpp of its concern.

#include "game.h"
#include "level/units/damage_object.h"
#include "level/units/unit_state.h"

namespace game {

/// Its attacks. enemy_actions.cpp.
struct EnemyAttackSettings {
    List<Shared<DamageObject>> AttackList;
    bool PickRandomAttack = false; ///< Otherwise they come in turn.
    float attackInterval = 1.2f;   ///< Seconds, at least, between attacks.
    float hitZRange = 2;           ///< Metres: the depth within which it attacks and hits.
    bool AttackPlayerAirborne = false;
    bool canHitEnemies = false; ///< These two widen what its attacks hit.
    bool canHitDestroyableObjects = false;
    float Min_Distance_For_KnockDown = 0; ///< Metres along x: from nearer than this, any attack floors the target.
};

/// How it takes a blow. taking_hits.cpp.
struct EnemyHitSettings {
    float defendChance = 0; ///< Percent: the chance to block a hit.
    bool canDefendDuringAttack = false;
    float hitRecoveryTime = 0.4f;    ///< Seconds of the stagger.
    int KnockDownHits = 6;           ///< So many hits in a series floor it...
    float hitKnockDownResetTime = 2; ///< ...and a pause of so many seconds ends a series.
    float KnockdownUpForce = 5;      ///< Metres a second of the knock-down's launch, upward and backward.
    float KnockbackForce = 4;
    float KnockdownTimeout = 0; ///< Seconds spent lying on the ground.
    float standUpTime = 1.1f;   ///< Seconds of getting up.
    List<UNITSTATE> HitableStates{UNITSTATE::ATTACK,  UNITSTATE::DEFEND, UNITSTATE::HIT,
                                  UNITSTATE::IDLE,    UNITSTATE::KICK,   UNITSTATE::PUNCH,
                                  UNITSTATE::STANDUP, UNITSTATE::WALK,   UNITSTATE::KNOCKDOWNGROUNDED};
    /// In which a hit can be blocked; the start adds ATTACK with `canDefendDuringAttack`.
    List<UNITSTATE> defendableStates{UNITSTATE::IDLE, UNITSTATE::WALK, UNITSTATE::DEFEND};
};

/// Walking to its place, in metres and metres a second. walking.cpp.
struct EnemyWalkSettings {
    float attackRangeDistance = 1.4f; ///< Along x: the attack range.
    float closeRangeDistance = 2;     ///< Kept by the tactics of close, medium and far distance.
    float midRangeDistance = 3;
    float farRangeDistance = 4.5f;
    float RangeMarging = 1;             ///< It stands still until it is this much too near.
    float Min_Distance_To_MoveBack = 0; ///< Along x: nearer than this it backs off.
    float sightDistance = 10;           ///< At which it spots the target.
    float walkSpeed = 1.95f;
    float walkBackwardSpeed = 1.2f;
    float rotationSpeed = 15;    ///< Radians a second.
    float lookaheadDistance = 0; ///< Of the probes for walls and pits.
    bool ignoreCliffs = false;
    LayerMask CollisionLayer;    ///< Ground and walls.
    float zSpreadMultiplier = 3; ///< Body widths of depth between enemies.
    List<UNITSTATE> NoMovementStates{UNITSTATE::DEATH,     UNITSTATE::ATTACK, UNITSTATE::DEFEND,
                                     UNITSTATE::GROUNDHIT, UNITSTATE::HIT,    UNITSTATE::KNOCKDOWNGROUNDED,
                                     UNITSTATE::STANDUP};
};

} // namespace game
