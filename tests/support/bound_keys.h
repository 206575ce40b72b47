#pragma once

#include "foundation/input/input_manager.h"

namespace game {

/// The scene's catalogue's first action of that name; null when none is of that name.
inline const inputManager::Axes* boundAction(const std::string& actionName) {
    for (const inputManager::multiAxes& group : findComponent<inputManager>()->multiAxesList)
        for (const inputManager::Axes& action : group.axes)
            if (action.Name == actionName) return &action;
    return nullptr;
}

/// The key that the scene's catalogue binds to the first action of that name, whatever device is in use; empty when
/// none is of that name.
inline std::string boundKey(const std::string& actionName) {
    const inputManager::Axes* action = boundAction(actionName);
    return action ? keyName(action->key) : "";
}

/// The same action's pad button; none when no action is of that name.
inline inputManager::joystickButtons boundPadButton(const std::string& actionName) {
    const inputManager::Axes* action = boundAction(actionName);
    return action ? action->joystickButton : inputManager::joystickButtons::None;
}

} // namespace game
