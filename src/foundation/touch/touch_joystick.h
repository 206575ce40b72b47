#pragma once

#include "game.h"
#include "platform/input/input.h"

#include <optional>

namespace game {

class playerInputManager;

/// An on-screen stick, or a touch pad that answers the finger's movement in each frame. Lengths are screen pixels.
class touchJoystick : public Component {
public:
    enum class Aligns { Left = -1, Right = 1 };

    Aligns align = Aligns::Left;
    float padSize = 0;       ///< The object's scale.
    bool useMargins = false; ///< It places itself in a bottom corner.
    Vec2 margins{3, 3};
    Vec2 touchZoneSize{3, 3}; ///< Where a touch must begin, around the object.
    Vec2 touchZoneOffset;
    float dragDistance = 1; ///< The stick's travel for an axis of 1.
    bool snapsToFinger = true;
    bool hideOnRelease = false;
    bool touchPad = false;
    float touchPadHorizontalExtraValue = 1;
    float touchPadVerticalExtraValue = 1;
    bool showJoystick = false;
    float changeColorSpeed = 0;
    Color regularBaseColor = Color::clear;
    Color regularStickColor = Color::clear;
    Color pressedBaseColor = Color::clear;
    Color pressedStickColor = Color::clear;
    Ref<SceneObject> stick;
    Ref<SceneObject> stickBase;
    bool setPositionAtStart = false;

    bool touching = false;
    Vec2 currentAxisValue;
    Rect touchZoneRect;

    static bool checkTouchPlatform();
    /// The mouse as finger 11. It counts as moved also while no button is held.
    static Touch convertMouseIntoFinger();
    /// While a pad is the device in use, the camera stick of the player's pad as finger 12, pointing from `centre`: a
    /// full lean reaches half the screen's height from it, a stick at rest rests on it. Empty while another device is
    /// in use. For the menus that follow a pointer, such as the wheels.
    static std::optional<Touch> convertPadStickIntoFinger(const playerInputManager& player, Vec2 centre);
    /// This frame's touches; off touch platforms, followed by the mouse.
    static List<Touch> touchesAndMouse();

    Vec2 GetAxis() const { return currentAxisValue; }
    Vec2 getRawAxis() const;
    void setJoystickPosition();
    /// Lets go of the finger.
    void resetJoystickPosition();
    void setTouchPadState(bool state) { touchPad = state; }
    void setShowJoystickState(bool state);
    void setSticksState(bool stickBaseState, bool stickState);

    void onStart() override;
    void onFrame() override;
    void onDisable() override;

private:
    void placeTouchZone();
    void easeColors();
    /// False once the finger has gone.
    bool followFinger();
    void takeFinger(const Touch& touch);
    void fingerTouching(bool state);

    int currentFingerId = 0;
    Vec2 previousPosition;
    Vec2 originalStickPosition;
    Vec2 originalBasePosition;
};

} // namespace game
