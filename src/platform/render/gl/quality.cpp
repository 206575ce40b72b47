#include "platform/render/gl/quality.h"

#include <algorithm>

namespace platform::gl {
namespace {

constexpr Quality levels[QualityGovernor::levelCount] = {
    {.samples = 0},
    {.samples = 0, .shadowSide = 1024, .plain = true},
    {.samples = 0, .shadowSide = 1024, .sceneScale = 0.75f, .plain = true},
    {.samples = 0, .shadowSide = 1024, .sceneScale = 0.5f, .plain = true}};

// Seconds. A finer level is taken back only when it would stay well clear of the slow pace, so that the picture does
// not flip between two.
constexpr float slowPace = 1.0f / 20;
constexpr float finerPace = 1.0f / 25;

// A few slow frames are usual while a scene's shaders compile.
constexpr int slowFramesToStepDown = 8;
constexpr int fastFramesToStepUp = 120;
// What a level costs is measured over these, once it has been stepped down to.
constexpr int framesToSettle = 30;
// The first frames of a scene load what they show.
constexpr int loadingFrames = 30;

} // namespace

const Quality& QualityGovernor::best() { return levels[0]; }

const Quality& QualityGovernor::quality() const { return levels[level]; }

void QualityGovernor::restart() {
    *this = {};
    framesToIgnore = loadingFrames;
}

void QualityGovernor::noteFrame(float seconds) {
    if (framesToIgnore > 0) {
        --framesToIgnore;
        return;
    }
    slowFrames = seconds > slowPace ? slowFrames + 1 : 0;
    slowSeconds = slowFrames > 0 ? slowSeconds + seconds : 0;
    if (slowFrames >= slowFramesToStepDown && level + 1 < levelCount) return stepDown();
    settle(seconds);
    watchForRecovery(seconds);
}

void QualityGovernor::stepDown() {
    const float cost = slowSeconds / static_cast<float>(slowFrames);
    // Still too slow before this level had settled: the slow frames tell what it costs.
    if (level > 0 && costRatio[level - 1] == 0) learnRatio(cost);
    costWhenLeft = cost;
    ++level;
    slowFrames = fastFrames = settlingFrames = 0;
    slowSeconds = settlingSeconds = 0;
}

void QualityGovernor::stepUp() {
    --level;
    slowFrames = fastFrames = 0;
    slowSeconds = 0;
}

void QualityGovernor::settle(float seconds) {
    if (level == 0 || settlingFrames >= framesToSettle) return;
    settlingSeconds += seconds;
    if (++settlingFrames == framesToSettle) learnRatio(settlingSeconds / static_cast<float>(framesToSettle));
}

/// How much the level just left costs more than this one, which costs `cost` seconds a frame.
void QualityGovernor::learnRatio(float cost) {
    // A stall just before the step would make the finer level look dearer than the pixels can: it is at most the
    // share of pixels, and half as much again for halos and soft shadows.
    const float pixels = levels[level - 1].sceneScale / levels[level].sceneScale;
    costRatio[level - 1] = std::clamp(costWhenLeft / cost, 1.0f, 1.5f * pixels * pixels);
}

void QualityGovernor::watchForRecovery(float seconds) {
    const float ratio = level > 0 ? costRatio[level - 1] : 0;
    if (ratio == 0) return;
    fastFrames = seconds * ratio < finerPace ? fastFrames + 1 : 0;
    if (fastFrames >= fastFramesToStepUp) stepUp();
}

} // namespace platform::gl
