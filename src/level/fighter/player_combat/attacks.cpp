// Starting attacks, chaining them, and testing what they hit.

#include "level/cameras/cam_shake.h"
#include "level/fighter/player_combat/player_combat.h"
#include "level/input/ui_joystick.h"
#include "level/units/unit_animator.h"

namespace game {

// combat::AttackSettings, and the chain under way.
CONCERN(PlayerCombat,
        FIELDS(PunchCombo, KickCombo, GRABCOMBO, grabCombo, MAGICKICK, BaseBallBat_Attack, SwordAttack, JumpKickData,
               GroundPunchData, GroundKickData, RunningPunch, RunningKick, (hitZRange, "m", 0),
               (GroundAttackDistance, "m", 0), comboContinueOnHit, resetComboChainOnChangeCombo),
        STATE(attackNum, lastAttack, (lastAttackTime, "s"), lastAttackInput, lastAttackDirection, continuePunchCombo,
              continueKickCombo, continueGRABCOMBO, targetHit, CanAttack, CanAttackNext, LastAttackAction));

using enum UNITSTATE;

void PlayerCombat::doAttack(Attack attack, UNITSTATE state, const std::string& input) {
    if (!isUsable(attack)) return;
    if (attack->is(attackNamed::magicKick)) playerState->Player_Animator->applyRootMotion = true;
    animator->SetAnimatorTrigger(attack->animTrigger);
    setState(state);
    // Notes the direction before lunge may reverse it, so the hit test keeps the side that the
    // attack started with.
    noteAttack(attack, input);
    if (attack->is(attackNamed::grabFinish)) Can_Get_Hit = true;
    TurnToDir(currentDirection);
    // The fighter is stopped before the lunge, so that the push starts from rest. In the air it
    // keeps its speed.
    if (isGrounded) SetVelocity(Vec3::zero);
    if (attack->forwardForce > 0) lunge(attack->forwardForce);

    // Only the landing ends a jump kick.
    if (state == JUMPKICK) return;
    // Ready ends the attack, and from there a queued step of a chain starts.
    callAfter(attack->duration, &PlayerCombat::Ready);
    if (attack->holdsEnemy()) startSequence(grabReset(attack));
    if (attack->is(attackNamed::flurry) || attack->is(attackNamed::grabFinish))
        restart(afterThrow, letGoAfter(attack->duration));
}

// The time noted here is where the combo window is counted from. The inflictor is written into the
// attack itself, so whoever uses the attack last is the one it names.
void PlayerCombat::noteAttack(Attack attack, const std::string& input) {
    lastAttack = attack;
    attack->inflictor = object;
    lastAttackTime = Clock::now();
    lastAttackInput = input;
    lastAttackDirection = currentDirection;
}

void PlayerCombat::lunge(float force) {
    // The power kick turns only the body. The model still knows the old facing, to which the fighter then returns.
    const bool turned = std::exchange(is_DirectionChanged, false);
    animator->AddForce(turned ? -force : force);
    if (turned) currentDirection = opposite(currentDirection);
}

// An attack begun at 10 s that lasts 0.5 s, with a comboResetTime of 0.3, keeps the window open
// until 10.8 s.
bool PlayerCombat::isComboWindowOpen() const {
    return lastAttack && Clock::now() < lastAttackTime + lastAttack->duration + lastAttack->comboResetTime;
}

void PlayerCombat::startChainStep(const List<Attack>& chain, bool goesOn, UNITSTATE state, const std::string& input) {
    if (chain.empty()) return;
    // In a chain of three, step 0 leads to 1 and 1 to 2. After 2 there is no next step, so it
    // starts over at 0, as it also does when the chain is not to go on.
    attackNum = goesOn && chain.hasIndex(attackNum + 1) ? attackNum + 1 : 0;
    doAttack(chain[attackNum], state, input);
}

// Only one step can wait, and the last step of a chain queues nothing. The other flags are cleared
// first, so that Ready finds a single one set.
void PlayerCombat::queueStep(const List<Attack>& chain, bool& queued) {
    if (queued || !chain.hasIndex(attackNum + 1)) return;
    clearQueue();
    queued = true;
}

void PlayerCombat::Ready() {
    // With comboContinueOnHit, a miss drops the queued step. Setting the time to 0 also closes the
    // combo window, so the next press begins the chain anew.
    if (comboContinueOnHit && !targetHit) {
        clearQueue();
        lastAttackTime = 0;
    }
    // Each flag is cleared as it is read, so one press gives one step. A queued step starts
    // straight from here without passing through IDLE.
    if (std::exchange(continuePunchCombo, false)) return startChainStep(PunchCombo, true, PUNCH, "Punch");
    if (std::exchange(continueKickCombo, false)) return startChainStep(KickCombo, true, KICK, "Kick");
    if (std::exchange(continueGRABCOMBO, false))
        return startChainStep(GRABCOMBO, true, UNITSTATE::GRABCOMBO, "GRABCOMBO");
    setState(IDLE);
}

List<Ref<SceneObject>> PlayerCombat::objectsInReach(DIRECTION facing) const {
    return lastAttack->objectsInBox(object->position(), facing, hitZRange, HitLayerMask);
}

void PlayerCombat::CheckForHit() {
    // Tests the side noted at the start of the attack, even if the fighter has turned since.
    const List<Ref<SceneObject>> found = objectsInReach(lastAttackDirection);
    for (const Ref<SceneObject> target : found)
        if (strike(target, lastAttack)) targetHit = true;

    if (found.empty()) {
        // A swing that meets nothing gives the stick back and lets the fighter be hit again. A
        // flurry or grab without anyone to hold is broken off at once.
        stick()->unfreeze();
        targetHit = false;
        Can_Get_Hit = true;
        if (lastAttack->is(attackNamed::flurry) || lastAttack->is(attackNamed::grab)) standAtEase();
    }
    // Weapons that wear by hitting are told here. The input name shows that the blow came from
    // useCurrentWeapon.
    if (targetHit && currentWeapon && lastAttackInput == "WeaponAttack") currentWeapon->onHitSomething();
}

Sequence PlayerCombat::jumpKickHits() {
    animator->SetAnimatorBool("JumpKickActive", true);
    List<Ref<SceneObject>> met;
    co_await seconds(0.1f);
    // The test runs in every frame until the state changes. A target goes into the list before it
    // is struck, so it is tried only once per jump, even if strike returns false. The box follows
    // currentDirection, and so a turn in the air.
    while (state() == JUMPKICK) {
        for (const Ref<SceneObject> target : objectsInReach(currentDirection))
            if (met.addOnce(target) && strike(target, lastAttack)) shakeMainCamera(hitShake);
        co_await nextFrame();
    }
}

} // namespace game
