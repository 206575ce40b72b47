#pragma once

#include "game.h"

namespace game {

/// The release-date gate: keeps some ads off until a date, and then stays open for good.
class read_date : public Component {
public:
    int date = 0; ///< Today, in universal time.
    int month = 0;
    int year = 0;
    int expected_date = 28;
    int expected_month = 5;
    int expected_year = 2016;

    /// The gate is open.
    static bool& dev_release() { return appWide<ClassWide>().open; }

    void Check_For_Release();

    void onCreate() override { Check_For_Release(); }

private:
    struct ClassWide {
        bool open = false;
    };
};

/// Where date-checked ads and the choice of language are off. A failed look-up counts as being there.
inline const std::string excludedCountry = "Pakistan";

bool inExcludedCountry();

} // namespace game
