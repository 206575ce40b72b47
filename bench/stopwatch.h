#pragma once

#include <algorithm>
#include <ctime>
#include <functional>
#include <limits>
#include <utility>
#include <vector>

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

/// Seconds that a figure is measured over, after the first.
inline constexpr int secondsMeasured = 10;

/// The cheapest of some seconds: whatever else runs on the machine can only add to them.
inline double cheapestSecond(const std::function<void(int second)>& play) {
    play(0); // Everyone lands and gets up to speed.
    double least = std::numeric_limits<double>::max();
    for (int second = 1; second <= secondsMeasured; ++second) {
        Stopwatch watch;
        play(second);
        least = std::min(least, watch.lap());
    }
    return least;
}

/// The mean of the same seconds, for work that changes from second to second, as people who walk and stop do: the
/// cheapest second would pick the moment when most of them stand still.
inline double meanSecond(const std::function<void(int second)>& play) {
    play(0);
    Stopwatch watch;
    for (int second = 1; second <= secondsMeasured; ++second)
        play(second);
    return watch.lap() / secondsMeasured;
}

/// Each of the same seconds, timed alone, so that the cheapest of several runs can be taken second by second: a busy
/// spell of the machine then costs one second of one run, not the whole run.
inline std::vector<double> eachSecond(const std::function<void(int second)>& play) {
    play(0);
    std::vector<double> seconds;
    for (int second = 1; second <= secondsMeasured; ++second) {
        Stopwatch watch;
        play(second);
        seconds.push_back(watch.lap());
    }
    return seconds;
}

/// Runs of the same game, each made anew, of which the cheapest counts: the game is the same each time, and whatever
/// else runs on the machine can only add to it.
inline constexpr int runsMeasured = 3;

} // namespace bench
