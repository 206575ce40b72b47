#pragma once

#include "game.h"
#include "level/flow/level_phases.h"

namespace game {

/// Takes the level from the rooftops into a fight, and back. Its own object is hidden during a fight.
class player_switchwer : public LevelPhases {
public:
    List<Ref<SceneObject>> buildings; ///< The fight buildings, in running order.
    int levelToSapwn = 0;             ///< This level's entry of the wave table.
    Ref<SceneObject> PreCam;          ///< Hidden when a fight starts.
    Ref<SceneObject> fighting_player_spawn_pos;
    Ref<SceneObject> locked_cam_obj;
    Ref<SceneObject> moving_player_cam;
    Ref<SceneObject> fade_manager;
    Ref<SceneObject> _Switch; ///< The runner.
    Ref<SceneObject> FightingControls;
    Ref<SceneObject> SwordControls;
    Ref<SceneObject> BaseBallBatControls;

    /// The fighter is made at the first roof, and afterwards only shown and hidden.
    void start_fight();
    /// Back to the runner, where it stood.
    void Switch_Player();
    void enable_enemy_spawner() { enemy_spawner->setActive(true); }
    void SpawnEnemy();
    void CheckType();
    /// Leaves only as many roofs open as the level has waves.
    void ChangeTexturesOfBuildings();

    void onCreate() override;
    void onEnable() override { ChangeTexturesOfBuildings(); }

private:
    void showRunnerWorld(bool shown);
    void showFightWorld(bool shown);

    Ref<SceneObject> player;
};

} // namespace game
