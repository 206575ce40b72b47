#pragma once

namespace platform {

/// All times are in seconds.
struct Clock {
    /// The scaled length of this frame; inside a physics step, the step's length. Fixed when the frame begins.
    static float frameTime();
    static float realFrameTime();

    /// Scaled time since the app started. A scene load does not reset it.
    static float now();
    static float sinceLoad();
    static float realNow();
    static int frame();

    /// At 0, frames, real-time waits and scene loads go on; steps, scaled waits and animation stop.
    static float scale();
    static void setScale(float scale);

    static float stepTime();
    static void setStepTime(float length);
    static bool inStep();
};

} // namespace platform
