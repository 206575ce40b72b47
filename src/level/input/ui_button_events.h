#pragma once

#include "game.h"
#include "level/input/input_manager.h"
#include "level/screens/ui_manager.h"
#include "platform/ui/pointer.h"

namespace game {

/// On a menu button: plays its sounds, and moves the selection on by the fight's direction actions.
class UIButtonEvents : public UISceneLoader, public PointerHandler {
public:
    bool selectOnStart = false;
    std::string SFXOnButtonPress;
    std::string SFXOnButtonSelect;
    Ref<InputManager> inputManager;
    float menuOpenTime = 0;

    void onEnable() override;
    void onDisable() override { InputManager::onInputEvent().unsubscribe(this); }
    void onFrame() override;
    void onSelect() override;
    void onSubmit() override;
    void onPointerDown(const Pointer&) override { onSubmit(); }

private:
    void OnInputEvent(const std::string& action, BUTTONSTATE state);
    Sequence selectNextFrame(Ref<SceneObject> button);

    int selectedInFrame = -1;
};

} // namespace game
