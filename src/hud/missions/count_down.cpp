/*
 * Formats seconds as clock text and runs one frame of a count-down, from time left to text to tick
 * sound, for a caller that keeps the time itself.
 */
#include "hud/missions/count_down.h"

#include "platform/audio/sound_source.h"
#include "platform/ui/text.h"

#include <cmath>

namespace game {

std::string minutesAndSeconds(float seconds) {
    const float minutes = std::floor(seconds / 60);
    return fmt::format("{:02}:{:02}", int(minutes), int(std::floor(seconds - minutes * 60)));
}

bool countDownFrame(float& secondsLeft, const CountDown& clock) {
    secondsLeft -= Clock::frameTime() * clock.speed;
    if (clock.text) clock.text->setText(minutesAndSeconds(secondsLeft));
    // With a tickBelow of 5 the ticks start at 6 s left: 5.05 leaves a remainder under 0.1 and
    // sounds, 5.5 does not.
    const bool lastSeconds = secondsLeft - 1 <= clock.tickBelow;
    if (clock.tick && lastSeconds && std::fmod(secondsLeft, 1.0f) < 0.1f) playOnceIfPresent(clock.source, clock.tick);
    return secondsLeft <= 0;
}

void playOnceIfPresent(Ref<SoundSource> source, Asset<SoundClip> clip) {
    if (source && clip) source->playOnce(clip);
}

} // namespace game
