#pragma once

#include <compare>
#include <cstdint>
#include <ctime>

namespace platform {

/// A moment, in the unit that saved files use.
struct DateTime {
    static constexpr std::int64_t ticksPerSecond = 10'000'000;

    enum class Zone { unspecified, universal, local };

    std::int64_t ticks = 0;        ///< Since the start of 1 January of the year 1.
    Zone zone = Zone::unspecified; ///< Saved with it; comparisons ignore it.

    struct Parts {
        int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    };

    static DateTime from(Parts parts);
    static DateTime nowUniversal();
    static DateTime nowLocal();
    /// Seconds since 1970 as the universal clock counts them, shown in `zone`: the local one adds its offset.
    static DateTime fromUnixTime(std::time_t time, Zone zone);

    Parts parts() const;
    auto operator<=>(const DateTime& other) const { return ticks <=> other.ticks; }
    bool operator==(const DateTime& other) const { return ticks == other.ticks; }
};

} // namespace platform
