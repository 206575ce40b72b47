/*
 * Carries a hit from its arrival to its consequences. Kills, damage over time and damage to
 * oneself all end in `setDamage`, so its tests apply to each of them. It turns unwanted hits away,
 * lets a weak spot change the amount, takes the hit points off and then tells the listeners. A
 * living character goes on to `reactToWound` or `die`. Events run in the midst of this and may
 * call back in, so flags are set before the events that could depend on them.
 */
#include "damage/health/damage_over_time.h"
#include "damage/health/health.h"
#include "damage/ragdoll/ragdoll_activator.h"
#include "foundation/motor/player_controller.h"
#include "hud/damage_in_screen.h"
#include "map/map_object_information.h"
#include "platform/physics/physics.h"
#include "platform/render/particle_emitter.h"

namespace game {

namespace {

// Height above the object's position at which `hurtSelf` places its hits.
constexpr float chestHeight = 1.5f;
constexpr float scorchReach = 200;
constexpr float scorchLift = 0.03f; ///< Keeps the mark from flickering in the ground.

} // namespace

void health::setDamage(float amount, Vec3 fromDirection, Vec3 damagePos, Ref<SceneObject> attacker,
                       Ref<SceneObject> projectile, bool damageConstant, bool searchClosestWeakSpot) {
    // Stands before `acceptsHit`, so a hit ignored here does not use up its projectile.
    if (invincible || amount <= 0 || (dead && !receiveDamageEvenDead)) return;
    if (!acceptsHit(projectile, damageConstant)) return;

    // What belongs to this hit stays local: its events may well deal another.
    const bool recivingDamageAfterDeath = dead;
    const int spotIndex =
        advancedSettings.useWeakSpots && searchClosestWeakSpot ? getClosesWeakSpotIndex(damagePos) : -1;
    // Held by itself and not by index, so an event that changes the list cannot swap the spot
    // under this hit.
    const Shared<weakSpot> currentWeakSpot = spotIndex >= 0 ? advancedSettings.weakSpots[spotIndex] : nullptr;
    // A hit that would kill anyway bypasses the spot. With 50 hit points and a multiplier of 0.5,
    // a hit of 40 takes 20, but one of 60 still kills.
    if (currentWeakSpot && (amount < healthAmount || recivingDamageAfterDeath))
        amount = damageOnSpot(currentWeakSpot, amount);

    // What is really lost: a hit of 50 on 30 hit points counts as 30, and on a dead character as
    // 0. The reactions below are judged by this amount.
    const float applied = std::min(amount, healthAmount);
    healthAmount -= applied;
    auxHealthAmount = healthAmount;
    updateSlider(healthAmount);

    if (!recivingDamageAfterDeath) {
        // Its listeners may wound or kill again, so the hit points and `dead` are read afresh
        // afterwards, and `die` is not run a second time.
        announceDamage(applied, fromDirection, damagePos, attacker);
        if (healthAmount > 0)
            reactToWound(applied);
        else if (!dead)
            die(fromDirection, damagePos);
    }
    // Follows `die`, so that `sendFunctionWhenDie` already sees the death that this hit caused.
    if (currentWeakSpot && (currentWeakSpot->sendFunctionWhenDamage || (currentWeakSpot->sendFunctionWhenDie && dead)))
        currentWeakSpot->damageFunction();

    const bool wakes = sedateActive && (awakeOnDamageIfSedated || sedateUntilReceiveDamageState);
    if (wakes && !recivingDamageAfterDeath && ragdollManager) ragdollManager->stopSedateStateRoutine();
}

// Also records the projectile, so asking twice about the same one gives false the second time.
// Constant damage, and damage without a projectile, passes unrecorded.
bool health::acceptsHit(Ref<SceneObject> projectile, bool damageConstant) {
    // Destroyed projectiles are dropped first, so that they do not linger in the list.
    projectilesReceived.removeWhere([](Ref<SceneObject> known) { return !known; });
    if (!damageConstant && projectile && !projectilesReceived.addOnce(projectile)) return false;
    // The vehicle shields its driver.
    const Ref<playerController> motor = playerControllerManager;
    // Someone who drives remotely is not inside the vehicle and can be hurt.
    return !(motor && motor->isPlayerDriving() && !motor->isDrivingRemotely());
}

// Returns the amount to take, after the one-shot rule or the multiplier, and charges it to the
// spot's own store if it has one. With a store of 30 and a multiplier of 2, a first hit of 10
// leaves 10 and a second one empties it.
float health::damageOnSpot(Shared<weakSpot> spot, float amount) {
    if (spot->killedWithOneShoot) {
        // The minimum itself is not enough: with 20, a hit of 20 stays 20, while 21 takes all hit
        // points.
        if (!spot->needMinValueToBeKilled || amount > spot->minValueToBeKilled) amount = healthAmount;
    } else if (!advancedSettings.notHuman) {
        amount *= spot->damageMultiplier;
    }

    if (!advancedSettings.useHealthAmountOnSpotEnabled || !spot->useHealthAmountOnSpot || spot->healthAmountOnSpotEmtpy)
        return amount;
    spot->healhtAmountOnSpot -= amount;
    if (spot->healhtAmountOnSpot > 0) return amount;
    // Set before the event, so a further hit from a listener does not raise it again.
    spot->healthAmountOnSpotEmtpy = true;
    spot->eventOnEmtpyHealthAmountOnSpot();
    return spot->killCharacterOnEmtpyHealthAmountOnSpot ? healthAmount : amount;
}

int health::getClosesWeakSpotIndex(Vec3 collisionPosition) const {
    const auto& spots = advancedSettings.weakSpots;
    int closest = -1;
    float closestDistance = infinity;
    for (int i = 0; i < spots.size(); ++i) {
        if (!spots[i]->spotTransform) continue;
        const float away = distance(spots[i]->spotTransform->position(), collisionPosition);
        // Being strict, this keeps the earlier spot when two are equally near.
        if (away < closestDistance) {
            closestDistance = away;
            closest = i;
        }
    }
    if (advancedSettings.showGizmo && closest >= 0) logInfo(spots[closest]->name);
    return closest;
}

void health::announceDamage(float applied, Vec3 fromDirection, Vec3 damagePos, Ref<SceneObject> attacker) {
    damageFunctionCall();
    if (!damageFunction.empty()) object->send(damageFunction, attacker);
    // Restarts the wait for regeneration and the time for which projectiles are remembered.
    lastDamageTime = Clock::now();
    if (damageEffect) {
        damageEffect->object->setPose(damagePos, Quat::look(fromDirection));
        damageEffect->play();
    }
    if (damageInScreenManager) damageInScreenManager->showScreenInfo(applied, true, fromDirection, healthAmount);
}

void health::reactToWound(float applied) {
    if (advancedSettings.haveRagdoll && advancedSettings.activateRagdollOnDamageReceived &&
        applied >= advancedSettings.minDamageToEnableRagdoll)
        advancedSettings.ragdollEvent();
    if (!useExtraDamageFunctions) return;
    // Each entry is an upper bound, and several can answer: with bounds of 10, 25 and 50, a wound
    // of 20 raises the last two.
    for (const damageFunctionInfo& entry : extraDamageFunctionList)
        if (entry.damageRecived >= applied) entry.damageFunctionCall();
}

void health::die(Vec3 fromDirection, Vec3 damagePos) {
    healthAmount = 0;
    removeHealthSlider();
    // Set before the events, so a hit dealt by one of them counts as damage after death.
    dead = true;
    deadFuncionCall();
    if (!deadFuncion.empty()) {
        // Reversed, so it points back to where the hit came from.
        object->send("deathDirection", -fromDirection);
        object->send(deadFuncion, damagePos);
    }
    const auto mapEntry = object->get<mapObjectInformation>();
    // The player's entry stays on the map after death.
    if (mapEntry && !object->hasTag("Player")) mapEntry->removeMapObject();
    if (useExtraDeadFunctions) callExtraDeadFunctions();
    if (scorchMarkTemplate) layScorchMark();
}

void health::layScorchMark() {
    scorchMarkTemplate->setActive(true);
    // Detached, so the mark stays behind when the body moves or is removed.
    scorchMarkTemplate->setParent(nullptr);
    // From just above the feet, since a ray skips the ground that it starts on.
    const Vec3 from = object->position() + object->up() * scorchLift;
    // If no surface of that layer lies within reach, the mark is not moved onto one.
    if (const RayHit hit = Physics::castRay(from, -object->up(), scorchReach, settings.layer))
        scorchMarkTemplate->setPosition(hit.point + hit.normal * scorchLift);
}

void health::callExtraDeadFunctions() { startSequence(raiseExtraDeadFunctions()); }

Sequence health::raiseExtraDeadFunctions() {
    co_await seconds(delayInExtraDeadFunctions);
    extraDeadFunctionCall();
}

// Asks for exactly the hit points left and for no weak spot. As an ordinary hit, it can still be
// refused, for instance when the character is `invincible`.
void health::killCharacter(Vec3 fromDirection, Vec3 damagePos, Ref<SceneObject> attacker, Ref<SceneObject> projectile,
                           bool damageConstant) {
    setDamage(healthAmount, fromDirection, damagePos, attacker, projectile, damageConstant, false);
}

// Passing the object as projectile means that a second `takeHealth` within the memory of the first
// is refused; constant damage is not.
void health::hurtSelf(float amount, bool damageConstant) {
    const Vec3 chest = object->position() + object->up() * chestHeight;
    setDamage(amount, object->forward(), chest, object, object, damageConstant, false);
}

void health::damageSpot(int elementIndex, float damageAmount) {
    if (!advancedSettings.weakSpots.hasIndex(elementIndex)) return;
    // Gives the spot's own position, so that the search for the nearest spot leads back to it.
    // This needs `useWeakSpots`; otherwise it is a plain hit.
    if (const Ref<Transform> place = advancedSettings.weakSpots[elementIndex]->spotTransform)
        setDamage(damageAmount, object->forward(), place->position(), object, object, false, true);
}

void health::setDamageTargetOverTimeState(float damageOverTimeDelay, float damageOverTimeDuration,
                                          float damageOverTimeAmount, float damageOverTimeRate,
                                          bool damageOverTimeToDeath) {
    restart(damageOverTimeRoutine,
            hurtOverTime(
                damageOverTimeDelay, damageOverTimeDuration, damageOverTimeRate, damageOverTimeToDeath,
                [this] { return !dead; }, [this, damageOverTimeAmount] { takeConstantDamage(damageOverTimeAmount); }));
}

} // namespace game
