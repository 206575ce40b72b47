// Holding an enemy, and letting it go.

#include "level/enemies/enemy_ai.h"
#include "level/fighter/player_combat/player_combat.h"
#include "level/hud/ingame_gui.h"
#include "level/input/ui_joystick.h"
#include "level/units/unit_animator.h"

namespace game {

using enum UNITSTATE;

namespace {

/// Real seconds for which an enemy is held after the last step of the chain.
constexpr float holdSeconds = 2;

} // namespace

void PlayerCombat::pressGrab() {
    if (state() == UNITSTATE::GRABCOMBO) return queueStep(GRABCOMBO, continueGRABCOMBO);
    if (state() == PUNCH || state() == KICK || GRABCOMBO.empty()) return;
    Can_Get_Hit = false;
    stick()->Stop_JoyStick_During_Grab = true;
    startChainStep(GRABCOMBO, isComboWindowOpen(), UNITSTATE::GRABCOMBO, "GRABCOMBO");
}

void PlayerCombat::Check_For_Grab_Make_Idle_ENEMY() {
    if (lastAttack && lastAttack->holdsEnemy()) letGo();
}

void PlayerCombat::Check_For_Grab_Make_Idle_ENEMY_PLAYER() {
    if (!lastAttack || !(lastAttack->holdsEnemy() || lastAttack->is(attackNamed::flurry))) return;
    standAtEase();
    letGo();
}

Sequence PlayerCombat::grabReset(Attack attack) {
    co_await realSeconds(holdSeconds);
    if (lastAttack != attack || continueGRABCOMBO) co_return;
    // After a missed grab the fighter may be in the air or on its back by now.
    if (state() == IDLE || state() == UNITSTATE::GRABCOMBO) standAtEase();
    letGo();
}

/// A grab's last blow frees those it floors. It may be cut short, or miss one that joined in late.
Sequence PlayerCombat::letGoAfter(float delay) {
    co_await seconds(delay);
    ingame_gui_Script->Make_Ui_Buttons_True();
    if (!lastAttack->holdsEnemy()) letGo();
}

void PlayerCombat::standAtEase() {
    setState(IDLE);
    animator->SetAnimatorTrigger("idle_torv");
}

void PlayerCombat::letGo() {
    for (const Ref<EnemyAI> enemy : EnemyAI::all()) {
        const bool held = !enemy->enableAI || (enemy->once && !enemy->isDown());
        if (enemy->isDead || !held) continue;
        ingame_gui_Script->Make_Ui_Buttons_True();
        enemy->breakFree();
    }
    startSequence(regainControl());
}

Sequence PlayerCombat::regainControl() {
    co_await nextStep();
    Can_Get_Hit = true;
    stick()->unfreeze();
}

void PlayerCombat::Make_Enemy_Idle_If_Not_Attacked() {
    for (const Ref<EnemyAI> enemy : EnemyAI::all())
        enemy->Ready();
}

} // namespace game
