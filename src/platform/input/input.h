#pragma once

#include "platform/input/key.h"
#include "platform/math/vector.h"

namespace platform {

enum class TouchPhase { began, moved, stationary, ended, canceled };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::began;
    Vec2 position; ///< Pixels from the bottom left.
    Vec2 delta;    ///< Since the last frame.

    bool isOver() const { return phase == TouchPhase::ended || phase == TouchPhase::canceled; }
    /// Down since an earlier frame, moving or resting.
    bool isHeld() const { return phase == TouchPhase::moved || phase == TouchPhase::stationary; }
};

enum class InputDevice { keyboardAndMouse, pad, touch };

/// The player's input as of this frame. It changes once a frame, after the physics steps and before the frame
/// callbacks, so look for edges in `onFrame`: a step may miss one or see it twice.
struct Input {
    // A key changes at most once a frame: a press shorter than that is released in the next one.

    static bool held(Key key);
    static bool pressed(Key key);
    static bool released(Key key);
    // By a name that `keyNamed` takes: "Space", "alpha1", "1" for the top row's digit. Any other name, such as "10",
    // reads false.
    static bool heldByName(std::string_view keyName) { return held(keyNamed(keyName)); }
    static bool pressedByName(std::string_view keyName) { return pressed(keyNamed(keyName)); }
    static bool releasedByName(std::string_view keyName) { return released(keyNamed(keyName)); }
    /// Any key, button or finger.
    static bool anyHeld();
    static bool anyPressed();
    /// For a press that has already been answered, such as the one that sends a card away: the key reads as up, to
    /// every reader and its axes, until it has been released. A key that is up is left alone.
    static void holdBack(Key key);
    /// Whether it is down, also while held back: for the one who held it back, who waits for its release.
    static bool down(Key key);

    /// An axis of content/input/axes.json; an unknown name is a fault. Keys ease in and out, in real time.
    static float axis(std::string_view name);
    /// The same without the easing.
    static float rawAxis(std::string_view name);

    /// Pixels from the bottom left; the screen's centre while the cursor is locked. Fingers never move it: the mouse
    /// is a pointer of its own.
    static Vec2 mousePosition();
    /// Pixels moved in this frame, also while the cursor is locked.
    static Vec2 mouseDelta();
    /// Notches turned in this frame; positive is away from the player.
    static float wheel();

    /// In the order in which they began. One that is over is listed for one last frame. Fingers press no mouse
    /// button, and the mouse is no finger; but on a touch platform its left button is a finger and nothing else.
    static const List<Touch>& touches();

    // The left mouse button or the first finger: for code that serves both alike and needs no place.

    static bool pointerHeld();
    static bool pointerPressed();
    static bool pointerReleased();

    /// Pad N is entry N - 1. A pad keeps its number while it is connected, so one that was removed may leave an
    /// empty name.
    static List<std::string> padNames();
    /// Which way is down for a tilted phone, in multiples of gravity. Zero without such a sensor.
    static Vec3 acceleration();
    /// What the player last pressed, or moved with intent; a pad also from when it is plugged in, until the last pad
    /// is pulled out.
    static InputDevice lastDevice();

    /// UTF-8 typed in this frame, in the player's keyboard layout.
    static const std::string& typedText();
    /// Without a window the app has a clipboard of its own.
    static std::string clipboard();
    static void setClipboard(const std::string& text);

    static bool cursorVisible();
    static void setCursorVisible(bool visible);
    /// A locked cursor is hidden and kept in the window; only its motion counts.
    static bool cursorLocked();
    static void setCursorLocked(bool locked);

    // For a cursor that a pad steers. Both show in the next frame, and leave `lastDevice` and `mouseDelta` alone.

    static void warpCursor(Vec2 position);
    static void pressMouseButton(Key button, bool down);
};

} // namespace platform
