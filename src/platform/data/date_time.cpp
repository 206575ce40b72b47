/*
 * Converts between calendar parts, Unix time and ticks counted from the year 1. What is made here
 * passes through `fromUnixTime`, which puts a local zone's offset into the ticks themselves, so
 * `parts` can read them back without looking at the zone.
 */
#include "platform/data/date_time.h"

#include <ctime>

namespace platform {
namespace {

// The 719,162 days from the start of year 1 to 1970, times 86,400.
constexpr std::int64_t secondsBefore1970 = 62'135'596'800;

} // namespace

DateTime DateTime::fromUnixTime(std::time_t time, Zone zone) {
    if (zone == Zone::local) {
        std::tm local{};
        localtime_r(&time, &local);
        time += local.tm_gmtoff;
    }
    return {(time + secondsBefore1970) * ticksPerSecond, zone};
}

DateTime DateTime::from(Parts parts) {
    std::tm date{.tm_sec = parts.second,
                 .tm_min = parts.minute,
                 .tm_hour = parts.hour,
                 .tm_mday = parts.day,
                 .tm_mon = parts.month - 1,
                 .tm_year = parts.year - 1900};
    // `timegm` carries parts that are out of range: 32 January becomes 1 February.
    return fromUnixTime(timegm(&date), Zone::unspecified);
}

DateTime DateTime::nowUniversal() { return fromUnixTime(std::time(nullptr), Zone::universal); }

DateTime DateTime::nowLocal() { return fromUnixTime(std::time(nullptr), Zone::local); }

DateTime::Parts DateTime::parts() const {
    // Whole seconds only; 15,000,000 ticks count as 1.
    const std::time_t time = ticks / ticksPerSecond - secondsBefore1970;
    std::tm date{};
    gmtime_r(&time, &date);
    return {date.tm_year + 1900, date.tm_mon + 1, date.tm_mday, date.tm_hour, date.tm_min, date.tm_sec};
}

} // namespace platform
