#pragma once

#include "foundation/input/action_list.h"

namespace game {

class overrideCameraController;
class overrideElementControlSystem;
class playerController;
class playerInputManager;

/// The action list of an object that can be controlled from afar. It reads the axes and buttons of whoever controls it.
class overrideInputManager : public ActionList {
public:
    bool inputEnabled = false;
    bool isPlayerController = false; ///< A character whose own `playerInput` is switched on for the player.
    Ref<playerInputManager> playerInput;
    EventList startOverrideFunction;
    EventList stopOverrideFunction;
    bool usePreOverrideFunctions = false; ///< These two come as the camera sets out.
    EventList preStartOverrideFunction;
    EventList preStopOverrideFunction;
    bool activateActionScreen = true;
    std::string actionScreenName;
    bool destroyObjectOnStopOverride = false;
    EventList eventToDestroy;
    Ref<overrideCameraController> overrideCameraControllerManager;

    Ref<SceneObject> currentPlayer;

    /// The player matters only at the start.
    void overrideControlState(bool state, Ref<SceneObject> player);
    void setPreOverrideControlState(bool state);
    void setPlayerInfo(Ref<SceneObject> player);
    void setCustomInputEnabledState(bool state) { inputEnabled = state; }
    void checkActivateActionScreen(bool state);
    /// Asks the player to let go.
    void stopOverride();

    /// "keys" for movement, "mouse" for the camera. Zero while nobody is in control.
    Vec2 getCustomMovementAxis(std::string_view controlType) const;
    Vec2 getCustomRawMovementAxis() const;
    Ref<overrideCameraController> getOverrideCameraControllerManager() const { return overrideCameraControllerManager; }

    void onStart() override;
    void onFrame() override;

private:
    Ref<playerController> playerControllerManager;
    Ref<overrideElementControlSystem> currentOverrideElementControlSystem;
};

} // namespace game
