#pragma once

#include "game.h"
#include "level/waves/enemy_wave.h"

namespace game {

class IngameGui;

/// Waves that stand ready in a row of areas, for scenes outside the level flow. Each area's collider bars the way
/// until its enemies are beaten.
class EnemyWaveSystem : public Component {
public:
    int MaxAttackers = 3; ///< How many enemies may attack at once.
    List<EnemyWave> EnemyWaves;
    int currentWave = 0;
    bool activateSlowMotionOnLastHit = false;
    float effectDuration = 0; ///< Of the slow motion, in real seconds.
    bool loadNewLevel = false;
    std::string levelName;

    /// A wave without listed enemies spawns its number of these, at these points in turn.
    List<Ref<SceneObject>> Enemy_Templates;
    List<Ref<SceneObject>> Enemy_Spawn_Points;
    Ref<SceneObject> Level_Complete_Bar; ///< Optional, as are the next two.
    Ref<SceneObject> Joystick;
    Ref<IngameGui> ingameguiScript;

    int total_Enemies_in_this_level = 0;
    int total_Enemies_To_Be_Spawned_In_This_Level = 0;
    int Waves_Spawned = 0;

    void onEnable() override;
    void onStart() override;
    void onDisable() override;

private:
    void startWave();
    void onUnitDestroy(Ref<SceneObject> unit);
    /// Lifts the barrier, and shows the hand pointer until the fighter has passed its place.
    Sequence openWayOn(Ref<SceneObject> barrier);
    Sequence completeLevel();

    SequenceHandle pointing;
    int kills = 0;
};

} // namespace game
