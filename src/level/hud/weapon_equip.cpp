/*
 * The selected weapon number is read once at the start and the weapon models are hidden, so that
 * clip events can then show and hide the one model at that index.
 */
#include "level/hud/weapon_equip.h"

#include "level/flow/game_data.h"
#include "platform/audio/sound_source.h"

namespace game {

COMPONENT(weapon_equip, FIELDS(weapons_obj, PlayerVoiceNotes), STATE(weapon_no_to_equip),
          METHODS(Show_Weapon, Hide_Weapon, Player_Voice_WaveEnd));
COMPONENT(ItemManager, FIELDS(AnimTrigger));

void weapon_equip::onStart() {
    weapon_no_to_equip = game_data::Instance()->get_ist_weapon_no();
    for (Ref<SceneObject> weapon : weapons_obj)
        if (weapon) weapon->setActive(false);
}

void weapon_equip::Player_Voice_WaveEnd() {
    // With no clips there is nothing to pick from, so the event stays silent.
    if (PlayerVoiceNotes.empty()) return;
    object->get<SoundSource>()->playOnce(PlayerVoiceNotes[Random().index(0, PlayerVoiceNotes.size())]);
}

} // namespace game
