#include "platform/render/gl/quality.h"

#include <iterator>

namespace platform::gl {
namespace {

constexpr Quality levels[] = {{.samples = 0},
                              {.samples = 0, .shadowSide = 1024, .plain = true},
                              {.samples = 0, .shadowSide = 1024, .sceneScale = 0.75f, .plain = true},
                              {.samples = 0, .shadowSide = 1024, .sceneScale = 0.5f, .plain = true}};

// Further apart than the costs of neighbouring levels, so that the picture does not flip between two.
constexpr float slowSeconds = 1.0f / 20;
constexpr float fastSeconds = 1.0f / 45;

// A few slow frames are usual while a scene's shaders compile.
constexpr int slowFramesToStepDown = 8;
constexpr int fastFramesToStepUp = 120;

} // namespace

const Quality& QualityGovernor::quality() const { return levels[level]; }

void QualityGovernor::noteFrame(float seconds) {
    slowFrames = seconds > slowSeconds ? slowFrames + 1 : 0;
    fastFrames = seconds < fastSeconds ? fastFrames + 1 : 0;
    const int wanted = level + (slowFrames >= slowFramesToStepDown) - (fastFrames >= fastFramesToStepUp);
    if (wanted == level) return;
    slowFrames = fastFrames = 0;
    if (wanted >= 0 && wanted < std::ssize(levels)) level = wanted;
}

} // namespace platform::gl
