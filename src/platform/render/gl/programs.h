#pragma once

#include "platform/render/gl/handle.h"

#include <map>

namespace platform::gl {

enum class Stage { surface, sky, flat, shrink, blur, finish };

/// Each is a macro in the shaders: a program pays only for what its material uses.
enum Feature : unsigned {
    skinned = 1 << 0,
    textured = 1 << 1,
    emissionMapped = 1 << 2,
    cutOut = 1 << 3,
    twoSided = 1 << 4,
    glossy = 1 << 5,
    shadowed = 1 << 6,
    lamplit = 1 << 7,
    toon = 1 << 8,
    unlit = 1 << 9,
    dissolving = 1 << 10,
    rimmed = 1 << 11,
    hull = 1 << 12,
    depthOnly = 1 << 13,
    blended = 1 << 14,
    additive = 1 << 15,
    blurred = 1 << 16,
    dotted = 1 << 17,
    worldTiled = 1 << 18,
    glowOnly = 1 << 19,
    smoothed = 1 << 20,
    marksGlow = 1 << 21,
    petrifying = 1 << 22,
    dyed = 1 << 23,
    hardShadows = 1 << 24,
};

/// A linked program and the places of its uniforms (-1, which GL ignores, for those it lacks).
struct Program {
    GLuint name;
    GLint bones, tiling, emission, effect, effectColor, dyes, toClip;
};

/// Compiles each variant of the shaders when it is first used.
class Programs {
public:
    const Program& use(Stage stage, unsigned features = 0);

private:
    std::map<std::pair<Stage, unsigned>, Program> linked;
};

} // namespace platform::gl
