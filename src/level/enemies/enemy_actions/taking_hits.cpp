// Being grabbed, blocking, staggering, going down and getting up.

#include "level/audio/global_audio_player.h"
#include "level/cameras/cam_shake.h"
#include "level/cameras/cam_slow_motion_delay.h"
#include "level/enemies/enemy_ai.h"
#include "level/enemies/enemy_manager.h"
#include "level/fighter/player_combat/player_combat.h"
#include "level/hud/ingame_gui.h"
#include "level/input/ui_joystick.h"
#include "level/units/effects.h"
#include "level/units/health_system.h"
#include "level/units/knock_down.h"
#include "level/units/unit_animator.h"
#include "platform/render/camera.h"

namespace game {

// EnemyHitSettings, and the series of hits taken.
CONCERN(EnemyActions,
        FIELDS((defendChance, "%", 0, 100), canDefendDuringAttack, (hitRecoveryTime, "s", 0), (KnockDownHits, "", 0),
               (hitKnockDownResetTime, "s", 0), (KnockdownUpForce, "m/s"), (KnockbackForce, "m/s"),
               (KnockdownTimeout, "s", 0), (standUpTime, "s", 0), HitableStates, defendableStates),
        STATE(hitKnockDownCount, (LastHitTime, "s"), once, count, Allowed_Grab));

using enum UNITSTATE;

namespace {

/// The flurry floors with its last blow.
constexpr int flurryLength = 5;
constexpr float slowMotionSeconds = 0.5f;

} // namespace

// Takes a blow in stages: refuse it by state, handle holds, end the former reaction, try to block,
// then count, show and subtract it. What is left ends in a ground hit, a knock-down or a stagger,
// and each of these arranges its own way back to Ready or leaves the enemy held.
void EnemyActions::Hit(Attack attack) {
    // A lying enemy takes ground attacks only. KNOCKDOWN is not among the default HitableStates,
    // so by default an enemy in flight can't be hit.
    if (!HitableStates.contains(enemyState) || (enemyState == KNOCKDOWNGROUNDED && !attack->isGroundAttack)) return;
    // A grab doesn't return here: it goes on to the damage below, and `stagger` then leaves the
    // grabbed pose alone.
    if (attack->is(attackNamed::grab) && !isDead) {
        Joystick->get<UIJoystick>()->Stop_JoyStick_During_Grab = true;
        beGrabbed();
        enemyState = GRABCOMBO;
    }
    if (attack->is(attackNamed::flurry)) {
        ++count;
        // The flurry's first blow takes hold and returns without damage, but it is counted. Blows
        // two to five do damage, and the fifth floors.
        if (!std::exchange(once, true)) {
            ingameguiScript->Remove_Ui_Buttons();
            return beGrabbed();
        }
    }

    // Without this a Ready left over from an earlier blow or attack would cut the new reaction
    // short.
    interrupt();
    animator->stopAllSequences();
    stop();
    lastAttackTime = Clock::now();
    if (enemyState == GROUNDHIT && !attack->isGroundAttack) return;
    // Comes before the count and the damage, so a blocked hit costs no health and doesn't add to
    // the series.
    if (blocks(attack)) return block();

    const bool floored = countHit(attack);
    showImpact(attack);
    if (const auto hitPoints = object->get<HealthSystem>()) {
        hitPoints->SubstractHealth(attack->damage);
        // The impact has been shown by now, so a fatal blow has its spark and sound too, but no
        // stagger or fall is started.
        if (hitPoints->isDead()) return;
    }
    // Returns before the turn, so a lying enemy keeps its direction.
    if (enemyState == KNOCKDOWNGROUNDED) return takeGroundHit();
    TurnToDir(directionToward(object, attack->inflictor));
    floored ? goDown(attack) : stagger(attack);
}

// Both lines are needed: the sequences end by scheduling Ready with callAfter, and such a call
// outlives the sequence that made it.
void EnemyActions::interrupt() {
    cancelAllCalls();
    reaction.stop();
}

bool EnemyActions::isDown() const {
    return enemyState == KNOCKDOWN || enemyState == KNOCKDOWNGROUNDED || enemyState == STANDUP;
}

void EnemyActions::beGrabbed() {
    // The AI stays off until `goDown` or `breakFree` turns it on again.
    brain()->enableAI = false;
    const Ref<SceneObject> fighter = findWithTag("Player");
    object->setPosition(fighter->get<PlayerCombat>()->withinWalls(fighter->get<UnitState>()->point_for_Grab));
    animator->SetAnimatorTrigger("Grabed");
}

void EnemyActions::poseForMagicKick(DIRECTION direction) {
    TurnToDir(direction);
    animator->SetAnimatorTrigger("Grabed");
}

void EnemyActions::breakFree() {
    brain()->enableAI = true;
    Allowed_Grab = true;
    once = false;
    // Together with `once`, this makes the next flurry take hold anew and count from 1.
    count = 0;
    enemyState = IDLE;
    animator->SetAnimatorTrigger("Idle");
    animator->SetAnimatorTrigger("IDLE_TORV_ENEMY");
}

bool EnemyActions::blocks(Attack attack) const {
    const bool unblockable = attack->DefenceOverride || attack->holdsEnemy() || attack->is(attackNamed::grabFinish) ||
                             attack->is(attackNamed::flurry) || attack->is(attackNamed::magicKick);
    // The draw is a whole number from 0 to 99, so a defendChance of 30 blocks 30 draws in 100, and
    // 0 blocks none.
    return !unblockable && defendableStates.contains(enemyState) && Random().index(0, 100) < defendChance;
}

/// The clip's "Ready" event ends it.
void EnemyActions::block() {
    enemyState = DEFEND;
    animator->ShowDefendEffect();
    animator->SetAnimatorTrigger("Defend");
    GlobalAudioPlayer::PlaySFX("DefendHit");
    animator->SetDirection(currentDirection);
}

/// Adds the hit to its series, and tells whether it floors.
bool EnemyActions::countHit(Attack attack) {
    // The pause is measured from the previous hit and not from the first. With a reset time of 2,
    // hits at 10, 11.5 and 13 seconds count 1, 2 and 3, and one at 15.5 starts again at 1.
    hitKnockDownCount = Clock::now() - LastHitTime < hitKnockDownResetTime ? hitKnockDownCount + 1 : 1;
    LastHitTime = Clock::now();
    // For a flurry the blow's number decides, and its own knockDown flag is not consulted. The
    // series limit and being off the ground can still floor the enemy.
    const bool heavy = attack->is(attackNamed::flurry) ? count == flurryLength : attack->knockDown;
    const bool floored = heavy || hitKnockDownCount >= KnockDownHits || !IsGrounded();
    if (floored) hitKnockDownCount = 0;
    return floored;
}

void EnemyActions::showImpact(Attack attack) {
    GlobalAudioPlayer::PlaySFXAtPosition(attack->hitSFX, object->position());
    const Ref<SceneObject> spark = loadNamedResource("hit-red-1");
    const Ref<PlayerCombat> fighter = attack->inflictor->get<PlayerCombat>();
    if (attack->is(attackNamed::runningKick) && fighter && fighter->Knee_Point)
        showEffect(spark, fighter->Knee_Point->position());
    // The spark sits at the enemy's x and z, but at the height of the blow, measured from the
    // attacker's feet position.
    showEffect(spark, object->position().withY(attack->inflictor->position().y + attack->collHeight));

    shakeMainCamera(hitShake);
    const Ref<Camera> camera = Camera::main();
    const auto slowMotion = camera ? camera->object->get<CamSlowMotionDelay>() : nullptr;
    if (attack->slowMotionEffect && slowMotion) slowMotion->StartSlowMotionDelay(slowMotionSeconds);
}

void EnemyActions::stagger(Attack attack) {
    // A held enemy keeps its pose, and no Ready is scheduled that would set it to idle.
    if (attack->is(attackNamed::flurry) || attack->is(attackNamed::grab)) return;
    if (attack->isGrabHit()) {
        brain()->enableAI = false;
        return animator->SetAnimatorTrigger("GRABHIT");
    }
    animator->flinch();
    enemyState = HIT;
    LookAtTarget(attack->inflictor);
    animator->AddForce(-KnockbackForce);
    if (enemyTactic != ENEMYTACTIC::ENGAGE) EnemyManager::setAgressive(object);
    // The next hit cancels this call and makes its own. With 0.4 seconds of recovery, hits at 1.0
    // and 1.3 lead to Ready at 1.7, not at 1.4.
    callAfter(hitRecoveryTime, &EnemyActions::Ready);
}

void EnemyActions::goDown(Attack attack) {
    if (Picked_Item) brain()->Leave_Item();
    shakeMainCamera(knockDownShake);
    if (attack->is(attackNamed::flurry)) ingameguiScript->Make_Ui_Buttons_True();
    if (attack->is(attackNamed::grabFinish)) Allowed_Grab = false;
    // A grab or flurry may have switched the AI off, and the fall ends the hold.
    brain()->enableAI = true;
    restart(reaction, knockDownSequence(attack->inflictor));
}

Sequence EnemyActions::knockDownSequence(Ref<SceneObject> attacker) {
    enemyState = KNOCKDOWN;
    co_await nextStep();
    Joystick->get<UIJoystick>()->unfreeze();
    currentDirection = attacker ? directionToward(object, attacker) : DIRECTION::Left;
    animator->SetDirection(currentDirection);
    TurnToDir(currentDirection);
    // Away from the attacker, whom the enemy has just been turned to face. The default forces give
    // 4 metres a second backward and 5 upward.
    const Vec3 launch{-signOf(currentDirection) * KnockbackForce, KnockdownUpForce, 0};
    // The lambdas may capture by reference, as `launch` lives in this sequence's frame until the
    // flight has been awaited.
    co_await knockDownFlight(
        animator, [&] { return IsGrounded(); }, [&] { requestVelocity(launch); });

    GlobalAudioPlayer::PlaySFXAtPosition("Drop", object->position());
    animator->SetAnimatorFloat("MovementSpeed", 0);
    animator->ShowDustEffectLand();
    animator->ShowDustEffectLand();
    shakeMainCamera(landingShake);
    // From here ground attacks can reach it. Such a hit stops this sequence, and groundHitSequence
    // then takes over the getting up.
    enemyState = KNOCKDOWNGROUNDED;
    once = false;
    count = 0;
    co_await slideOut();
    co_await seconds(KnockdownTimeout);

    // It counts as lying while it rises, and then stands dazed for as long again.
    animator->SetAnimatorTrigger("StandUp");
    Allowed_Grab = true;
    co_await seconds(standUpTime);
    enemyState = STANDUP;
    // With the default 1.1 seconds, STANDUP begins 1.1 seconds after the trigger, and Ready
    // follows at 2.2.
    callAfter(standUpTime, &EnemyActions::Ready);
}

Sequence EnemyActions::slideOut() {
    // Read once before the loop, since the requests in it change the body's velocity.
    const Vec3 landing = rb->velocity();
    // t is the share of the slide that has passed. If a step is a quarter of slideSeconds, the
    // body runs at 0, 0.25, 0.5 and 0.75, and `stop` then ends the motion.
    for (float t = 0; t < 1; t += Clock::stepTime() / slideSeconds) {
        requestVelocity(slideVelocity(rb, landing, t));
        co_await nextStep();
    }
    stop();
}

void EnemyActions::takeGroundHit() {
    enemyState = UNITSTATE::GROUNDHIT;
    // Stops the knock-down sequence, which would otherwise go on to STANDUP in the middle of the
    // ground hit.
    interrupt();
    reaction = startSequence(groundHitSequence());
}

Sequence EnemyActions::groundHitSequence() {
    GlobalAudioPlayer::PlaySFXAtPosition("EnemyGroundPunchHit", object->position());
    animator->SetAnimatorTrigger("GroundHit");
    // The time on the ground starts afresh with each ground hit. GROUNDHIT then lasts through the
    // rising until Ready: a timeout of 1 and a standUpTime of 1.1 make 2.1 seconds.
    co_await seconds(KnockdownTimeout);
    if (!isDead) animator->SetAnimatorTrigger("StandUp");
    callAfter(standUpTime, &EnemyActions::Ready);
}

} // namespace game
