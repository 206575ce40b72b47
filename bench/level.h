#pragma once

// Levels played from the start panel to the win by the bots, whose own thinking is counted with the frames.

#include <string>

namespace bench {

struct LevelSpeed {
    double loadMs = 0;      ///< With no file read before, up to the end of the first frame.
    double runnerSpeed = 0; ///< Times faster than real time.
    double fightSpeed = 0;  ///< The same, while the most enemies are alive.
    int mostEnemies = 0;
    double worstFrameMs = 0;
    std::string worstFrame; ///< When that was.
};

struct DrawingLoad {
    double firstDrawingMs = 0; ///< From the start of the load. It unpacks the pictures that it shows.
    int drawCalls = 0;
    int triangles = 0;
};

/// Without drawing.
LevelSpeed measureSpeed(int level);
/// The most of any drawn frame. Drawing may be in software, so only some frames are drawn, and small.
DrawingLoad measureDrawing(int level);

} // namespace bench
