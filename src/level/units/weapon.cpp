/*
 * Wears a carried weapon down, by use or by hit, and swaps its hand copy for the pieces when it
 * breaks.
 */
#include "level/units/weapon.h"

#include "level/audio/global_audio_player.h"
#include "level/units/effects.h"

namespace game {

ENUM(DEGENERATETYPE, DEGENERATEONUSE, DEGENERATEONHIT);
RECORD(Weapon, FIELDS(weaponName, playerHandTemplate, WeaponEndState, (timesToUse, "", 0), degenerateType, damageObject,
                      useSound, breakSound));

void Weapon::onHitSomething() {
    if (wearsOnUse()) return;
    useWeapon();
    // With 2 uses left, this hit leaves 1, so the break sound is in place for the last one.
    if (timesToUse == 1) damageObject->hitSFX = breakSound;
}

void Weapon::BreakWeapon() const {
    if (playerHandTemplate) showEffect(WeaponEndState, playerHandTemplate->position());
}

bool Weapon::giveTo(Ref<SceneObject> carrier, Ref<Transform> hand) {
    // The inflictor is set even when nothing can be shown.
    damageObject->inflictor = carrier;
    if (!playerHandTemplate) return false;
    playerHandTemplate = clone(playerHandTemplate, hand);
    return true;
}

void Weapon::breakInHand() const {
    // For the other kind, onHitSomething hands the break sound to the damage object.
    if (wearsOnUse()) GlobalAudioPlayer::PlaySFX(breakSound);
    destroy(playerHandTemplate);
    BreakWeapon();
}

} // namespace game
