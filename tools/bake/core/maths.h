#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

/// Everything in the tool is in the game's coordinates: left-handed, x right, y up, z forward, in metres.
namespace bake {

using glm::mat4;
using glm::quat;
using glm::vec2;
using glm::vec3;
using glm::vec4;

inline constexpr float pi = 3.14159265358979f;
inline constexpr quat noRotation{1, 0, 0, 0};

/// Degrees applied about z, then x, then y, as in the game.
inline quat euler(vec3 degrees) {
    const vec3 angles = glm::radians(degrees);
    return glm::angleAxis(angles.y, vec3(0, 1, 0)) * glm::angleAxis(angles.x, vec3(1, 0, 0)) *
           glm::angleAxis(angles.z, vec3(0, 0, 1));
}

} // namespace bake
