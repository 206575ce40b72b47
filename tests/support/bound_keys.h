#pragma once

#include "foundation/input/input_manager.h"

namespace game {

/// The key that the scene's catalogue binds to the first action of that name, whatever device is in use; empty when
/// none is of that name.
inline std::string boundKey(const std::string& actionName) {
    for (const inputManager::multiAxes& group : findComponent<inputManager>()->multiAxesList)
        for (const inputManager::Axes& action : group.axes)
            if (action.Name == actionName) return keyName(action.key);
    return "";
}

} // namespace game
