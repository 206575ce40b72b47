#pragma once

#include "game.h"

namespace platform {
class SoundClip;
class SoundSource;
class Text;
} // namespace platform

namespace game {

/// A mission's or a course's clock, as the HUD shows it: "01:15" for 75.5 s.
std::string minutesAndSeconds(float seconds);

/// What one frame of a count-down needs.
struct CountDown {
    float speed = 0; ///< Factor on the frame time.
    Ref<Text> text;  ///< May be absent: the clock runs on unseen.
    Asset<SoundClip> tick;
    float tickBelow = 0; ///< s: the tick sounds once at most this much plus a second is left.
    Ref<SoundSource> source;
};

/// Shortens the time left by a frame, shows it, and ticks in the last tenth of each of the final seconds (so on
/// every frame that falls there). True once no time is left.
bool countDownFrame(float& secondsLeft, const CountDown& clock);

/// Once, when there is a source to play it.
void playOnceIfPresent(Ref<SoundSource> source, Asset<SoundClip> clip);

} // namespace game
