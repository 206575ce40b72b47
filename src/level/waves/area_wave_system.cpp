/*
 * Runs a row of areas, one wave at a time. onStart hides the listed enemies and counts them,
 * startWave shows or spawns the current wave, and the reports from EnemyActions take units out of
 * it. When its list is empty, the barrier is lifted and the next wave starts, or the level is
 * completed. currentWave steers all of this and stands one past the end once the last wave is
 * beaten.
 */
#include "level/waves/area_wave_system.h"

#include "common/showing.h"
#include "level/cameras/cam_slow_motion_delay.h"
#include "level/cameras/camera_follow.h"
#include "level/enemies/enemy_actions/enemy_actions.h"
#include "level/enemies/enemy_manager.h"
#include "level/hud/ingame_gui.h"
#include "level/input/ui_joystick.h"
#include "level/screens/hand_pointer.h"
#include "level/screens/ui_manager.h"

namespace game {

COMPONENT(EnemyWaveSystem,
          FIELDS((MaxAttackers, "", 0), EnemyWaves, currentWave, activateSlowMotionOnLastHit, (effectDuration, "s", 0),
                 loadNewLevel, levelName, Enemy_Templates, Enemy_Spawn_Points, Level_Complete_Bar, Joystick,
                 ingameguiScript),
          STATE(total_Enemies_in_this_level, total_Enemies_To_Be_Spawned_In_This_Level, Waves_Spawned));

void EnemyWaveSystem::onEnable() { EnemyActions::OnUnitDestroy().subscribe(this, &EnemyWaveSystem::onUnitDestroy); }

void EnemyWaveSystem::onDisable() { EnemyActions::OnUnitDestroy().unsubscribe(this); }

void EnemyWaveSystem::onStart() {
    for (const EnemyWave& wave : EnemyWaves) {
        setAllActive(wave.EnemyList, false);
        // The number counts only for a wave without listed enemies: one wave with 4 listed and
        // another with a number of 3 make 3 to spawn and 7 in total.
        const int toSpawn = wave.EnemyList.empty() ? wave.NumOfEnemies_In_Wave : 0;
        total_Enemies_To_Be_Spawned_In_This_Level += toSpawn;
        total_Enemies_in_this_level += toSpawn + wave.EnemyList.size();
    }
    if (EnemyWaves.hasIndex(currentWave)) startWave();
}

void EnemyWaveSystem::startWave() {
    EnemyWave wave = EnemyWaves[currentWave];
    const int toSpawn = wave.EnemyList.empty() ? wave.NumOfEnemies_In_Wave : 0;
    for (int i = 0; i < toSpawn; ++i) {
        // Five enemies at two points take points 0, 1, 0, 1, 0.
        const Vec3 position = Enemy_Spawn_Points[i % std::max(Enemy_Spawn_Points.size(), 1)]->position();
        wave.EnemyList.add(clone(Enemy_Templates[Random().index(0, Enemy_Templates.size())], position, {}));
    }
    // The wave was filled as a copy. Without this, RemoveEnemyFromWave would not find the spawned
    // enemies.
    EnemyWaves[currentWave] = wave;
    ++Waves_Spawned;
    setAllActive(wave.EnemyList, true);
    if (const auto camera = findComponent<CameraFollow>(); camera && wave.AreaCollider)
        camera->CurrentAreaCollider = wave.AreaCollider;
    callAfter(0.1f, [] { EnemyManager::SetEnemyTactics(); });
}

void EnemyWaveSystem::onUnitDestroy(Ref<SceneObject> unit) {
    // Taking the unit out is also the test that it belongs to the current wave. Other units change
    // nothing, nor do kills after the last wave.
    if (!EnemyWaves.hasIndex(currentWave) || !EnemyWaves[currentWave].RemoveEnemyFromWave(unit)) return;
    if (Joystick) Joystick->get<UIJoystick>()->unfreeze();
    if (ingameguiScript) ingameguiScript->Make_Ui_Buttons_True();
    ++kills;
    // The cast keeps the fraction: 3 kills of 12 fill 0.25.
    if (Level_Complete_Bar) Level_Complete_Bar->get<Image>()->setFillAmount(float(kills) / total_Enemies_in_this_level);
    if (!EnemyWaves[currentWave].waveComplete()) return;

    // Read before currentWave moves on. After the last wave the barrier stays, as the method
    // returns first.
    const Ref<BoxCollider> barrier = EnemyWaves[currentWave].AreaCollider;
    if (!EnemyWaves.hasIndex(++currentWave)) return void(startSequence(completeLevel()));
    if (barrier) restart(pointing, openWayOn(barrier->object));
    startWave();
}

Sequence EnemyWaveSystem::openWayOn(Ref<SceneObject> barrier) {
    barrier->setActive(false);
    const auto pointer = findComponent<HandPointer>();
    const Ref<SceneObject> fighter = findWithTag("Player");
    if (!pointer || !fighter) co_return;
    pointer->ActivateHandPointer();
    // Works from either side: with the line at 10 and the fighter at 8, startSide is false and the
    // wait ends once x is above 10.
    const float line = barrier->position().x;
    const bool startSide = fighter->position().x > line;
    while (fighter && (fighter->position().x > line) == startSide && EnemyWaves.hasIndex(currentWave))
        co_await nextFrame();
    pointer->DeActivateHandPointer();
}

Sequence EnemyWaveSystem::completeLevel() {
    if (const auto slowMotion = findComponent<CamSlowMotionDelay>(); slowMotion && activateSlowMotionOnLastHit) {
        slowMotion->StartSlowMotionDelay(effectDuration);
        // Waits in real time, as the effect's length is given in real seconds.
        co_await realSeconds(effectDuration);
    }
    co_await seconds(1);
    if (loadNewLevel)
        Scenes::load(levelName);
    else if (const auto screens = findComponent<UIManager>())
        screens->ShowMenu("LevelComplete");
}

} // namespace game
