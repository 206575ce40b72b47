/*
 * Refills a player's health and energy frame by frame, from the button's use until both are full
 * or the player leaves. The trigger handlers keep the player and whether they are inside, and
 * onFrame does the rest: refill, offer the button, run the clip back. The flag fullyHealed links
 * these steps: stopHealing sets it to end a run, which lets the clip return, and offerButton
 * clears it for a player who lacks something, without which healPlayer does nothing.
 */
#include "inventory/dispensers/recharger_station.h"

#include "damage/health/health.h"
#include "damage/router/apply_damage.h"
#include "platform/animation/clip_player.h"
#include "platform/audio/sound_source.h"
#include "platform/physics/collider.h"
#include "powers/controller/other_powers.h"

namespace game {

COMPONENT(rechargerStation, FIELDS((healSpeed, "1/s", 0), animationName, sound, button),
          STATE(player, powerManager, inside, healing, fullyHealed, playingAnimationForward, healthAmount,
                maxHealthAmount, powerAmount, maxPowerAmount),
          METHODS(healPlayer, stopHealing));

void rechargerStation::onStart() {
    clips = object->get<ClipPlayer>();
    audio = object->get<SoundSource>();
    audio->clip = sound;
    setButtonEnabled(false);
}

void rechargerStation::setButtonEnabled(bool state) { button->get<Collider>()->setEnabled(state); }

void rechargerStation::onTriggerEnter(Ref<Collider> other) {
    if (!other->object->hasTag("Player")) return;
    player = other->object;
    powerManager = player->get<otherPowers>();
    inside = true;
}

/// Only a refill under way stops, and marks the station full: one that was merely offered is still offered on the
/// way back, and must start.
void rechargerStation::onTriggerExit(Ref<Collider> other) {
    if (!other->object->hasTag("Player")) return;
    inside = false;
    if (healing) stopHealing();
}

void rechargerStation::healPlayer() {
    // Leaving does not turn the button's collider off, so a use from outside the trigger has to be
    // refused here.
    if (!inside || fullyHealed) return;
    healing = true;
    playingAnimationForward = true;
    clips->setSpeed(animationName, 1);
    clips->play(animationName);
    audio->loop = true;
    audio->play();
    setButtonEnabled(false);
}

void rechargerStation::stopHealing() {
    healing = false;
    fullyHealed = true;
    // The loop that is playing plays out.
    audio->loop = false;
}

void rechargerStation::onFrame() {
    if (healing && !fullyHealed) refill();
    // The button's collider doubles as the mark that the offer is made: once it is on, the
    // player's values are not read again for the offer.
    if (inside && !healing && !button->get<Collider>()->isEnabled()) offerButton();
    if (playingAnimationForward) returnClip();
}

void rechargerStation::readPlayer() {
    // Needs a player who has entered the trigger, as that is what sets both references.
    healthAmount = applyDamage::getCurrentHealthAmount(player);
    maxHealthAmount = applyDamage::getMaxHealthAmount(player);
    powerAmount = powerManager->getCurrentEnergyAmount();
    maxPowerAmount = powerManager->getMaxEnergyAmount();
}

void rechargerStation::refill() {
    readPlayer();
    // At a healSpeed of 10, a frame of 0.02 s gives 0.2 to each value that is not yet full.
    // Fullness is judged on the values read before this step, so the run stops on a later frame
    // than the one that filled the last value.
    const float step = Clock::frameTime() * healSpeed;
    const bool healthFull = healthAmount >= maxHealthAmount;
    const bool energyFull = powerAmount >= maxPowerAmount;
    if (!healthFull) player->get<health>()->getHealth(step);
    if (!energyFull) powerManager->getEnergy(step);
    if (healthFull && energyFull) stopHealing();
}

/// A player who lacks health or energy may start the station.
void rechargerStation::offerButton() {
    readPlayer();
    if (healthAmount >= maxHealthAmount && powerAmount >= maxPowerAmount) return;
    fullyHealed = false;
    setButtonEnabled(true);
}

void rechargerStation::returnClip() {
    // The way back waits for both the end of the forward clip and the end of the refill, whichever
    // comes later.
    if (clips->isPlaying() || !fullyHealed) return;
    playingAnimationForward = false;
    clips->setSpeed(animationName, -1);
    // At speed -1 the clip runs toward its start, so it has to begin at its end.
    clips->setTime(animationName, clips->length(animationName));
    clips->play(animationName);
}

} // namespace game
