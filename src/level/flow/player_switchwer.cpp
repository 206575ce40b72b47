/*
 * Swaps the level between the runner's world and the fight. start_fight hides the one and shows
 * the other, and Switch_Player reverses it, so a fight must have started before Switch_Player or
 * CheckType can use the fighter. The spawner's active state tells the first fight from later ones.
 * Showing this object again after a fight triggers onEnable, which closes the surplus roofs anew.
 */
#include "level/flow/player_switchwer.h"

#include "common/showing.h"
#include "level/fighter/player_combat/player_combat.h"
#include "level/flow/game_data.h"
#include "level/flow/switch.h"
#include "level/props/building_texture_handler.h"
#include "level/screens/image_fade.h"
#include "level/waves/enemy_wave_system.h"

namespace game {

COMPONENT(player_switchwer, BASE(LevelPhases),
          FIELDS(buildings, PreCam, fighting_player_spawn_pos, locked_cam_obj, moving_player_cam, fade_manager, _Switch,
                 FightingControls, SwordControls, BaseBallBatControls),
          STATE(levelToSapwn),
          METHODS(start_fight, Switch_Player, enable_enemy_spawner, SpawnEnemy, CheckType, ChangeTexturesOfBuildings));

void player_switchwer::onCreate() {
    // Levels past the end of the wave table draw one of its later entries.
    constexpr int firstReusedEntry = 5, entryCount = 12;
    const int level = game_data::Instance()->level_no;
    // Level 11 still takes entry 11, while level 12 draws from entry 5 upward. The draw is made
    // once and kept, so every call of ChangeTexturesOfBuildings sees the same number of waves.
    levelToSapwn = level < entryCount ? level : Random().index(firstReusedEntry, entryCount);
}

void player_switchwer::ChangeTexturesOfBuildings() {
    if (game_data::Instance()->level_no == 1) return;
    // With three waves and five buildings, the triggers of buildings 3 and 4 are switched off.
    // Nothing is switched on again, so repeated calls do no harm, and District can call this after
    // it replaces the list.
    const int waveCount = enemy_spawner->get<EnemyWave_System>()->LEVELS[levelToSapwn].Waves.size();
    for (int i = waveCount; i < buildings.size(); ++i)
        buildings[i]->get<BuildingTextureHandler>()->MyLevelTrigger->setActive(false);
}

void player_switchwer::start_fight() {
    showRunnerWorld(false);
    // Read before enable_enemy_spawner changes it, and kept for the second test further down.
    const bool firstRoof = !enemy_spawner->isActive();
    if (firstRoof) {
        player = createFighter(fighting_player_spawn_pos->position());
    } else {
        player->setActive(true);
        // The spawner is already active at later roofs, so the wave system has to be asked
        // directly.
        SpawnEnemy();
    }
    showFightWorld(true);
    PreCam->setActive(false);
    if (firstRoof) enable_enemy_spawner();
    CheckType();
}

void player_switchwer::Switch_Player() {
    showRunnerWorld(true);
    player->setActive(false);
    showFightWorld(false);
    _Switch->get<switch_>()->parent_obj->setActive(true);
    _Switch->setActive(true);
}

void player_switchwer::showRunnerWorld(bool shown) {
    // Runs in both directions, so each switch gets one fade.
    fade_manager->get<ImageFade>()->start_fade(1);
    setAllActive({moving_player_cam, locked_cam_obj, moving_player_env}, shown);
}

void player_switchwer::showFightWorld(bool shown) {
    fighting_env->setActive(shown);
    setAllActive(ui_elements, shown);
    allowJoystick(true);
    setAllActive(moving_player_joystick, !shown);
    camera_obj->setActive(shown);
    vocals_sound->setActive(shown);
    info_roof->setActive(!shown);
    // Inverted, because this object belongs to the rooftops.
    object->setActive(!shown);
}

void player_switchwer::SpawnEnemy() { enemy_spawner->get<EnemyWave_System>()->Check_For_EnemySpawn(true); }

void player_switchwer::CheckType() {
    FightingControls->setActive(true);
    player->get<PlayerCombat>()->Switch_COntrols(Level_Type::Fighting);
}

} // namespace game
