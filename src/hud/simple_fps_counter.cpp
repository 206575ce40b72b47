/*
 * Averages the frame time and prints it with its rate.
 */
#include "hud/simple_fps_counter.h"

namespace game {

COMPONENT(SimpleFPSCounter, FIELDS(fpsCounterEnabled, fpsText), STATE((deltaTime, "s")));

void SimpleFPSCounter::onFrame() {
    if (!fpsCounterEnabled) return;
    // From 0.020 s, a frame of 0.010 s gives 0.019.
    deltaTime = lerp(deltaTime, Clock::realFrameTime(), 0.1f);
    fpsText->text = fmt::format("{} ms ({})", numberText(deltaTime * 1000, 1), numberText(1 / deltaTime, 0));
}

} // namespace game
