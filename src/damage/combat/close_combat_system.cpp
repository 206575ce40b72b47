/*
 * Turns punch and kick requests into animator counts and a time window in which limbs can hurt.
 * Direct input and AIMeleeAttack both end up in strike, which arms the limbs on a first blow and
 * lengthens timerCombat on later ones. Once a frame, onFrame refreshes combatCanBeUsed, follows
 * the animation layer and then counts the timer down. Whichever runs out first, the timer or the
 * layer's clips, leads to disableCombat, which disarms the limbs and starts the trails' fade.
 */
#include "damage/combat/close_combat_system.h"

#include "damage/combat/hit_combat.h"
#include "foundation/menu/menu_pause.h"
#include "foundation/motor/player_controller.h"
#include "movement/gravity/character/gravity_system.h"
#include "platform/animation/animator.h"
#include "platform/physics/collider.h"
#include "platform/render/line_renderer.h"
#include "powers/controller/other_powers.h"
#include "weapons/manager/player_weapons_manager.h"

namespace game {

ENUM(closeCombatSystem::colliderPlace, leg, arm, both);
RECORD(closeCombatSystem::combatLimbInfo, FIELDS(name, hitDamage, limb, limbType, trail, hitCombatManager, trigger));

COMPONENT(closeCombatSystem,
          FIELDS(animator, playerControllerManager, gravityManager, weaponsManager, powersManager, pauseManager,
                 combatSystemEnabled, currentPlayerMode, useEventsOnStateChange, evenOnStateEnabled,
                 eventOnStateDisabled, combatCanBeUsed, combatLimbList, combatLayerIndex, punchIDName, kickIDName,
                 controlledByAI, alwaysKicks, alwaysPunchs, makeFullCombos, alternateKickAndPunchs, randomAttack,
                 (minTimeBetweenAttacks, "s", 0), hitCombatTemplate, layerMaskToDamage, defaultArmHitDamage,
                 defaultLegHitDamage, addForceMultiplier, showGizmo, gizmoColor, gizmoLabelColor, gizmoRadius),
          STATE(npunch, nkick, (timerCombat, "s"), fighting),
          METHODS(setCurrentPlayerMode, inputPunch, inputKick, punch, kick, disableCombat, enableOrDisableTriggers,
                  AIMeleeAttack, startOverride, stopOverride, overrideTurretControlState, getCombatTemplates,
                  assignBasicCombatTriggers, udpateHitCombatInfo, removeLimbParts, drawGizmos));

namespace {

constexpr int maxPunches = 3;
constexpr int maxKicks = 4;
constexpr float firstPunchSeconds = 0.33f;
constexpr float firstKickSeconds = 0.96f;
constexpr float trailSeconds = 1;

} // namespace

void closeCombatSystem::setCurrentPlayerMode(bool state) {
    currentPlayerMode = state;
    if (useEventsOnStateChange) (state ? evenOnStateEnabled : eventOnStateDisabled)();
}

// A manager that is not assigned does not forbid combat, so a character without powers or weapons
// can still fight.
bool closeCombatSystem::canUseCombat() const {
    if (!currentPlayerMode || !combatSystemEnabled) return false;
    const Ref<playerController> motor = playerControllerManager;
    if (motor && (motor->isGravityPowerActive() || !motor->isPlayerOnGround() || motor->usingDevice)) return false;
    return !(powersManager && powersManager->usingPowers) && !(weaponsManager && weaponsManager->isUsingWeapons()) &&
           !(gravityManager && gravityManager->dead) && !(pauseManager && pauseManager->playerMenuActive);
}

// Relies on the permission that onFrame last stored. Clearing nkick makes a punch after two kicks
// count as punch 1; a fourth punch in a row is ignored until the count is reset.
void closeCombatSystem::punch() {
    if (!combatCanBeUsed || npunch >= maxPunches) return;
    nkick = 0;
    strike(colliderPlace::arm, ++npunch, firstPunchSeconds);
}

void closeCombatSystem::kick() {
    if (!combatCanBeUsed || nkick >= maxKicks) return;
    npunch = 0;
    strike(colliderPlace::leg, ++nkick, firstKickSeconds);
}

// The first blow sets the window outright, and later ones add the length of the clip that
// watchCombatLayer saw last. With 0.2 seconds left and a 0.5 second clip, a second punch leaves
// 0.7.
void closeCombatSystem::strike(colliderPlace place, int count, float firstBlowSeconds) {
    if (count == 1) {
        timerCombat = firstBlowSeconds;
        changeCollidersState(true, place, true);
    } else {
        timerCombat += currentAnimLenght;
    }
    updateAnimator();
}

void closeCombatSystem::updateAnimator() {
    animator->setInt(punchIDName, npunch);
    animator->setInt(kickIDName, nkick);
}

void closeCombatSystem::disableCombat() {
    npunch = nkick = 0;
    // Must be exactly 0, because the countdown can overshoot below it and onFrame fades the trails
    // only when the timer equals 0.
    timerCombat = 0;
    updateAnimator();
    // The limbs stop hurting at once, but their trails stay on for fadeTrails to shorten.
    changeCollidersState(false, colliderPlace::both, false);
    trailTimer = trailSeconds;
}

void closeCombatSystem::enableOrDisableTriggers(bool state) {
    for (const combatLimbInfo& limb : combatLimbList)
        limb.trigger->setEnabled(state);
}

void closeCombatSystem::changeCollidersState(bool state, colliderPlace place, bool trail) {
    for (const combatLimbInfo& limb : combatLimbList) {
        if (limb.limbType != place && place != colliderPlace::both) continue;
        limb.hitCombatManager->setCurrentState(state);
        if (trail && limb.trail) {
            limb.trail->setEnabled(state);
            limb.trail->time = trailSeconds;
        }
    }
}

void closeCombatSystem::onFrame() {
    combatCanBeUsed = canUseCombat();
    // Keeps watching when the mode is switched off in mid-blow, so that the end of the clip is
    // still noticed.
    if (currentPlayerMode || fighting) watchCombatLayer();
    if (timerCombat > 0) {
        trailTimer = 0;
        timerCombat -= Clock::frameTime();
        if (timerCombat <= 0) disableCombat();
    }
    if (trailTimer > 0 && timerCombat == 0) fadeTrails();
}

// The exchange clears fighting while testing it, so an empty layer ends the combo once and not on
// every frame.
void closeCombatSystem::watchCombatLayer() {
    const auto clips = animator->currentClips(combatLayerIndex);
    if (!clips.empty()) {
        currentAnimLenght = clips.last()->length;
        fighting = true;
    } else if (std::exchange(fighting, false)) {
        disableCombat();
    }
}

// Each trail's time shrinks from one second in step with trailTimer, so the streak shortens before
// its renderer is switched off.
void closeCombatSystem::fadeTrails() {
    trailTimer = std::max(trailTimer - Clock::frameTime(), 0.0f);
    if (trailTimer == 0) changeCollidersState(false, colliderPlace::both, true);
    for (const combatLimbInfo& limb : combatLimbList)
        if (limb.trail && limb.trail->time > 0) limb.trail->time -= Clock::frameTime();
}

void closeCombatSystem::AIMeleeAttack() {
    if (!makeFullCombos && Clock::now() <= lastTimeAttack + minTimeBetweenAttacks) return;
    bool kicked = false;
    bool punched = false;
    // The local flags note this call's choice while the settings below still read the previous
    // call's. Alternating after a punch therefore runs attack(true), a kick.
    const auto attack = [&](bool withKick) {
        withKick ? kick() : punch();
        (withKick ? kicked : punched) = true;
    };
    if (randomAttack) attack(Random().index(0, 2) == 1);
    const bool hasAttacked = lastAttackKick || lastAttackPunch;
    if (makeFullCombos && hasAttacked) attack(lastAttackKick);
    if (alternateKickAndPunchs && hasAttacked) attack(lastAttackPunch);

    lastTimeAttack = Clock::now();
    // If several settings attacked in one call, a kick outranks a punch as the kind remembered.
    // Without an attack the earlier memory stays.
    if (kicked || punched) {
        lastAttackKick = kicked;
        lastAttackPunch = !kicked;
    }
}

} // namespace game
