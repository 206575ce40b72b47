#pragma once

#include <array>

namespace platform::gl {

/// How much care a picture gets. Canvases on the screen are always drawn at the screen's full size.
struct Quality {
    int samples = 4;
    int shadowSide = 2048;
    float sceneScale = 1; ///< Of the screen's width and height, for what the cameras draw.
    bool plain = false;   ///< No halos, and shadows with unfiltered edges.
};

/// Picks the quality of the window when the processor does the drawing: the best that keeps the game playable. It
/// steps down while frames are slow, and back up once the finer picture would be quick enough again.
class QualityGovernor {
public:
    static constexpr int levelCount = 4;

    /// The best that the processor draws.
    static const Quality& best();
    const Quality& quality() const;
    /// `seconds` is what a frame took to draw and show at the present quality.
    void noteFrame(float seconds);
    /// For a new scene: the best quality again, and its first frames, which are slow with loading, are not counted.
    void restart();

private:
    void stepDown();
    void stepUp();
    void settle(float seconds);
    void learnRatio(float cost);
    void watchForRecovery(float seconds);

    int level = 0;
    int framesToIgnore = 0;
    int slowFrames = 0; ///< In a row.
    float slowSeconds = 0; ///< Of those, added up.
    int fastFrames = 0; ///< In a row, in which the finer level would have been quick enough.
    float costWhenLeft = 0; ///< Of a frame, at the level just left.
    int settlingFrames = 0; ///< Counted since arriving at this level.
    float settlingSeconds = 0;
    /// How much more a frame costs at each level than at the next coarser one; 0 until that has been measured.
    std::array<float, levelCount> costRatio{};
};

} // namespace platform::gl
