/*
 * Carries an enemy's attack from choice to recovery. ATTACK picks an entry of the list, noteAttack
 * records it in `lastAttack` and schedules Ready, CheckForHit strikes whatever stands in that
 * attack's box, and Ready returns the enemy to idle. CheckForHit and Ready both read `lastAttack`,
 * so an attack must have been noted before a hit is checked. The start-up code finds the target
 * and builds the layer mask that the hit check uses.
 */
#include "level/enemies/enemy_actions/enemy_actions.h"

#include "common/pick_any.h"
#include "level/enemies/enemy_ai.h"
#include "level/enemies/enemy_manager.h"
#include "level/fighter/player_movement.h"
#include "level/hud/ingame_gui.h"
#include "level/units/unit_animator.h"

namespace game {

ENUM(ENEMYTACTIC, ENGAGE, KEEPCLOSEDISTANCE, KEEPMEDIUMDISTANCE, KEEPFARDISTANCE, STANDSTILL);
ENUM(RANGE, ATTACKRANGE, CLOSERANGE, MIDRANGE, FARRANGE, MOVEBACK);
// Its body and name, EnemyAttackSettings, and what it keeps while it fights.
COMPONENT(EnemyActions,
          FIELDS(target, animator, rb, capsule, pickARandomName, enemyNamesList, enemyName, randomizeValues),
          FIELDS(AttackList, PickRandomAttack, (attackInterval, "s", 0), (hitZRange, "m", 0), AttackPlayerAirborne,
                 canHitEnemies, canHitDestroyableObjects, (Min_Distance_For_KnockDown, "m")),
          STATE(enemyState, enemyTactic, isGrounded, isDead, fixedVelocity, updateVelocity, lastAttack, AttackCounter,
                (lastAttackTime, "s"), Hard_Knockdown, HitLayerMask, Picked_Item, ingameguiScript, Joystick),
          METHODS(SetRandomValues, ATTACK, CheckForHit, Ready, DestroyUnit, TurnToDir, LookAtTarget, Walk_Backward,
                  SetZSpread, Hit));

EnemyActions::UnitEventHandler& EnemyActions::OnUnitDestroy() {
    struct EnemyDeaths : UnitEventHandler {};
    // The local type serves as the key, so this signal is one for all enemies and distinct from
    // others with the same handler type.
    return appWide<EnemyDeaths>();
}

Ref<EnemyAI> EnemyActions::brain() const { return object->get<EnemyAI>(); }

void EnemyActions::OnStart() {
    ingameguiScript = findWithTag("ingamegui")->get<IngameGui>();
    Joystick = ingameguiScript->JoyStick_Obj_Outer;
    if (pickARandomName) enemyName = randomName();
    if (!target) target = findWithTag("Player");
    EnemyManager::getActiveEnemies();
    if (canDefendDuringAttack) defendableStates.add(UNITSTATE::ATTACK);

    HitLayerMask = LayerMask::named({"Player"});
    if (canHitEnemies) HitLayerMask = HitLayerMask | LayerMask::named({"Enemy"});
    if (canHitDestroyableObjects) HitLayerMask = HitLayerMask | LayerMask::named({"DestroyableObject"});
}

// Multiplies the present values, so a second call would scatter them further. Each value has its
// own draw: a walkSpeed of 1.95 ends between 1.56 and 2.34.
void EnemyActions::SetRandomValues() {
    for (float* value : {&walkSpeed, &walkBackwardSpeed, &KnockdownUpForce})
        *value *= Random().range(0.8f, 1.2f);
    for (float* value : {&attackInterval, &KnockdownTimeout, &KnockbackForce})
        *value *= Random().range(0.7f, 1.5f);
}

std::string EnemyActions::randomName() const {
    const std::string text = enemyNamesList.empty() ? "" : readContent(enemyNamesList);
    List<std::string> names;
    for (std::size_t start = 0, end = 0; start < text.size(); start = end + 1) {
        // Either line-break character ends a name. In "Ann\r\nBob" the \r ends "Ann", the \n then
        // yields an empty piece that is skipped, and "Bob" runs to the end of the text.
        end = std::min(text.find_first_of("\r\n", start), text.size());
        if (end > start) names.add(text.substr(start, end - start));
    }
    return pickAny(names);
}

void EnemyActions::ATTACK() {
    const Ref<PlayerMovement> movement = target->get<PlayerMovement>();
    // Leaves before anything is changed, so the enemy keeps its state and its turn in the list.
    if (!AttackPlayerAirborne && movement && movement->jumpInProgress) return;
    enemyState = UNITSTATE::ATTACK;
    stop();
    LookAtTarget(target);
    TurnToDir(currentDirection);

    if (PickRandomAttack) AttackCounter = Random().index(0, AttackList.size());
    const Attack attack = AttackList[AttackCounter];
    // `attack` shares its record with the list, so the flag set here is what CheckForHit later
    // passes on. Hard_Knockdown tells Ready to take it back; an attack that floors anyway doesn't
    // set it and so keeps its own flag.
    if (!attack->knockDown && std::abs(target->position().x - object->position().x) < Min_Distance_For_KnockDown)
        attack->knockDown = Hard_Knockdown = true;
    noteAttack(attack);
    // Moves on to the next entry and wraps round: with three attacks, 2 is followed by 0. The list
    // must not be empty.
    if (!PickRandomAttack) AttackCounter = (AttackCounter + 1) % AttackList.size();
}

void EnemyActions::noteAttack(Attack attack) {
    if (!attack->animTrigger.empty()) animator->SetAnimatorTrigger(attack->animTrigger);
    lastAttackTime = Clock::now();
    lastAttack = attack;
    // The one who is hit reads this to turn toward the attacker, so it has to be set before the
    // blow lands.
    attack->inflictor = object;
    callAfter(attack->duration, &EnemyActions::Ready);
}

void EnemyActions::CheckForHit() {
    for (const auto other : lastAttack->objectsInBox(object->position(), currentDirection, hitZRange, HitLayerMask))
        if (other != object) strike(other, lastAttack);
}

void EnemyActions::Ready() {
    // A call still pending at death must not bring the enemy back to idle.
    if (isDead) return;
    // Needs `lastAttack` to be still the attack that was altered.
    if (std::exchange(Hard_Knockdown, false)) lastAttack->knockDown = false;
    enemyState = UNITSTATE::IDLE;
    animator->SetAnimatorTrigger("Idle");
    animator->SetAnimatorFloat("MovementSpeed", 0);
    stop();
}

} // namespace game
