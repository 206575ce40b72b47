/*
 * Ends a level: once the waves are done and no enemy is left, GameManager starts the fade, and the
 * finished fade sends g_w_c back, which reports the win upward as game_ended. A loss goes straight
 * to that report.
 */
#include "level/flow/game_manager.h"

namespace game {

COMPONENT(GameManager, FIELDS(fade_image), METHODS(g_w_c, game_win_called, game_lost_called));
COMPONENT(Fade_Manager_F, FIELDS(fadeImage, (duration, "s", 0)), STATE(is_in_Transition, transition, is_showing));

void GameManager::onFrame() {
    if (!waves_completed() || findWithTag("Enemy")) return;
    // Cleared at once, or the fade would restart in every frame.
    waves_completed() = false;
    object->sendUp("make_controls_false", {}, Receiver::required);
    fade_image->fadeImage->setEnabled(true);
    fade_image->Fade(true, 1);
}

void GameManager::call_game_end(bool is_game_status) {
    is_game_ended() = true;
    object->sendUp("game_ended", is_game_status, Receiver::required);
}

void Fade_Manager_F::Fade(bool showing, float length) {
    duration = length;
    transition = showing ? 0 : 1;
    is_showing = showing;
    is_in_Transition = true;
}

void Fade_Manager_F::onFrame() {
    if (!is_in_Transition || Clock::frameTime() == 0) return;
    transition += (is_showing ? 1 : -1) * Clock::frameTime() / duration;
    fadeImage->color = lerp(Color::clear, Color::black, transition);
    // The end values still count as running: in steps of 0.25 the fade goes on at 1 and finishes
    // at 1.25.
    if (transition >= 0 && transition <= 1) return;
    object->setActive(false);
    is_in_Transition = false;
    findWithTag("ingamegui")->send("g_w_c", {}, Receiver::required);
}

} // namespace game
