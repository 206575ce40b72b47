#pragma once

#include "platform/input/input_event.h"

#include <SDL.h>

#include <array>
#include <map>

namespace platform {

/// Empties SDL's event queue every frame, and passes the cursor's state the other way.
class SdlInput {
public:
    ~SdlInput();

    void poll();
    void handle(const SDL_Event& event);
    /// The game has freed, locked or moved the cursor. SDL reports where that put it as a motion of the mouse, in
    /// this poll or the next, and such a motion is not the player's: it moves the pointer, but neither counts as a
    /// move of the mouse nor makes the mouse the device in use, which would put the keyboard's caps before a pad
    /// player who walks up to a device that frees the cursor.
    void cursorPlacedByGame();

private:
    void openDevices();
    void updateCursor();
    void handleWindow(const SDL_WindowEvent& event);
    void handleMouse(const SDL_Event& event);
    void handleFinger(const SDL_TouchFingerEvent& event);
    void handlePad(const SDL_Event& event);
    void plugPad(int deviceIndex);
    /// 0 for a pad that has no number.
    int padNumber(SDL_JoystickID id) const;
    /// From the window's points, which count from the top and may be larger than pixels.
    Vec2 toPixels(int x, int y) const;

    std::array<SDL_GameController*, maxPads> pads{};
    std::map<int, SDL_FingerID> fingers; ///< By our own small numbers.
    Vec2 pixelsPerPoint = Vec2::one;
    bool devicesOpen = false;
    bool cursorLocked = false;
    bool cursorVisible = true;
    int pollsOfPlacedCursor = 0; ///< Polls left, this one included, whose motions are the cursor's placing.
};

} // namespace platform
