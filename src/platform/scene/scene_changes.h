#pragma once

#include "platform/scene/scene.h"

namespace platform {

/// The state behind `Scenes`.
class SceneChanges {
public:
    std::string current;

    Shared<SceneLoad> request(const std::string& name, int framesToTake);
    /// At the end of a frame: moves a background load on, and returns the scene to open now, if any.
    std::optional<std::string> takeDue();

private:
    std::string wanted;
    Shared<SceneLoad> load;
    int framesLeft = 0;
};

} // namespace platform
