#pragma once

#include "game.h"

namespace game {

/// Brings the stick to where the thumb comes down. On a widget it heeds only presses within that widget, so that the
/// stick does not jump under the action buttons.
class Joy_Stick_Handler : public Component {
public:
    float speed = 0; ///< How quickly the stick follows the mouse.
    Ref<SceneObject> Joy_Stick_Outer;
    Ref<SceneObject> Joy_Stick_Inner;
    bool Can_Use_Joystick = false;
    bool startDrag = false;

    void onFrame() override;

private:
    void followFinger();
    void followMouse();
    bool covers(Vec2 screenPoint) const;
    void setAlpha(float alpha);
    Sequence blinkKnob();
};

} // namespace game
