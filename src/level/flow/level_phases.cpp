/*
 * Holds the two steps that game_starter and player_switchwer share: making the fighter and
 * allowing its stick.
 */
#include "level/flow/level_phases.h"

#include "level/flow/game_data.h"
#include "level/input/joy_stick_handler.h"

namespace game {

COMPONENT(LevelPhases, FIELDS(fighting_env, moving_player_env, enemy_spawner, moving_player_joystick, ui_elements,
                              Joy_Stick, vocals_sound, camera_obj, info_roof, PlayerTemplate));

Ref<SceneObject> LevelPhases::createFighter(Vec3 position) const {
    // Character numbers run from 1 to 3, so the list needs four entries and entry 0 is not used.
    const Ref<SceneObject> fighter = PlayerTemplate[game_data::Instance()->get_ist_character_no()];
    return clone(fighter, position, fighter->rotation());
}

void LevelPhases::allowJoystick(bool allowed) const { Joy_Stick->get<Joy_Stick_Handler>()->Can_Use_Joystick = allowed; }

} // namespace game
