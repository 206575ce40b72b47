/*
 * Holds the table of scenes and standing places that the showcase measurements go through. A scene
 * with two places is drawn from three, the start included, in eight directions each.
 */
#include "showcase.h"

namespace bench {

// The places were found by standing at every 30 m of each scene's grounds and keeping the fullest.
const std::vector<Showcase>& showcases() {
    // Built at the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const std::vector<Showcase> all{
        {"yard", {{"the west end of the last row", -60, 0, 130}, {"the east end of the first row", 60, 0, 10}}},
        {"range",
         {{"among the western stations", -60, 0, 70},
          {"behind them, over every dummy", -60, 0, 100},
          {"the far end, over the whole range", -30, 0, 130}}},
        {"garage", {{"the gravity ground", -60, 0, 70}, {"beyond the course", -60, 0, 130}}},
        {"compound", {{"the yard between the guards' rounds", 0, 0, 0}}},
        {"vault",
         {{"before the pickups", 30, 0, 10},
          {"past the puzzle hall, over every hall", 30, 0, 70},
          {"the middle of the halls", 0, 0, 34}}},
        {"tower", {{"by the annex", -30, 0, 10}, {"the grounds' south edge", 0, 0, -20}}},
        {"operation",
         {{"the west yard", -28, 0, -8}, {"inside the gate", 0, 0, -22}, {"before the strongroom", 0, 0, 6}}},
    };
    return all;
}

} // namespace bench
