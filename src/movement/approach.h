#pragma once

#include "game.h"

namespace game {

/// The clock of a move toward something that may never be reached exactly, and so is given up in the end.
class Approach {
public:
    /// With no way to go, or no speed, the progress is 1 at once.
    Approach(float length, float speed) : duration(speed > 0 ? length / speed : 0) {}

    /// Counts this frame, and gives the progress. It grows past 1.
    float advance() {
        elapsed += Clock::frameTime();
        return duration > 0 ? elapsed / duration : 1;
    }
    bool isLateBy(float grace) const { return elapsed > duration + grace; }

private:
    float duration;
    float elapsed = 0;
};

} // namespace game
