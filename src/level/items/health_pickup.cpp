/*
 * In each late frame the pickup compares its distance to the known fighters with pickUpRange, and
 * heals one who is nearer before it destroys itself.
 */
#include "level/items/health_pickup.h"

#include "level/audio/global_audio_player.h"
#include "level/units/effects.h"
#include "level/units/health_system.h"

namespace game {

COMPONENT(HealthPickup, FIELDS(RestoreHP, pickupSFX, pickupEffect, pickUpRange, Players), METHODS(AddHealthToPlayer));

void HealthPickup::onLateFrame() {
    for (const Ref<SceneObject> player : Players)
        if (player && distance(player->position(), object->position()) < pickUpRange) AddHealthToPlayer(player);
}

void HealthPickup::AddHealthToPlayer(Ref<SceneObject> player) {
    // A fighter without a HealthSystem gains nothing, yet the pickup is still used up.
    if (const auto hitPoints = player->get<HealthSystem>()) hitPoints->AddHealth(RestoreHP);
    showEffect(pickupEffect, object->position());
    GlobalAudioPlayer::PlaySFXAtPosition(pickupSFX, object->position());
    destroy(object);
}

} // namespace game
