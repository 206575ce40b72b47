/*
 * Keeps the app's time in one shared timeline, which the clock's functions read and adjust. Each
 * frame adds its length to real and scaled time, and steps of fixed length are then granted until
 * stepped time has caught up with scaled time.
 */
#include "platform/scene/clock.h"

#include "platform/math/scalar.h"
#include "platform/scene/app.h"
#include "platform/scene/timeline.h"

#include <algorithm>

namespace platform {
namespace {

/// After a longer stall the game slows down rather than jumps.
constexpr float longestFrame = 0.1f;
constexpr float shortestStep = 1e-4f;

Timeline& timeline() { return appWide<Timeline>(); }

} // namespace

void Timeline::beginFrame(float realSeconds) {
    ++frame;
    realFrameLength = realSeconds;
    // At scale 1 a stall of 0.5 s adds 0.1 s to scaled time but 0.5 s to real time.
    frameLength = std::min(realSeconds, longestFrame) * scale;
    real += realFrameLength;
    scaled += frameLength;
}

bool Timeline::beginStep() {
    // The small margin keeps rounding from delaying a step that is due. With steps of 0.02, a
    // frame of 0.05 that starts level gets two steps and leaves 0.01, a step fraction of 0.5.
    inStep = frameLength > 0 && stepped + stepLength <= scaled + 1e-7;
    if (inStep) {
        stepped += stepLength;
        ++step;
    }
    return inStep;
}

// Leaves at most one step due: 0.07 behind with steps of 0.02 becomes 0.02 behind. The maximum
// keeps stepped time from going back.
void Timeline::skipDueSteps() { stepped = std::max(stepped, scaled - stepLength); }

float Timeline::stepFraction() const { return clamp01(static_cast<float>(scaled - stepped) / stepLength); }

float Clock::frameTime() { return timeline().inStep ? timeline().stepLength : timeline().frameLength; }
float Clock::realFrameTime() { return timeline().realFrameLength; }
float Clock::now() { return static_cast<float>(timeline().now()); }
float Clock::sinceLoad() { return static_cast<float>(std::max(timeline().now() - timeline().loadedAt, 0.0)); }
float Clock::realNow() { return static_cast<float>(timeline().real); }
int Clock::frame() { return timeline().frame; }
float Clock::scale() { return timeline().scale; }
void Clock::setScale(float scale) { timeline().scale = std::max(0.0f, scale); }
float Clock::stepTime() { return timeline().stepLength; }
// The lower bound also keeps the division in stepFraction away from zero.
void Clock::setStepTime(float length) { timeline().stepLength = std::max(shortestStep, length); }
bool Clock::inStep() { return timeline().inStep; }

} // namespace platform
