#pragma once

#include "game.h"
#include "level/input/input_manager.h"
#include "platform/render/texture.h"

namespace game {

/// A strip of icons for the last actions pressed, newest first. An action's picture is "Icons/Icon" and its name.
class UIInputList : public Component {
public:
    int maxIconCount = 20;

    void onEnable() override { InputManager::onInputEvent().subscribe(this, &UIInputList::OnInputEvent); }
    void onDisable() override { InputManager::onInputEvent().unsubscribe(this); }

private:
    void OnInputEvent(const std::string& action, BUTTONSTATE state);
    void addIcon(const std::string& action, Asset<Texture> picture);
};

} // namespace game
