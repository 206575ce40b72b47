#pragma once

// The fighter's settings, a record for each concern. `PlayerCombat` derives from them all, so callers keep the flat
// names that templates spell, and each record is listed in the .cpp of its concern.

#include "game.h"
#include "level/units/damage_object.h"

namespace game::combat {

using Attack = Shared<DamageObject>;

/// The blows and their chains. attacks.cpp.
struct AttackSettings {
    List<Attack> PunchCombo;
    List<Attack> KickCombo;
    List<Attack> GRABCOMBO; ///< Its triggers name the grab, its two hits and the throw.
    Attack grabCombo;
    Attack MAGICKICK;
    List<Attack> BaseBallBat_Attack; ///< One at random.
    List<Attack> SwordAttack;        ///< One at random.
    Attack JumpKickData;
    Attack GroundPunchData; ///< On an enemy lying on the ground, as is the next.
    Attack GroundKickData;
    Attack RunningPunch; ///< Run attacks; also the one-button attack and the power kick.
    Attack RunningKick;

    float hitZRange = 2;                       ///< Metres: the depth of the hit box.
    float GroundAttackDistance = 1.5f;         ///< Metres: the reach of the ground attacks.
    bool comboContinueOnHit = true;            ///< A queued step is played only when the previous attack hit something.
    bool resetComboChainOnChangeCombo = false; ///< An action other than the previous one starts the chain anew.
};

/// Blocking, flinching, going down and dying. taking_hits.cpp.
struct HitSettings {
    bool blockAttacksFromBehind = false; ///< The guard also holds against attacks from behind.
    bool invulnerableDuringJump = false; ///< Otherwise jumping and the jump kick can be hit.
    float hitRecoveryTime = 0.4f;        ///< Seconds of the flinch.
    float hitThreshold = 0.2f;           ///< Seconds within which a further hit is ignored.
    float hitKnockBackForce = 1.5f;      ///< Metres a second of push while blocking.
    int knockdownHitCount = 3;           ///< Hits in a row that knock the fighter down.
    int hitKnockDownResetTime = 2;       ///< Seconds: a pause this long starts the count anew.
    float KnockdownTimeout = 0;          ///< Seconds spent lying on the ground.
    float KnockdownUpForce = 5;          ///< Metres a second, upward, of a knock-down...
    float KnockbackForce = 4;            ///< ...and backward.
    float KnockdownStandUpTime = 0.8f;   ///< Seconds of the stand-up.

    // Sound names of the fight audio.
    std::string knockdownVoiceSFX;
    std::string hitVoiceSFX;
    std::string deathVoiceSFX;
    std::string defenceHitSFX;
    std::string dropSFX;
};

/// The shove along a wall. wall_shove.cpp.
struct ShoveSettings {
    float offset = 0.5f; ///< Metres of extra reach in choosing the enemy to shove...
    float speed = 0.2f;  ///< ...and metres a second of the shove.
};

/// The points of the body that weapons and effects use. carried_weapon.cpp.
struct HandSettings {
    Ref<Transform> weaponBone;     ///< Weapons are held under it.
    Ref<Transform> BulletSpawnPos; ///< Where shots start.
    Ref<Transform> Knee_Point;     ///< Where an enemy hit by the running kick shows its spark.
    Ref<SceneObject> SwordInHand;  ///< Shown for the sword fight, as the bat for the bat fight.
    Ref<SceneObject> BaseBallBatInHand;
};

} // namespace game::combat
