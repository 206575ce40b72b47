/*
 * Works out whether date-checked ads may show, from the date in universal time and the stored
 * country. read_date sets an app-wide flag as it is created; can_enable reads it when enabled and
 * at its start, and doesn't show its object again later.
 */
#include "frontend/ads/read_date.h"

#include "frontend/start/preloadingscene.h"
#include "platform/data/date_time.h"
#include "platform/storage/preferences.h"

namespace game {

COMPONENT(read_date, FIELDS(expected_date, expected_month, expected_year), STATE(date, month, year),
          METHODS(Check_For_Release));

void read_date::Check_For_Release() {
    Preferences::setDefaultInt("dev_rel", 0);
    if (Preferences::getInt("dev_rel") != 0) {
        dev_release() = true;
        return;
    }
    const DateTime::Parts today = DateTime::nowUniversal().parts();
    date = today.day;
    month = today.month;
    year = today.year;
    // Tuples compare the year first, then the month, then the day: 1 June 2016 is past 28 May 2016
    // although its day is smaller.
    if (std::tie(year, month, date) < std::tie(expected_year, expected_month, expected_date)) {
        dev_release() = false;
    } else if (!inExcludedCountry()) {
        dev_release() = true;
        // Not reached in the excluded country, where nothing is stored and the next check starts
        // afresh.
        Preferences::setInt("dev_rel", 1);
    }
}

bool inExcludedCountry() {
    return Preferences::getString("which_country") == excludedCountry && !preloadingscene::ignore_country();
}

/// Hides an ad's button or widget before the release date and in the excluded country.
class can_enable : public Component {
public:
    bool can_show_without_date = false;

    void onEnable() override { hideIfBarred(); }
    void onStart() override { hideIfBarred(); }

private:
    void hideIfBarred() {
        if ((!can_show_without_date && !read_date::dev_release()) || inExcludedCountry()) object->setActive(false);
    }
};

COMPONENT(can_enable, FIELDS(can_show_without_date));

} // namespace game
