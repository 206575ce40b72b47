#pragma once

// The one way in for input: the window's events, the driver and tests all post these.

#include "platform/input/input.h"

#include <variant>

namespace platform {

/// Sticks run from -1 (left, up) to 1, triggers from 0 to 1.
enum class PadAxis { leftX, leftY, rightX, rightY, leftTrigger, rightTrigger };
inline constexpr int padAxisCount = 6;

/// For a pad's button, the key of its numbered pad.
struct KeyChange {
    Key key;
    bool down;
    bool byPlayer = true;
};

/// Pixels from the bottom left. `delta` is zero for a cursor that was put there.
struct MouseMove {
    Vec2 position;
    Vec2 delta;
};

struct WheelTurn {
    float notches;
};

struct FingerChange {
    int fingerId;
    TouchPhase phase;
    Vec2 position;
};

/// An empty name says that the pad was removed. Pads count from 1.
struct PadPlug {
    int pad;
    std::string name;
};

struct PadMove {
    int pad;
    PadAxis axis;
    float value;
};

struct Tilt {
    Vec3 acceleration;
};

struct Typing {
    std::string text;
};

struct FocusLoss {};

using InputEvent =
    std::variant<KeyChange, MouseMove, WheelTurn, FingerChange, PadPlug, PadMove, Tilt, Typing, FocusLoss>;

/// Takes effect in the next frame's input phase.
void postInput(InputEvent event);

} // namespace platform
