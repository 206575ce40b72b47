#pragma once

#include "game.h"
#include "platform/ui/text.h"

namespace game {

class IngameGui;

/// The fight timer. It takes over the time of the run to the first roof, and then counts fights only.
class time_controller : public Component {
public:
    float init_time = 0; ///< Seconds.

    /// From a roof until the end of its wave.
    static bool& IsFightStart() { return appWide<ClassWide>().fighting; }

    void onCreate() override;
    void onFrame() override;

private:
    struct ClassWide {
        bool fighting = false;
    };

    Ref<IngameGui> gui_script;
};

/// Counts a special attack's cool-down off in whole seconds.
class CountdownLabel : public Component {
public:
    float total_time; ///< Seconds left while it counts.
    Ref<Text> Hurricane_Time;
    bool do_it = false;

    void Start_Work();
    void time_finished();

    /// A label that is shown again restarts its last countdown.
    void onEnable() override { end_time = Clock::now() + temp_time; }
    void onStart() override;
    void onFrame() override;

protected:
    CountdownLabel(float initialTime, float duration) : total_time(initialTime), duration(duration) {}

private:
    float duration;
    float end_time = 0;
    float temp_time = 0;
};

inline constexpr float waitTime_For_Hurricane = 7;
inline constexpr float waitTime_For_Sword = 12;

class time_controller_for_freez : public CountdownLabel {
public:
    time_controller_for_freez() : CountdownLabel(10, waitTime_For_Hurricane) {}
};

class TimeControllerSwordAttack : public CountdownLabel {
public:
    TimeControllerSwordAttack() : CountdownLabel(12, waitTime_For_Sword) {}
};

} // namespace game
