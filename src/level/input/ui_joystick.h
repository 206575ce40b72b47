#pragma once

#include "game.h"
#include "platform/ui/pointer.h"

namespace game {

class InputManager;

/// The fight's on-screen stick. It speaks only while it is moved, and while its knob returns.
class UIJoystick : public Component, public PointerHandler, public DragHandler {
public:
    Ref<Widget> handle;
    float radius = 70;         ///< Canvas units.
    float autoReturnSpeed = 8; ///< The share of the way back that the knob covers in a second.
    bool returnToStartPos = false;
    Ref<Widget> parentRect;
    Ref<InputManager> inputmanager;
    Ref<SceneObject> Palyer_obj;
    bool Stop_JoyStick_During_Grab = false; ///< Also keeps the fighter from walking by keys or pad.

    /// The knob's place, within the unit circle.
    Vec2 Coordinates() const { return clampLength(handle->offset() / radius, 1); }
    /// Lets it work again, from the centre.
    void unfreeze();

    void onEnable() override;
    void onStart() override { Palyer_obj = findWithTag("Player"); }
    void onFrame() override;
    void onPointerDown(const Pointer& pointer) override;
    void onDrag(const Pointer& pointer) override;
    void onPointerUp(const Pointer& pointer) override;

private:
    void follow(const Pointer& pointer);
    void report(Vec2 offset);
};

} // namespace game
