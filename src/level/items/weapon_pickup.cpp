/*
 * A pickup shows its effect, plays its sound, hands over the weapon and then destroys itself.
 */
#include "level/items/weapon_pickup.h"

#include "level/audio/global_audio_player.h"
#include "level/enemies/enemy_ai.h"
#include "level/units/effects.h"

namespace game {

COMPONENT(WeaponPickup, FIELDS(weapon, ANim_Trigger, SFX, pickupEffect, pickUpRange, mesh),
          METHODS(OnPickup, GiveWeaponToPlayer));

void WeaponPickup::OnPickup(Ref<SceneObject> picker) {
    showEffect(pickupEffect, object->position());
    GlobalAudioPlayer::PlaySFX(SFX);
    GiveWeaponToPlayer(picker);
    destroy(object);
}

void WeaponPickup::GiveWeaponToPlayer(Ref<SceneObject> picker) {
    // The weapon goes to a picker that has an EnemyAI; for another picker the pickup is used up
    // all the same.
    if (const auto enemy = picker->get<EnemyAI>()) enemy->equipWeapon(weapon);
}

} // namespace game
