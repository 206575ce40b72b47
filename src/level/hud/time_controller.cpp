/*
 * One component counts a fight up and the other counts a cool-down down. The fight timer adds up
 * frame times, while a countdown is measured against end_time, which Start_Work sets before it
 * lets onFrame run.
 */
#include "level/hud/time_controller.h"

#include "level/flow/game_manager.h"
#include "level/hud/ingame_gui.h"

namespace game {

COMPONENT(time_controller, STATE((init_time, "s")));
COMPONENT(CountdownLabel, FIELDS(Hurricane_Time), STATE((total_time, "s"), do_it),
          METHODS(Start_Work, time_finished));
COMPONENT(time_controller_for_freez, BASE(CountdownLabel));
COMPONENT(TimeControllerSwordAttack, BASE(CountdownLabel));

void time_controller::onCreate() {
    init_time = Clock::sinceLoad();
    gui_script = findWithTag("ingamegui")->get<IngameGui>();
}

void time_controller::onFrame() {
    if (GameManager::is_game_ended() || Clock::scale() == 0 || !IsFightStart()) return;
    // The HUD gets the time before this frame is added, so it begins at the starting value.
    gui_script->time_remain = init_time;
    gui_script->update_time_gui();
    init_time += Clock::frameTime();
}

void CountdownLabel::onStart() {
    time_finished();
    temp_time = total_time;
    // Called again by hand because end_time depends on the temp_time set just above.
    onEnable();
}

void CountdownLabel::Start_Work() {
    temp_time = duration;
    end_time = Clock::now() + duration;
    do_it = true;
}

void CountdownLabel::onFrame() {
    if (!do_it) return;
    // With a duration of 7, 4.4 is left after 2.6 seconds and the label reads 4.
    total_time = end_time - Clock::now();
    Hurricane_Time->text = std::to_string(roundToInt(total_time));
    if (total_time <= 0) time_finished();
}

void CountdownLabel::time_finished() {
    Hurricane_Time->text.clear();
    do_it = false;
}

} // namespace game
