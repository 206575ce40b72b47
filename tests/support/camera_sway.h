#pragma once

#include "game.h"

#include <functional>

namespace game {

/// The furthest that a camera turns from its rest pose in that many seconds, in degrees.
inline float cameraSway(Ref<SceneObject> camera, float length, const std::function<void()>& stepFrame) {
    float most = 0;
    for (int i = 0; i < length * 60; ++i) {
        stepFrame();
        most = std::max(most, angleBetween(camera->localRotation(), Quat::identity));
    }
    return most;
}

} // namespace game
