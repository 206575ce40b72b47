/*
 * Runs one enemy from frame to frame: it measures how far the target is, sorts that into a range,
 * and combines the range with the assigned tactic to choose between walking, attacking and
 * standing. At its start the enemy enters the register in EnemyManager, and its place there also
 * sets its depth in the group. Death takes it out again, which deals out the tactics anew among
 * the rest. The enableAI switch gates all of this and can be turned from outside, for one enemy or
 * for the whole scene.
 */
#include "level/enemies/enemy_ai.h"

#include "level/audio/global_audio_player.h"
#include "level/enemies/enemy_manager.h"
#include "level/fighter/player_combat/player_combat.h"
#include "level/hud/ingame_gui.h"
#include "level/input/ui_joystick.h"
#include "level/units/unit_animator.h"

namespace game {

COMPONENT(EnemyAI, BASE(EnemyActions),
          FIELDS(enableAI, mesh, Partical_For_Magic_Kick, weaponBone, (Min_Dist_Throw, "m", 0), Allow_Move_Back,
                 Allow_Cross_Wall_Enemy, ActiveAIStates),
          STATE(itemInRange, currentWeapon, PlayerWeapon, Is_Equip),
          METHODS(SetEnemyTactic, Death, ItemInRange, ItemOutOfRange, pickupItem, equipWeapon, Throw_Weapon,
                  Enable_Enemies, Leave_Item, Destroy_Weapon));

// Tagged objects without an EnemyAI are left out.
List<Ref<EnemyAI>> EnemyAI::all() {
    List<Ref<EnemyAI>> enemies;
    for (const Ref<SceneObject> tagged : findAllWithTag("Enemy"))
        if (const auto enemy = tagged->get<EnemyAI>()) enemies.add(enemy);
    return enemies;
}

Ref<EnemyAI> EnemyAI::first() {
    const List<Ref<EnemyAI>> enemies = all();
    return enemies.empty() || enemies[0]->isDead ? nullptr : enemies[0];
}

void EnemyAI::switchAll(bool enableAI) {
    for (const Ref<EnemyAI> enemy : all())
        enemy->enableAI = enableAI;
}

void EnemyAI::onStart() {
    // Holds the place in the list until SetZSpread turns it into metres. It is read before the
    // add, so the first enemy gets 0.
    ZSpread = static_cast<float>(EnemyManager::enemyList().size());
    EnemyManager::enemyList().add(object);
    // By then the rest of its group has registered too.
    callAfter(0.1f, &EnemyActions::SetZSpread);
    if (randomizeValues) SetRandomValues();
    OnStart();
}

void EnemyAI::onFrame() {
    if (!target || !enableAI) return Ready();
    range = measureRange();
    if (isDead) return;
    // The frame that first sees the target only sets the flag, and AI follows from the next one.
    // Once spotted, the target is not lost by distance here. In states outside ActiveAIStates the
    // enemy makes no decisions.
    if (targetSpotted && ActiveAIStates.contains(enemyState)) {
        AI();
    } else if (distance < sightDistance) {
        targetSpotted = true;
    }
    if (Is_Equip && currentWeapon && distance < Min_Dist_Throw) {
        // Cleared before the throw, so that one weapon is thrown once and not again in each frame
        // spent within Min_Dist_Throw.
        Is_Equip = false;
        Throw_Weapon();
    }
}

// The sideways distance decides most of it. Say the attack range is 2, close 3, middle 4, far 6
// and hitZRange 1. A target 1.5 along and 0.3 deep is in ATTACKRANGE, but 0.8 deep only in
// CLOSERANGE, since a blow would pass it by. At 3.5 along it is still CLOSERANGE, at 5 MIDRANGE,
// and from a full distance of 6 FARRANGE.
RANGE EnemyAI::measureRange() {
    distanceToTarget = target->position() - object->position();
    distance = distanceToTarget.length();
    const float along = std::abs(distanceToTarget.x);
    const bool inLine = std::abs(distanceToTarget.z) < hitZRange / 2;
    if (Allow_Move_Back && inLine && along < Min_Distance_To_MoveBack) return RANGE::MOVEBACK;
    if (along <= attackRangeDistance) return inLine ? RANGE::ATTACKRANGE : RANGE::CLOSERANGE;
    if (along < midRangeDistance) return RANGE::CLOSERANGE;
    return along > closeRangeDistance && distance < farRangeDistance ? RANGE::MIDRANGE : RANGE::FARRANGE;
}

void EnemyAI::AI() {
    LookAtTarget(target);
    // Being too near comes before the tactic: the enemy backs off until it is at attack range
    // again.
    if (range == RANGE::MOVEBACK) return WalkTo(attackRangeDistance, 0);
    if (range != RANGE::ATTACKRANGE) return keepDistance(RangeMarging);
    // cliffSpotted is what the last walk found, as nothing on this path probes again.
    if (!cliffSpotted) return mayAttack() ? ATTACK() : Ready();
    if (enemyTactic != ENEMYTACTIC::ENGAGE) keepDistance(0);
}

// The caller's margin matters only to KEEPCLOSEDISTANCE. The two wider distances use RangeMarging
// in any case, and ENGAGE uses none.
void EnemyAI::keepDistance(float closeMargin) {
    switch (enemyTactic) {
    case ENEMYTACTIC::ENGAGE: return WalkTo(attackRangeDistance, 0);
    case ENEMYTACTIC::KEEPCLOSEDISTANCE: return WalkTo(closeRangeDistance, closeMargin);
    case ENEMYTACTIC::KEEPMEDIUMDISTANCE: return WalkTo(midRangeDistance, RangeMarging);
    case ENEMYTACTIC::KEEPFARDISTANCE: return WalkTo(farRangeDistance, RangeMarging);
    case ENEMYTACTIC::STANDSTILL: return Ready();
    }
}

// The target must carry a PlayerCombat. Picked_Item holds back ordinary attacks for as long as the
// enemy has a weapon to throw.
bool EnemyAI::mayAttack() const {
    return Clock::now() - lastAttackTime > attackInterval && target->get<PlayerCombat>()->Can_Get_Hit && !Picked_Item;
}

void EnemyAI::Death() {
    // A second call does nothing, so the enemy leaves the register and plays its sound only once.
    if (std::exchange(isDead, true)) return;
    interrupt();
    // Here a switched-off AI is the sign that the enemy is being held, so it has to be read before
    // the next line clears it.
    if (!enableAI) freeControls();
    enableAI = false;
    animator->SetAnimatorBool("isDead", true);
    stop();
    EnemyManager::RemoveEnemyFromList(object);
    object->setLayer(defaultLayer);
    // An enemy that already lies on the ground gets no Death trigger. This reads the state, so it
    // must come before enemyState turns to DEATH.
    enemyState == UNITSTATE::KNOCKDOWNGROUNDED ? takeGroundHit() : animator->SetAnimatorTrigger("Death");
    GlobalAudioPlayer::PlaySFXAtPosition("EnemyDeath", object->position());
    enemyState = UNITSTATE::DEATH;
    DestroyUnit();
    startSequence(animator->FlickerRoutine(2));
    startSequence(stopBlocking());
}

/// A held enemy that dies never goes down, which is what would end the grab.
void EnemyAI::freeControls() {
    if (Joystick) Joystick->get<UIJoystick>()->unfreeze();
    if (once) ingameguiScript->Make_Ui_Buttons_True();
}

/// The collider stays upright, and would stand in everyone's way above the body.
Sequence EnemyAI::stopBlocking() {
    // An enemy killed in the air must first come down. Then the body is made kinematic before its
    // collider goes, or it would fall through the floor.
    co_await until([&] { return Physics::checkSphere(object->position(), 0.02f, CollisionLayer); });
    rb->setKinematic(true);
    capsule->setEnabled(false);
}

} // namespace game
