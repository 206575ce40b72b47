/*
 * Feeds a level's enemies in, wave by wave. An opening group comes first, then a kill brings one
 * more until the wave's number has been spawned. The kill that uses up the wave's count ends it,
 * and a sequence leads on to Switch_Player or, after the final wave, to make_game_win. onCreate
 * comes before onEnable: the one spawns the first group, the other takes the level's entry and
 * sets up the counts.
 */
#include "level/waves/enemy_wave_system.h"

#include "common/showing.h"
#include "level/enemies/enemy_actions/enemy_actions.h"
#include "level/enemies/enemy_manager.h"
#include "level/fighter/player_movement.h"
#include "level/flow/game_manager.h"
#include "level/flow/player_switchwer.h"
#include "level/hud/ingame_gui.h"
#include "level/hud/time_controller.h"
#include "level/input/ui_joystick.h"
#include "level/screens/hand_pointer.h"
#include "level/units/unit_animator.h"

namespace game {

RECORD(Waves_Info, FIELDS(Waves, (NumOf_MaxAttackers, "", 0), levelType));
COMPONENT(EnemyWave_System,
          FIELDS(LEVELS, Enemy_Templates, (current_LevelNumber, "", 0), (currentWave, "", 0), EnemySpawnPos_RoofBoxRing,
                 TimeObj, AudioPlayer, Level_Complete_Bar, Joystick, ingameguiScript, PlayerSwitcher, OFFOnWIN_Objs,
                 onWaveCleared),
          STATE(totalEnemiesInThis_Wave, totalEnemiesLeft_IN_Wave, totalEnemies_This_Level, totalEnemies_Left_InLevel,
                enemies_Spawned, obj_Enemy),
          METHODS(Check_For_EnemySpawn, SPAWN_ENEMY, Switch_Player, make_game_win, SetEnemyTactics,
                  Move_Towards_Point));

void EnemyWave_System::onCreate() {
    enemies_Spawned = 0;
    if (const auto pointer = findComponent<HandPointer>()) pointer->DeActivateHandPointer();
    Check_For_EnemySpawn(true);
    callAfter(0.1f, &EnemyWave_System::SetEnemyTactics);
}

// enemies_Spawned is left alone here, because the group from onCreate already counts towards wave
// 0.
void EnemyWave_System::onEnable() {
    // Comes first, as waves() looks up the level by this number.
    current_LevelNumber = PlayerSwitcher->get<player_switchwer>()->levelToSapwn;
    beginWave(0);
    totalEnemies_This_Level = 0;
    for (const EnemyWave& wave : waves())
        totalEnemies_This_Level += wave.NumOfEnemies_In_Wave;
    totalEnemies_Left_InLevel = totalEnemies_This_Level;
    EnemyActions::OnUnitDestroy().subscribe(this, &EnemyWave_System::onUnitDestroy);
}

void EnemyWave_System::onDisable() { EnemyActions::OnUnitDestroy().unsubscribe(this); }

void EnemyWave_System::beginWave(int index) {
    currentWave = index;
    totalEnemiesInThis_Wave = totalEnemiesLeft_IN_Wave = waves()[index].NumOfEnemies_In_Wave;
}

void EnemyWave_System::Check_For_EnemySpawn(bool Pr_Once) {
    const int groupSize = LEVELS[current_LevelNumber].NumOf_MaxAttackers;
    // A group of 1 goes to the other branch, which checks the wave's number. With a group of 3 and
    // a wave of 5, the opening spawns 3, the first two kills bring one each, and the rest bring
    // none.
    if (Pr_Once && groupSize != 1) {
        for (int i = 0; i < groupSize; ++i)
            SPAWN_ENEMY();
    } else if (enemies_Spawned != waves()[currentWave].NumOfEnemies_In_Wave) {
        // Spawning stops when the count meets the number exactly, hence the rule that no wave is
        // smaller than its opening group.
        SPAWN_ENEMY();
    }
}

void EnemyWave_System::SPAWN_ENEMY() {
    const Ref<SceneObject> kind = Enemy_Templates[Random().index(0, Enemy_Templates.size())];
    obj_Enemy = clone(kind, EnemySpawnPos_RoofBoxRing->position(), Quat::identity);
    ++enemies_Spawned;
}

// The unit is not looked at: each report counts as one enemy killed, so it must come once for each
// enemy.
void EnemyWave_System::onUnitDestroy(Ref<SceneObject>) {
    // The kill may end a grab, which had taken the controls away.
    Joystick->get<UIJoystick>()->unfreeze();
    ingameguiScript->Make_Ui_Buttons_True();

    ++GameManager::total_enemies_killed();
    --totalEnemies_Left_InLevel;
    --totalEnemiesLeft_IN_Wave;
    // A float, so that 3 kills of 10 fill 0.3 and not 0.
    const float killed = totalEnemies_This_Level - totalEnemies_Left_InLevel;
    Level_Complete_Bar->get<Image>()->setFillAmount(killed / totalEnemies_This_Level);

    // An opening group larger than the wave leaves enemies standing when it is won. Their kills count against the
    // next wave, and after the last one they end no wave again.
    if (totalEnemiesLeft_IN_Wave > 0)
        Check_For_EnemySpawn(false);
    else if (totalEnemiesLeft_IN_Wave == 0)
        endWave();
}

// onWaveCleared runs while currentWave is still the wave just won. The next wave's counts are made
// ready here, but none of its enemies is spawned.
void EnemyWave_System::endWave() {
    onWaveCleared();
    if (currentWave + 1 < waves().size()) {
        enemies_Spawned = 0;
        beginWave(currentWave + 1);
        time_controller::IsFightStart() = false;
        TimeObj->setActive(false);
        startSequence(StartWinAnim_AfterWave());
    } else if (totalEnemies_Left_InLevel == 0) {
        time_controller::IsFightStart() = false;
        startSequence(StartWin());
    }
}

Sequence EnemyWave_System::StartWinAnim_AfterWave() {
    // With callAfter's second, the switch comes about two seconds after the wave ends at normal
    // speed.
    co_await realSeconds(1);
    callAfter(1, &EnemyWave_System::Switch_Player);
}

void EnemyWave_System::Switch_Player() { PlayerSwitcher->get<player_switchwer>()->Switch_Player(); }

Sequence EnemyWave_System::StartWin() {
    co_await realSeconds(3);
    const Ref<SceneObject> fighter = findWithTag("Player");
    fighter->getInChildren<PlayerMovement>()->setEnabled(false);
    fighter->setEulerAngles({0, 90, 0});
    setAllActive(OFFOnWIN_Objs, false);
    fighter->getInChildren<UnitAnimator>()->SetAnimatorTrigger("WonBattle");
    callAfter(3, &EnemyWave_System::make_game_win);
}

// The win is passed on as a flag; nothing is shown or loaded here.
void EnemyWave_System::make_game_win() {
    if (AudioPlayer) AudioPlayer->setActive(false);
    GameManager::waves_completed() = true;
}

void EnemyWave_System::SetEnemyTactics() { EnemyManager::SetEnemyTactics(); }

// Acts on obj_Enemy, so call it after a spawn and before the next one replaces that reference.
void EnemyWave_System::Move_Towards_Point() {
    obj_Enemy->setEulerAngles({0, -90, 0});
    obj_Enemy->getInChildren<UnitAnimator>()->SetAnimatorTrigger("Move_Wall");
}

} // namespace game
