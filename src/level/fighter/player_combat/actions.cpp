// Which attack a pressed action starts.

#include "common/pick_any.h"
#include "level/enemies/enemy_ai.h"
#include "level/enemies/enemy_manager.h"
#include "level/fighter/player_combat/player_combat.h"
#include "level/units/unit_animator.h"

namespace game {

using enum UNITSTATE;

// Only a press counts, and only in a state listed in AttackStates. Weapon actions are settled
// here, and all others go through dispatch by name.
void PlayerCombat::OnInputEvent(const std::string& action, BUTTONSTATE button) {
    if (button != BUTTONSTATE::PRESS || isDead || !playerState || !AttackStates.contains(state())) return;
    if (action == "Fire") return useCurrentWeapon();
    if (action == "AllinOne_BaseBallBat") return attackAtRandom(BaseBallBat_Attack, BaseBallBatAttack);
    // While CanAttackNext is off, the press falls through to dispatch, where no move has this name
    // and no attack starts.
    if (action == "AllinOne_Sword" && CanAttackNext) return attackAtRandom(SwordAttack, SwordAttacks);
    // The one button is first turned into the name of a real action. While CanAttack is off, the
    // bare name goes on and matches no move.
    dispatch(action == "AllinOne" && CanAttack ? chooseOneButtonAttack() : action);
}

void PlayerCombat::attackAtRandom(const List<Attack>& attacks, UNITSTATE state) {
    const Attack attack = pickAny(attacks);
    // Tested before anything changes, so an unusable attack neither ends a grab nor clears
    // CanAttackNext.
    if (!isUsable(attack)) return;
    Check_For_Grab_Make_Idle_ENEMY();
    CanAttackNext = false;
    doAttack(attack, state, attack->animTrigger);
}

void PlayerCombat::dispatch(const std::string& action) {
    if (action == "Jump" || action == "Defend") return Check_For_Grab_Make_Idle_ENEMY();
    const bool isBlow = action == "Punch" || action == "Kick";
    // These blows come before the combo reset below, since they are not steps of a chain and leave
    // attackNum alone.
    if (isBlow && isGrounded && trySituationalBlow(action)) return;
    if (resetComboChainOnChangeCombo && action != lastAttackInput) {
        Check_For_Grab_Make_Idle_ENEMY();
        // One before the first step, since a chain goes on at attackNum + 1. A kick after the
        // second punch thus starts KickCombo at 0.
        attackNum = -1;
    }
    if (isBlow) return punchOrKick(action);
    if (isGrounded) tryNamedMove(action);
}

/// What a punch or kick becomes while running, by an item, with a weapon, or over a lying enemy.
bool PlayerCombat::trySituationalBlow(const std::string& action) {
    const bool punch = action == "Punch";
    // The order is the priority. Running wins over everything, even a weapon in hand. A weapon or
    // an item changes only the punch. The blow at a lying enemy comes last, and not while the same
    // kind of blow is under way, so that a combo is not broken off.
    if (state() == RUN) {
        runAttack(punch ? RunningPunch : RunningKick, action);
    } else if (punch && (currentWeapon || itemInRange)) {
        Check_For_Grab_Make_Idle_ENEMY();
        currentWeapon ? useCurrentWeapon() : interactWithItem();
    } else if (state() != (punch ? PUNCH : KICK) && NearbyEnemyDown()) {
        Check_For_Grab_Make_Idle_ENEMY();
        doAttack(punch ? GroundPunchData : GroundKickData, punch ? GROUNDPUNCH : GROUNDKICK, action);
    } else {
        return false;
    }
    return true;
}

void PlayerCombat::punchOrKick(const std::string& action) {
    Check_For_Grab_Make_Idle_ENEMY();
    if (!isGrounded) {
        if (!isUsable(JumpKickData)) return;
        // In the air both buttons give the jump kick, and both are noted as "Kick".
        doAttack(JumpKickData, JUMPKICK, "Kick");
        // Started after doAttack, because it needs the lastAttack and the JUMPKICK state set
        // there.
        startSequence(jumpKickHits());
        return;
    }
    const bool punch = action == "Punch";
    const List<Attack>& chain = punch ? PunchCombo : KickCombo;
    const UNITSTATE chainState = punch ? PUNCH : KICK;
    // A reference, so that queueStep sets the member itself.
    bool& queued = punch ? continuePunchCombo : continueKickCombo;
    // The same button during its own blow queues the next step. The other button does nothing
    // until the blow is over: a punch during KICK is dropped. From any other state a new blow
    // starts, and goes on with the chain if the window is still open.
    if (state() == chainState) return queueStep(chain, queued);
    if (state() != PUNCH && state() != KICK) startChainStep(chain, isComboWindowOpen() && !queued, chainState, action);
}

void PlayerCombat::tryNamedMove(const std::string& action) {
    // The names differ only in case: this one is a single attack, while "GRABCOMBO" below goes to
    // pressGrab.
    if (action == "GrabCombo") {
        Check_For_Grab_Make_Idle_ENEMY();
        if (grabCombo) doAttack(grabCombo, GrabCombo, grabCombo->animTrigger);
    } else if (action == "GRABCOMBO") {
        pressGrab();
    } else if (action == "MAGICKICK") {
        if (!canStartMagicKick() || !MAGICKICK) return;
        Check_For_Grab_Make_Idle_ENEMY();
        // The state needs its full name, because the member MAGICKICK, the attack, hides it.
        doAttack(MAGICKICK, UNITSTATE::MAGICKICK, MAGICKICK->animTrigger);
    } else if (action == "runpunch") {
        runAttack(RunningPunch, "Punch");
    } else if (action == "runKick1") {
        runAttack(RunningKick, "Kick");
    } else if (action == "runkick") {
        powerKick();
    }
}

void PlayerCombat::runAttack(Attack attack, const std::string& input) {
    // Switched off before the attack, or the animator would still be told to run.
    animator->SetAnimatorBool("Run", false);
    Check_For_Grab_Make_Idle_ENEMY();
    doAttack(attack, ATTACK, input);
}

// Only the nearest enemy in front counts. With a reach of 1.5, one lying at 1.2 is not enough if
// another stands at 0.8, so the blow goes to the standing one. The list is not refreshed here,
// hence the test for entries that have gone.
bool PlayerCombat::NearbyEnemyDown() const {
    Ref<SceneObject> nearest;
    float reach = GroundAttackDistance;
    for (const Ref<SceneObject> enemy : EnemyManager::activeEnemies()) {
        if (!enemy || !isFacingTarget(enemy)) continue;
        const float away = distance(object->position(), enemy->position());
        if (away >= reach) continue;
        reach = away;
        nearest = enemy;
    }
    return nearest && nearest->get<EnemyAI>()->enemyState == KNOCKDOWNGROUNDED;
}

} // namespace game
