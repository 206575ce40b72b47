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
    /// What the walk up to the vehicle left in the eased axes, running down with no key held, is not a drive: from
    /// the press that gets the driver in, the vehicle reads none of his movement until a movement key is held or the
    /// axes have come to rest.
    bool movementHeldBack = false;
    Ref<SceneObject> currentDriver;
    Ref<playerInputManager> playerInput;

    void enableOrDisableInput(bool state, Ref<SceneObject> driver);
    Vec2 getPlayerMovementAxis(std::string_view controlType) const;
    Vec2 getPlayerRawMovementAxis();
    void getInputManager();
    void setInputManager();

    void onStart() override { getInputManager(); }
    void onFrame() override;

private:
    bool walkEasingOut() const;
};

} // namespace game
