#pragma once

namespace platform::gl {

/// How much care a picture gets. Canvases on the screen are always drawn at the screen's full size.
struct Quality {
    int samples = 4;
    int shadowSide = 2048;
    float sceneScale = 1; ///< Of the screen's width and height, for what the cameras draw.
    bool plain = false;   ///< No halos, and shadows with unfiltered edges.
};

/// Picks the quality of the window when the processor does the drawing: the best that keeps the game playable.
class QualityGovernor {
public:
    const Quality& quality() const;
    /// `seconds` is what a frame took to draw and show at the present quality.
    void noteFrame(float seconds);

private:
    int level = 0;
    int slowFrames = 0; ///< In a row.
    int fastFrames = 0;
};

} // namespace platform::gl
