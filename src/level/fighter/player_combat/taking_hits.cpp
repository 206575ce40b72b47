// Blocking, flinching, going down and dying.

#include "level/audio/global_audio_player.h"
#include "level/cameras/cam_shake.h"
#include "level/enemies/enemy_manager.h"
#include "level/fighter/player_combat/player_combat.h"
#include "level/fighter/player_movement.h"
#include "level/flow/game_manager.h"
#include "level/units/health_system.h"
#include "level/units/knock_down.h"
#include "level/units/unit_animator.h"

namespace game {

// combat::HitSettings, and the count of hits taken.
CONCERN(PlayerCombat,
        FIELDS(blockAttacksFromBehind, invulnerableDuringJump, (hitRecoveryTime, "s", 0), (hitThreshold, "s", 0),
               (hitKnockBackForce, "m/s"), (knockdownHitCount, "", 0), (hitKnockDownResetTime, "s", 0),
               (KnockdownTimeout, "s", 0), (KnockdownUpForce, "m/s"), (KnockbackForce, "m/s"),
               (KnockdownStandUpTime, "s", 0), knockdownVoiceSFX, hitVoiceSFX, deathVoiceSFX, defenceHitSFX, dropSFX),
        STATE(Can_Get_Hit, isDead, hitKnockDownCount, (LastHitTime, "s")));

using enum UNITSTATE;

namespace {

constexpr float flinchPush = 1.5f;
constexpr float secondsUntilLoss = 2.5f;

} // namespace

// Can_Get_Hit is tested first, so a blow during a grab or a dash changes nothing. Past that test
// even a blow that is then ignored ends the cut-in and unlocks the buttons, since the move that
// would have done so may be interrupted.
void PlayerCombat::Hit(Attack attack) {
    if (!Can_Get_Hit) return;
    Move_Enemy_Both_Sides();
    setButtonsPressable(true);
    Disable_Cameras();
    // Only hits that got through the guard set LastHitTime. With a threshold of 0.2 and a hit at
    // 10.0, a blow at 10.1 is dropped and one at 10.3 counts.
    if (Clock::now() - LastHitTime < hitThreshold || !HitableStates.contains(state())) return;

    // Drops the Ready() call still pending from an earlier flinch, which would otherwise cut the
    // new one short.
    cancelAllCalls();
    shakeMainCamera(hitShake);
    if (state() == DEFEND && !attack->DefenceOverride && (blockAttacksFromBehind || isFacingTarget(attack->inflictor)))
        return Defend(attack);

    animator->SetAnimatorBool("Defend", false);
    UpdateHitCounter();
    animator->ShowHitEffect();
    if (const auto hitPoints = object->get<HealthSystem>()) {
        hitPoints->SubstractHealth(attack->damage);
        // A fatal blow must start neither a flinch nor a knock-down over the death.
        if (hitPoints->isDead()) return;
    }

    animator->PlaySFX(attack->hitSFX);
    // Any one of three things floors the fighter: enough hits in a row, being off the ground, or
    // an attack that says so. With a count of 3, the first two hits flinch and the third knocks
    // down.
    if (hitKnockDownCount < knockdownHitCount && IsGrounded() && !attack->knockDown) return flinch(attack);
    hitKnockDownCount = 0;
    shakeMainCamera(knockDownShake);
    restart(knockDown, KnockDownSequence(attack->inflictor));
    animator->PlaySFX(knockdownVoiceSFX);
}

// The pause is measured from the previous hit, so the time is updated last. With a reset time of
// 2, hits at 10, 11.5 and 13 count 1, 2, 3, and one at 15 starts again at 1. The first hit ever
// also gives 1, as LastHitTime begins at minus infinity.
void PlayerCombat::UpdateHitCounter() {
    hitKnockDownCount = Clock::now() - LastHitTime < hitKnockDownResetTime ? hitKnockDownCount + 1 : 1;
    LastHitTime = Clock::now();
}

void PlayerCombat::flinch(Attack attack) {
    animator->flinch();
    SetVelocity(Vec3::zero);
    setState(HIT);
    // The sign follows the facing: negative with the attacker in front, positive with it behind.
    animator->AddForce(isFacingTarget(attack->inflictor) ? -flinchPush : flinchPush);
    animator->PlaySFX(hitVoiceSFX);
    callAfter(hitRecoveryTime, &PlayerCombat::Ready);
}

void PlayerCombat::Defend(bool held) {
    if (!DefendStates.contains(state())) return;
    animator->SetAnimatorBool("Defend", held);
    if (held) {
        TurnToDir(currentDirection);
        SetVelocity(Vec3::zero);
        setState(DEFEND);
        // Walking and running may go straight into the guard, so the run animation has to be ended
        // here.
        animator->SetAnimatorBool("Run", false);
    } else if (state() == DEFEND) {
        // onFrame() calls this every frame with the key up as well; without the state test a walk
        // or run would be reset to IDLE each time.
        setState(IDLE);
    }
}

void PlayerCombat::Defend(Attack attack) {
    animator->ShowDefendEffect();
    animator->PlaySFX(defenceHitSFX);
    animator->AddForce(isFacingTarget(attack->inflictor) ? -hitKnockBackForce : hitKnockBackForce);
}

// The ray starts at the capsule's centre and reaches 0.1 below its foot: 1.1 for a height of 2.
// Only the environment layer counts, so standing on an enemy is not being grounded.
bool PlayerCombat::IsGrounded() const {
    const Ref<CapsuleCollider> capsule = object->get<CapsuleCollider>();
    return static_cast<bool>(Physics::castRay(object->position() + capsule->center(), Vec3::down,
                                              capsule->height() / 2 + 0.1f, LayerMask::only(EnvironmentLayer)));
}

Sequence PlayerCombat::KnockDownSequence(Ref<SceneObject> attacker) {
    setState(KNOCKDOWN);
    Move_Enemy_Both_Sides();
    animator->stopAllSequences();
    co_await nextStep();

    // Facing the attacker first makes the backward launch lead away from it. For a sign of 1 and
    // the default forces, the launch is -4 along x and 5 upward.
    currentDirection = directionToward(object, attacker);
    TurnToDir(currentDirection);
    const Ref<PlayerMovement> movement = object->get<PlayerMovement>();
    movement->CancelJump();
    movement->SetDirection(currentDirection);
    const Vec3 launch{KnockbackForce * -signOf(currentDirection), KnockdownUpForce, 0};
    co_await knockDownFlight(
        animator, [&] { return IsGrounded(); }, [&] { SetVelocity(launch); });

    shakeMainCamera(landingShake);
    animator->ShowDustEffectLand();
    GlobalAudioPlayer::PlaySFXAtPosition(dropSFX, object->position());
    // Taken once at touchdown, so that the whole slide eases from the same starting velocity.
    const Vec3 landing = rb->velocity();
    co_await easeOver(slideSeconds, [&](float t) { SetVelocity(slideVelocity(rb, landing, t)); });
    SetVelocity(Vec3::zero);
    co_await seconds(KnockdownTimeout);

    animator->SetAnimatorTrigger("StandUp");
    setState(STANDUP);
    co_await seconds(KnockdownStandUpTime);
    setState(IDLE);
}

void PlayerCombat::Death() {
    if (std::exchange(isDead, true)) return;
    // Stops a running knock-down, which would set IDLE on a dead fighter. It has to come before
    // loseAfterDying() is started, or it would end that too.
    stopAllSequences();
    animator->stopAllSequences();
    cancelAllCalls();
    SetVelocity(Vec3::zero);
    animator->PlaySFX(deathVoiceSFX);
    animator->SetAnimatorBool("Death", true);
    EnemyManager::PlayerHasDied();
    startSequence(loseAfterDying());
}

/// Not a delayed call, which a blow that was already on its way would cancel.
Sequence PlayerCombat::loseAfterDying() {
    co_await seconds(secondsUntilLoss);
    make_game_fail();
}

void PlayerCombat::make_game_fail() { game_manager_script->game_lost_called(); }

} // namespace game
