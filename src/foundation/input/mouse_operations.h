#pragma once

#include "game.h"

namespace game {

/// Moves and clicks the desktop's cursor, in pixels from the top left of the window. On a touch platform there is
/// none, and these do nothing.
struct MouseOperations {
    struct MousePoint {
        int X = 0;
        int Y = 0;
    };
    enum class MouseEventFlags {
        Move = 1,
        LeftDown = 2,
        LeftUp = 4,
        RightDown = 8,
        RightUp = 16,
        MiddleDown = 32,
        MiddleUp = 64,
        Absolute = 32768
    };

    static void SetCursorPosition(int X, int Y);
    static void SetCursorPosition(MousePoint point) { SetCursorPosition(point.X, point.Y); }
    /// (0, 0) without a cursor.
    static MousePoint GetCursorPosition();
    /// Presses or releases a button where the cursor is.
    static void MouseEvent(MouseEventFlags value);
};

} // namespace game
