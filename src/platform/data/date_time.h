#pragma once

#include <compare>
#include <cstdint>

namespace platform {

/// A moment, in the unit that saved files use.
struct DateTime {
    static constexpr std::int64_t ticksPerSecond = 10'000'000;

    std::int64_t ticks = 0; ///< Since the start of 1 January of the year 1.

    struct Parts {
        int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    };

    static DateTime from(Parts parts);
    static DateTime nowUniversal();
    static DateTime nowLocal();

    Parts parts() const;
    auto operator<=>(const DateTime&) const = default;
};

} // namespace platform
