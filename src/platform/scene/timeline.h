#pragma once

namespace platform {

/// The state behind `Clock`, which the frame loop advances. Sums are doubles so that hours of play stay exact.
struct Timeline {
    double scaled = 0;
    double real = 0;
    double stepped = 0; ///< How far the physics steps have come; less than one step behind `scaled`.
    double loadedAt = 0;
    float frameLength = 0;
    float realFrameLength = 0;
    float stepLength = 0.02f;
    float scale = 1;
    int frame = 0;
    int step = 0;
    bool inStep = false;

    void beginFrame(float realSeconds);
    /// Moves on by one step if one is due.
    bool beginStep();
    /// Gives up the steps that are still due, after a frame that could not afford them.
    void skipDueSteps();
    /// How far the frame is into the next step, 0..1.
    float stepFraction() const;
    double now() const { return inStep ? stepped : scaled; }
};

} // namespace platform
