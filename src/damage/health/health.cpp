/*
 * Keeps a character's hit points in order around the damage itself: the setup at the start,
 * healing and regeneration, sedation and the health bar. `onStart` binds the body parts to this
 * component and finds a bar, and `onFrame` then drives regeneration and forgets old projectiles.
 * Healing goes through `getHealth`, which also brings the bar and `auxHealthAmount` up to date.
 * `lastDamageTime` links this to the taking of damage, as it times both regeneration and the
 * memory of projectiles.
 */
#include "damage/health/health.h"

#include "damage/health/character_damage_receiver.h"
#include "damage/ragdoll/ragdoll_activator.h"
#include "hud/damage_in_screen.h"
#include "hud/health_bar_management_system.h"
#include "platform/physics/collider.h"
#include "platform/render/particle_emitter.h"
#include "platform/ui/slider.h"

namespace game {

RECORD(health::weakSpot,
       FIELDS(name, spotTransform, damageMultiplier, killedWithOneShoot, needMinValueToBeKilled, minValueToBeKilled,
              weakSpotColor, sendFunctionWhenDamage, sendFunctionWhenDie, damageFunction, useHealthAmountOnSpot,
              healhtAmountOnSpot, killCharacterOnEmtpyHealthAmountOnSpot, eventOnEmtpyHealthAmountOnSpot),
       STATE(healthAmountOnSpotEmtpy));
RECORD(health::enemySettings, FIELDS(useHealthSlider, enemyHealthSlider, sliderOffset, useRaycastToCheckVisible, layer,
                                     enemyName, allyName, enemySliderColor, allySliderColor, nameTextColor));
RECORD(health::advancedSettingsClass,
       FIELDS(notHuman, useWeakSpots, weakSpots, useHealthAmountOnSpotEnabled, haveRagdoll,
              allowPushCharacterOnExplosions, activateRagdollOnDamageReceived, minDamageToEnableRagdoll,
              ragdollCanReceiveDamageOnImpact, ragdollEvent, showGizmo, gizmoLabelColor, alphaColor, gizmoRadius));
RECORD(health::damageFunctionInfo, FIELDS(Name, damageFunctionCall, damageRecived));

// `killCharacter` has two forms, so it is listed apart, with `void` picking the one without
// arguments.
COMPONENT(health,
          FIELDS(healthAmount, maxhealthAmount, regenerateHealth, constantRegenerate,
                 (regenerateSpeed, "hit points/s", 0), (regenerateTime, "s", 0), regenerateAmount, invincible,
                 receiveDamageEvenDead, advancedSettings, damageTemplate, damageFunctionCall, damageFunction,
                 useExtraDamageFunctions, (delayInDamageFunctions, "s", 0), extraDamageFunctionList,
                 playerControllerManager, damageInScreenManager, scorchMarkTemplate, deadFuncionCall, deadFuncion,
                 useExtraDeadFunctions, (delayInExtraDeadFunctions, "s", 0), extraDeadFunctionCall,
                 resurrectFunctionCall, ragdollManager, canBeSedated, awakeOnDamageIfSedated, useEventOnSedate,
                 sedateStartEvent, sedateEndEvent, healthSlider, settings, enemyTag, friendTag, characterName,
                 placeToShoot, placeToShootActive, showWeakSpotsInScannerMode, weakSpotMesh,
                 (weakSpotMeshAlphaValue, "", 0, 1), impactDecalIndex, customDamageReceiverList, useImpactSurface,
                 getImpactListEveryFrame, impactDecalList),
          STATE(auxHealthAmount, (lastDamageTime, "s"), dead, sedateActive, sedateUntilReceiveDamageState,
                (currentSedateDuration, "s"), damageReceiverList, projectilesReceived),
          METHODS(getHealth, addAuxHealthAmount, takeHealth, takeConstantDamage, setInvincibleState, stopDamageOverTime,
                  killByButton, callExtraDeadFunctions, resurrect, setSedateState, updateSlider, removeHealthSlider,
                  setSliderVisibleState, hacked, changePlaceToShootPosition, checkIfEnabledStateCanChange,
                  setHumanoidWeaKSpots, addDamageReceiversToRagdoll, removeDamageReceiversFromRagdoll,
                  getImpactListInfo, drawGizmos),
          OVERLOAD(killCharacter, void));

namespace {

// Counted from `lastDamageTime`, so each new wound prolongs it for all remembered projectiles:
// after hits at 1.0 s and 1.2 s, the list is cleared once 1.5 s has passed.
constexpr float projectileMemorySeconds = 0.3f;

} // namespace

void health::onStart() {
    // Overwrites any maximum set beforehand. It must precede `registerHealthBar`, which hands the
    // maximum to the bar.
    maxhealthAmount = auxHealthAmount = healthAmount;
    if (damageTemplate) {
        const Ref<SceneObject> effect = clone(damageTemplate, object);
        effect->setLocalPosition(Vec3::zero);
        // Stays null if the clone has no emitter; `announceDamage` tests for that.
        damageEffect = effect->get<ParticleEmitter>();
    }
    if (scorchMarkTemplate) scorchMarkTemplate->setActive(false);
    registerHealthBar();
    claimBodyParts();
    if (placeToShootActive) {
        if (!placeToShoot) placeToShoot = createObject("Place To Shoot", object);
        // Remembered because `changePlaceToShootPosition` measures from here.
        originalPlaceToShootPosition = placeToShoot->localPosition();
    }
}

// Rebinds each receiver below the object, whatever character it was set to before. If there is
// none, the object gets one itself, with a multiplier of 1, so that it can still be hit; that one
// is not entered in `damageReceiverList`.
void health::claimBodyParts() {
    for (const auto receiver : object->getAllInChildren<characterDamageReceiver>()) {
        receiver->setCharacter(object);
        damageReceiverList.add(receiver);
        if (showWeakSpotsInScannerMode && weakSpotMesh && receiver->object->get<Collider>())
            addScannerMesh(receiver->object);
    }
    if (damageReceiverList.empty()) object->add<characterDamageReceiver>()->setCharacter(object);
}

// Lays a copy of `weakSpotMesh` over a body part. The weak spot is matched by its transform, so it
// has to name the very object that carries the receiver.
void health::addScannerMesh(Ref<Transform> bodyPart) {
    const Ref<SceneObject> mesh = clone(weakSpotMesh, bodyPart->position(), bodyPart->rotation(), bodyPart);
    mesh->setLocalScale(Vec3::one);
    const auto spot = advancedSettings.weakSpots.find([&](auto other) { return other->spotTransform == bodyPart; });
    // A part that is no weak spot keeps its mesh in the template's colours.
    if (!spot) return;
    for (const auto renderer : mesh->getAllInChildren<Renderer>())
        for (const auto& material : renderer->ownMaterials())
            material->color = spot->weakSpotColor.withAlpha(weakSpotMeshAlphaValue);
}

void health::onFrame() {
    // Until this clears the list, `acceptsHit` turns a remembered projectile away, which stops one
    // bullet from hurting through several colliders.
    if (Clock::now() > lastDamageTime + projectileMemorySeconds) projectilesReceived.clear();
    if (regenerateHealth && !dead) regenerate();
}

// Works in steps or continuously. With a `regenerateTime` of 2 and damage at 10 s, steps come
// after 12 s, 14 s and so on; in constant mode, a speed of 20 gives 1 point in a frame of 0.05 s.
void health::regenerate() {
    if (healthAmount >= maxhealthAmount || Clock::now() <= lastDamageTime + regenerateTime) return;
    if (!constantRegenerate) {
        getHealth(regenerateAmount);
        // Restarts the wait for the next step. Without it, a step would follow on every frame.
        lastDamageTime = Clock::now();
    } else if (regenerateSpeed > 0) {
        getHealth(regenerateSpeed * Clock::frameTime());
    }
}

// Only the upper end is clamped, so `amount` should not be negative: at 90 of 100, healing 30
// gives 100. The dead gain nothing.
void health::getHealth(float amount) {
    // Comes before the change, so the display is given the hit points from before the healing.
    if (damageInScreenManager) damageInScreenManager->showScreenInfo(amount, false, Vec3::zero, healthAmount);
    if (!dead) {
        healthAmount = std::min(maxhealthAmount, healthAmount + amount);
        updateSlider(healthAmount);
    }
    // Drops what `addAuxHealthAmount` had reserved, now that hit points have really arrived. At 60
    // of 100 with 30 reserved, `getHealthAmountToLimit` gives 10; after healing those 30, it still
    // gives 10.
    auxHealthAmount = healthAmount;
}

void health::resurrect() {
    dead = false;
    healthAmount = maxhealthAmount;
    updateSlider(healthAmount);
    // Raised last, so listeners find the character alive and at full health.
    resurrectFunctionCall();
}

// Only prepares the state and hands over to the ragdoll; `sedateActive` changes when
// `setSedateState` is called.
void health::sedateCharacter(Vec3 position, float sedateDelay, bool useWeakSpotToReduceDelay,
                             bool sedateUntilReceiveDamage, float sedateDuration) {
    if (!advancedSettings.haveRagdoll || !ragdollManager || !canBeSedated) return;
    // The spot's multiplier is taken off the delay as seconds: 5 s at a multiplier of 2 leaves 3
    // s, and 1 s leaves 0. The index is -1 when no spot is wanted or found, and the delay then
    // stays whole.
    if (const int index = useWeakSpotToReduceDelay ? getClosesWeakSpotIndex(position) : -1; index >= 0)
        sedateDelay = std::max(sedateDelay - advancedSettings.weakSpots[index]->damageMultiplier, 0.0f);
    // `setDamage` reads this to decide whether a wound wakes the character.
    sedateUntilReceiveDamageState = sedateUntilReceiveDamage;
    currentSedateDuration = sedateUntilReceiveDamage ? 0 : sedateDuration;
    ragdollManager->sedateCharacter(sedateDelay, sedateUntilReceiveDamage, sedateDuration);
}

void health::setSedateState(bool state) {
    sedateActive = state;
    // The flag follows the ragdoll even after death, but the events are for the living.
    if (!dead && useEventOnSedate) (state ? sedateStartEvent : sedateEndEvent)();
}

void health::setImpactReceivedInfo(Vec3 impactVelocity, Ref<Collider> impactCollider) {
    if (advancedSettings.haveRagdoll && ragdollManager)
        ragdollManager->setImpactReceivedInfo(impactVelocity, impactCollider);
}

void health::changePlaceToShootPosition(bool state) {
    if (!placeToShoot) return;
    // Set from the remembered position and not from the current one, so calling this twice with
    // true lowers it only once.
    placeToShoot->setLocalPosition(originalPlaceToShootPosition - (state ? placeToShoot->up() : Vec3::zero));
}

void health::checkIfEnabledStateCanChange(bool state) {
    // With `receiveDamageEvenDead` the component ignores the request, since it still has to take
    // hits on the body.
    if (!receiveDamageEvenDead) setEnabled(state);
}

// An own `healthSlider` wins. Otherwise a bar is asked of the hub, and `healthBarManager` is set
// on that path alone, which is how `hasHubBar` tells the two apart.
void health::registerHealthBar() {
    hasHealthSlider = bool(healthSlider);
    if (healthSlider || !settings.useHealthSlider || !settings.enemyHealthSlider) return;
    healthBarManager = findComponent<healthBarManagementSystem>();
    if (!healthBarManager) return;
    // Whatever lacks the enemy tag gets the name and colour of an ally.
    const bool isEnemy = object->hasTag(enemyTag);
    characterName = isEnemy ? settings.enemyName : settings.allyName;
    currentID = healthBarManager->addNewTargetSlider(object, settings.enemyHealthSlider, settings.sliderOffset,
                                                     maxhealthAmount, characterName, settings.nameTextColor,
                                                     isEnemy ? settings.enemySliderColor : settings.allySliderColor);
    // Set only after `currentID` holds the new bar, because the calls to the hub depend on both.
    hasHealthSlider = true;
}

void health::updateSlider(float value) {
    if (hasHealthSlider && healthSlider)
        healthSlider->setValue(value);
    else if (hasHubBar())
        healthBarManager->updateSliderAmount(currentID, value);
}

// Takes away only a bar of the hub; an own `healthSlider` stays in place.
void health::removeHealthSlider() {
    if (hasHubBar()) healthBarManager->removeTargetSlider(currentID);
}

void health::setSliderVisibleState(bool state) {
    if (hasHubBar()) healthBarManager->setSliderVisibleState(currentID, state);
}

void health::setSliderVisibleStateForPlayer(Ref<SceneObject> player, bool state) {
    if (hasHubBar()) healthBarManager->setSliderVisibleStateForPlayer(currentID, player, state);
}

void health::setSliderInfo(const std::string& name, Color color) {
    // Without a bar in the hub, `characterName` stays as it was too.
    if (!hasHubBar()) return;
    healthBarManager->udpateSliderInfo(currentID, name, settings.nameTextColor, color);
    characterName = name;
}

} // namespace game
