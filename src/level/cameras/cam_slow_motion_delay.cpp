/*
 * Slows the clock for a while and then sets it back.
 */
#include "level/cameras/cam_slow_motion_delay.h"

#include "level/screens/game_settings.h"
#include "platform/animation/animator.h"

namespace game {

COMPONENT(CamSlowMotionDelay, FIELDS((slowMotionTimeScale, "", 0)), METHODS(StartSlowMotionDelay, End_Anim));

Sequence CamSlowMotionDelay::slowDown(float duration) {
    Clock::setScale(slowMotionTimeScale);
    // Counted in real time, so the slowed clock doesn't stretch the wait.
    co_await realSeconds(duration);
    // A panel that froze the game meanwhile restores the time itself.
    if (Clock::scale() == 0 && slowMotionTimeScale != 0) co_return;
    // The scale comes from the settings, not from a value saved before slowing, so a restarted run
    // can't take the slow scale for the normal one.
    const Asset<GameSettings> settings = GameSettings::load();
    Clock::setScale(settings ? settings->timeScale : 1);
}

void CamSlowMotionDelay::End_Anim() { object->get<Animator>()->setEnabled(false); }

} // namespace game
