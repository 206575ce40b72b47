#pragma once

#include <ctime>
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

} // namespace bench
