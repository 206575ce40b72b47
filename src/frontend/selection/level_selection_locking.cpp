/*
 * Switches paired open and locked objects whenever a selection screen is enabled, so that one of
 * each pair shows. Both components reread the level number from `game_data` at that moment.
 */
#include "frontend/selection/level_selection_locking.h"

#include "level/flow/game_data.h"
#include "platform/animation/animator.h"
#include "platform/ui/button.h"

namespace game {

COMPONENT(level_selection_locking, FIELDS(unlocked_levels, locked_levels, levels_unlocked),
          METHODS(NextLevelBtnPressed, PreviousLevelBtnPressed));
COMPONENT(mission_sel_locking, FIELDS(mission_unlocked, mission_locked, levels_unlocked));

void level_selection_locking::onEnable() {
    levels_unlocked = game_data::Instance()->get_level_no();
    // Entry 0 is skipped. `locked_levels` needs an entry for every level in `unlocked_levels`,
    // since one index serves both.
    for (int level = 1; level < unlocked_levels.size(); ++level) {
        const Ref<SceneObject> open = unlocked_levels[level];
        open->setActive(level <= levels_unlocked);
        locked_levels[level]->setActive(level > levels_unlocked);
        const bool newest = level == levels_unlocked;
        open->get<Button>()->preferred = newest;
        if (newest) open->get<Animator>()->setBool("unlocked", true);
    }
}

void mission_sel_locking::onEnable() {
    levels_unlocked = game_data::Instance()->get_level_no();
    // The division rounds down: level 23 gives mission 0, level 24 gives mission 1.
    const int reached = levels_unlocked / levels_in_mission;
    for (int mission = 0; mission < mission_unlocked.size(); ++mission) {
        mission_unlocked[mission]->setActive(mission <= reached);
        mission_locked[mission]->setActive(mission > reached);
    }
}

} // namespace game
