#pragma once

#include "game.h"
#include "level/flow/level_type.h"
#include "level/waves/enemy_wave.h"

namespace game {

class IngameGui;

/// One entry of the wave table: a level's fights, one for each roof.
struct Waves_Info {
    List<EnemyWave> Waves;
    int NumOf_MaxAttackers = 0; ///< The size of every wave's opening group; no wave may be smaller.
    Level_Type levelType = Level_Type::Fighting;
};

/// Spawns a level's enemies, counts the kills, and ends each fight with the way back to the roofs or with the win.
/// Its object is first shown at the first roof.
class EnemyWave_System : public Component {
public:
    List<Waves_Info> LEVELS;
    List<Ref<SceneObject>> Enemy_Templates; ///< Drawn at random.
    /// The entry in use. The scene's value sizes the very first group, which comes before the level's entry is taken.
    int current_LevelNumber = 0;
    int currentWave = 0;

    Ref<SceneObject> EnemySpawnPos_RoofBoxRing;
    Ref<SceneObject> TimeObj;
    Ref<SceneObject> AudioPlayer;
    Ref<SceneObject> Level_Complete_Bar; ///< A filled image.
    Ref<SceneObject> Joystick;
    Ref<IngameGui> ingameguiScript;
    Ref<SceneObject> PlayerSwitcher;
    List<Ref<SceneObject>> OFFOnWIN_Objs;
    EventList onWaveCleared;

    int totalEnemiesInThis_Wave = 0;
    int totalEnemiesLeft_IN_Wave = 0;
    int totalEnemies_This_Level = 0;
    int totalEnemies_Left_InLevel = 0;
    int enemies_Spawned = 0;    ///< For the current wave.
    Ref<SceneObject> obj_Enemy; ///< The last one spawned.

    /// The wave's opening group, or else one more enemy while the wave has any left.
    void Check_For_EnemySpawn(bool Pr_Once);
    void SPAWN_ENEMY();
    void onUnitDestroy(Ref<SceneObject> unit);
    void Switch_Player();
    void make_game_win();
    void SetEnemyTactics();
    /// Sends the last enemy over the wall.
    void Move_Towards_Point();

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

private:
    const List<EnemyWave>& waves() const { return LEVELS[current_LevelNumber].Waves; }
    void beginWave(int index);
    void endWave();
    Sequence StartWinAnim_AfterWave();
    Sequence StartWin();
};

} // namespace game
