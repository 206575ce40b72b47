/*
 * Polls the clock each frame, so hits land on frames, the first more than one `rate` after the
 * delay.
 */
#include "damage/health/damage_over_time.h"

namespace game {

Sequence hurtOverTime(float delay, float duration, float rate, bool toDeath, std::function<bool()> alive,
                      std::function<void()> hurt) {
    co_await seconds(delay);
    const float start = Clock::now();
    float lastTick = start;
    // With a duration of 3 and a rate of 1, hits come just after 1 s and 2 s; the third would be
    // due too late.
    while (Clock::now() < start + duration || (toDeath && alive())) {
        if (Clock::now() > lastTick + rate) {
            lastTick = Clock::now();
            hurt();
        }
        co_await nextFrame();
    }
}

} // namespace game
