#pragma once

// The range's firefight: its eight dummies and the player with the automatic rifle, firing across them.

namespace bench {

struct FirefightCost {
    double meanFrameMs = 0;  ///< Of the cheapest second, without drawing.
    double worstFrameMs = 0; ///< Of the whole run.
    int roundsFired = 0;     ///< Over the whole run, so that a rifle that never fired shows.
};

FirefightCost measureFirefight();

} // namespace bench
