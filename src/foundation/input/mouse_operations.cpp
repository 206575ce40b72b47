/*
 * Moves, locates and clicks the cursor through the platform's `Input`, whose y grows upwards while
 * the callers' grows downwards. Each operation asks `hasCursor` first, so callers need no check of
 * their own for touch platforms.
 */
#include "foundation/input/mouse_operations.h"

#include "platform/input/input.h"

namespace game {
namespace {

bool hasCursor() { return !appSettings().touch; }

} // namespace

void MouseOperations::SetCursorPosition(int X, int Y) {
    // On a screen 1080 high, a Y of 100 from the top becomes 980 from the bottom.
    if (hasCursor()) Input::warpCursor({float(X), float(appSettings().screenHeight - Y)});
}

MouseOperations::MousePoint MouseOperations::GetCursorPosition() {
    if (!hasCursor()) return {};
    const Vec2 position = Input::mousePosition();
    // The same flip backwards: a height of 979.6 rounds to 980 and gives a Y of 100.
    return {roundToInt(position.x), appSettings().screenHeight - roundToInt(position.y)};
}

void MouseOperations::MouseEvent(MouseEventFlags value) {
    if (!hasCursor()) return;
    switch (value) {
    case MouseEventFlags::LeftDown: return Input::pressMouseButton(Key::Mouse0, true);
    case MouseEventFlags::LeftUp: return Input::pressMouseButton(Key::Mouse0, false);
    case MouseEventFlags::RightDown: return Input::pressMouseButton(Key::Mouse1, true);
    case MouseEventFlags::RightUp: return Input::pressMouseButton(Key::Mouse1, false);
    case MouseEventFlags::MiddleDown: return Input::pressMouseButton(Key::Mouse2, true);
    case MouseEventFlags::MiddleUp: return Input::pressMouseButton(Key::Mouse2, false);
    default: return; // The others would move it to where it is.
    }
}

} // namespace game
