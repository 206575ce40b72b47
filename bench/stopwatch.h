#pragma once

#include <algorithm>
#include <ctime>
#include <functional>
#include <limits>
#include <utility>

namespace bench {

/// Counts the time that this thread spends on a processor, so that other programs hardly disturb it.
class Stopwatch {
public:
    /// Milliseconds since it was made, or since the last call.
    double lap() {
        const double before = std::exchange(start, now());
        return start - before;
    }

private:
    static double now() {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
    }

    double start = now();
};

/// The cheapest of some seconds: whatever else runs on the machine can only add to them.
inline double cheapestSecond(const std::function<void(int second)>& play) {
    constexpr int seconds = 10;
    play(0); // Everyone lands and gets up to speed.
    double least = std::numeric_limits<double>::max();
    for (int second = 1; second <= seconds; ++second) {
        Stopwatch watch;
        play(second);
        least = std::min(least, watch.lap());
    }
    return least;
}

} // namespace bench
