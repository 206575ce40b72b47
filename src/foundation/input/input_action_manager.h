#pragma once

#include "foundation/input/action_list.h"

namespace game {

class playerInputManager;

/// A vehicle's actions and axes. It reads no device itself, but asks its driver's input.
class inputActionManager : public ActionList {
public:
    bool inputActivated = false;
    bool manualControlActive = false; ///< The manual values replace every axis; they fire no action.
    float manualHorizontalInput = 0;
    float manualVerticalInput = 0;
    bool usingTouchMovementJoystick = true; ///< Otherwise a driver with touch controls steers by direction buttons.
    Vec2 manualControlAxisValues;
    int frameActivated = -1; ///< The press that gave the vehicle its driver does nothing more in that frame.
    Ref<SceneObject> currentDriver;
    Ref<playerInputManager> playerInput;

    void enableOrDisableInput(bool state, Ref<SceneObject> driver);
    Vec2 getPlayerMovementAxis(std::string_view controlType) const;
    Vec2 getPlayerRawMovementAxis();
    void getInputManager();
    void setInputManager();

    void onStart() override { getInputManager(); }
    void onFrame() override;
};

} // namespace game
