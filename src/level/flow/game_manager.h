#pragma once

#include "game.h"
#include "platform/ui/image.h"

namespace game {

class Fade_Manager_F;

/// Notices the end of the level and tells the HUD. It sits with the HUD on the object tagged "ingamegui".
class GameManager : public Component {
public:
    Ref<Fade_Manager_F> fade_image;

    /// In this run of the app.
    static int& level_start_count() { return appWide<ClassWide>().levelStarts; }
    static bool& is_game_ended() { return appWide<ClassWide>().ended; }
    static int& total_enemies_killed() { return appWide<ClassWide>().kills; }
    /// The win pose is over; the level ends once the last enemy has gone.
    static bool& waves_completed() { return appWide<ClassWide>().wavesCompleted; }

    void g_w_c() { game_win_called(); }
    void game_win_called() { call_game_end(true); }
    void game_lost_called() { call_game_end(false); }

    void onCreate() override { resetLevel(); }
    void onStart() override { resetLevel(); }
    void onFrame() override;

private:
    struct ClassWide {
        int levelStarts = 0;
        bool ended = false;
        int kills = 0;
        bool wavesCompleted = false;
    };

    static void resetLevel() { appWide<ClassWide>() = {level_start_count()}; }
    void call_game_end(bool is_game_status);
};

/// The fade to black at the end of a won level. Any fade that it finishes counts as that win.
class Fade_Manager_F : public Component {
public:
    Ref<Image> fadeImage;
    bool is_in_Transition = false;
    float transition = 0; ///< 0 is clear, 1 black.
    bool is_showing = false;
    float duration = 0; ///< Seconds.

    static Ref<Fade_Manager_F>& Instance() { return appWide<Ref<Fade_Manager_F>>(); }

    void Fade(bool showing, float length);

    void onCreate() override { Instance() = this; }
    void onFrame() override;
};

} // namespace game
