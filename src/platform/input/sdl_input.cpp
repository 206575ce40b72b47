/*
 * Translates SDL's events into posted input events, and carries the cursor's wanted state back to
 * SDL. `poll` does both once a window exists: it opens the devices the first time, updates the
 * cursor, then hands each waiting event to `handle`. Fingers and pads get small numbers of their
 * own here, which stay fixed until the finger is lifted, the focus is lost or the pad is removed.
 * Positions are flipped to count from the bottom left.
 */
#include "platform/input/sdl_input.h"

#include "platform/input/input_state.h"
#include "platform/input/sdl_keys.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace platform {

PHASE_TASK(input, -1, SdlInput, poll);

namespace {

constexpr Uint32 deviceSystems[] = {SDL_INIT_GAMECONTROLLER, SDL_INIT_SENSOR};

bool hasWindow() { return !appSettings().headless && SDL_WasInit(SDL_INIT_VIDEO); }

struct OwnClipboard {
    std::string text;
};

} // namespace

SdlInput::~SdlInput() {
    if (!devicesOpen) return;
    for (const Uint32 system : deviceSystems)
        SDL_QuitSubSystem(system);
}

void SdlInput::poll() {
    pollsOfPlacedCursor = std::max(pollsOfPlacedCursor - 1, 0);
    if (!hasWindow()) return;
    if (!std::exchange(devicesOpen, true)) openDevices();
    // Comes before the events are read, so that a motion caused by placing the cursor already
    // finds the counter set.
    updateCursor();
    for (SDL_Event event; SDL_PollEvent(&event);)
        handle(event);
}

void SdlInput::cursorPlacedByGame() {
    constexpr int pollsToReport = 2; // the window system may answer a move of the cursor a frame late
    // Set during a poll, 2 covers the rest of that poll; the next one counts down to 1 and is
    // still covered, and the one after reaches 0.
    pollsOfPlacedCursor = pollsToReport;
}

void SdlInput::openDevices() {
    // Keeps SDL from making mouse events out of fingers and fingers out of the mouse: a touch
    // would arrive twice, and `InputState` makes its own finger of the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    for (const Uint32 system : deviceSystems)
        if (SDL_InitSubSystem(system) != 0)
            logInfo(fmt::format("Some input devices are unavailable: {}", SDL_GetError()));
    for (int index = 0; index < SDL_NumSensors(); ++index)
        if (SDL_SensorGetDeviceType(index) == SDL_SENSOR_ACCEL) SDL_SensorOpen(index);
}

void SdlInput::updateCursor() {
    InputState& state = appWide<InputState>();
    // A mouse that stands in for a finger has to stay in sight, and free.
    const bool locked = state.cursorLocked && !appSettings().touch;
    const bool visible = state.cursorVisible || appSettings().touch;
    if (std::exchange(cursorLocked, locked) != locked) {
        SDL_SetRelativeMouseMode(locked ? SDL_TRUE : SDL_FALSE);
        cursorPlacedByGame(); // freed, it goes back where SDL last saw it
    }
    if (std::exchange(cursorVisible, visible) != visible) SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);

    // Taken even if no window has the focus; such a request is dropped, not kept for later.
    const std::optional<Vec2> warp = std::exchange(state.cursorWarp, std::nullopt);
    if (SDL_Window* window = SDL_GetKeyboardFocus(); window && warp) {
        // The reverse of `toPixels`: with a height of 1440 and 2 pixels per point, (200, 1040)
        // becomes the point (100, 200) from the top left.
        SDL_WarpMouseInWindow(window, roundToInt(warp->x / pixelsPerPoint.x),
                              roundToInt((appSettings().screenHeight - warp->y) / pixelsPerPoint.y));
        cursorPlacedByGame();
    }
}

void SdlInput::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: return quitApp();
    case SDL_WINDOWEVENT: return handleWindow(event.window);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (!event.key.repeat)
            postInput(KeyChange{keyOfScancode(event.key.keysym.scancode), event.type == SDL_KEYDOWN});
        return;
    case SDL_TEXTINPUT: return postInput(Typing{event.text.text});
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return handleMouse(event);
    case SDL_MOUSEWHEEL: return postInput(WheelTurn{event.wheel.preciseY});
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return handleFinger(event.tfinger);
    // Here `which` is a device index, good for opening the pad; the other controller events carry
    // an instance id.
    case SDL_CONTROLLERDEVICEADDED: return plugPad(event.cdevice.which);
    case SDL_CONTROLLERDEVICEREMOVED:
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
    case SDL_CONTROLLERAXISMOTION: return handlePad(event);
    case SDL_SENSORUPDATE: {
        // The sensor feels the push that holds the device up, along axes whose z points at the player.
        const float* push = event.sensor.data;
        // Lying flat with the screen up, the device reads about +9.8 on z, which gives (0, 0, -1):
        // down is into the screen, away from the player.
        return postInput(Tilt{Vec3{push[0], push[1], push[2]} / -SDL_STANDARD_GRAVITY});
    }
    }
}

void SdlInput::handleWindow(const SDL_WindowEvent& event) {
    if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED) setAppFocus(true);
    if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        // `FocusLoss` cancels the touches, so their numbers are freed as well; later motion of
        // such a finger finds no entry and is ignored.
        fingers.clear();
        postInput(FocusLoss{});
        setAppFocus(false);
    }

    SDL_Window* window = SDL_GetWindowFromID(event.windowID);
    if (!window) return;
    SDL_Point points{};
    SDL_Point pixels{};
    SDL_GetWindowSize(window, &points.x, &points.y);
    SDL_GetWindowSizeInPixels(window, &pixels.x, &pixels.y);
    // A window without a size would divide by zero below; the last good size stays in use.
    if (points.x <= 0 || points.y <= 0) return;
    appSettings().screenWidth = pixels.x;
    appSettings().screenHeight = pixels.y;
    pixelsPerPoint = {static_cast<float>(pixels.x) / points.x, static_cast<float>(pixels.y) / points.y};
}

Vec2 SdlInput::toPixels(int x, int y) const {
    return {x * pixelsPerPoint.x, appSettings().screenHeight - y * pixelsPerPoint.y};
}

void SdlInput::handleMouse(const SDL_Event& event) {
    if (event.type == SDL_MOUSEMOTION) {
        const SDL_MouseMotionEvent& motion = event.motion;
        const Vec2 delta{static_cast<float>(motion.xrel), static_cast<float>(-motion.yrel)};
        postInput(MouseMove{toPixels(motion.x, motion.y), pollsOfPlacedCursor > 0 ? Vec2::zero : delta});
    } else {
        // A click can come before any motion, in a window that opened under the cursor.
        postInput(MouseMove{toPixels(event.button.x, event.button.y), {}});
        // Posted after the position, since a press that becomes a finger begins at the last posted
        // position.
        postInput(KeyChange{keyOfMouseButton(event.button.button), event.type == SDL_MOUSEBUTTONDOWN});
    }
}

void SdlInput::handleFinger(const SDL_TouchFingerEvent& event) {
    // A laptop's touch pad reports fingers too, but these are not on the screen.
    if (hasWindow() && SDL_GetTouchDeviceType(event.touchId) > SDL_TOUCH_DEVICE_DIRECT) return;
    const Vec2 position{event.x * appSettings().screenWidth, (1 - event.y) * appSettings().screenHeight};
    if (event.type == SDL_FINGERDOWN) {
        // The lowest free number: with 0 and 1 down and 0 lifted, the next finger is 0 again.
        int number = 0;
        while (fingers.contains(number))
            ++number;
        fingers[number] = event.fingerId;
        return postInput(FingerChange{number, TouchPhase::began, position});
    }
    const auto finger =
        std::ranges::find_if(fingers, [&](const auto& entry) { return entry.second == event.fingerId; });
    if (finger == fingers.end()) return;
    const bool lifted = event.type == SDL_FINGERUP;
    postInput(FingerChange{finger->first, lifted ? TouchPhase::ended : TouchPhase::moved, position});
    if (lifted) fingers.erase(finger);
}

int SdlInput::padNumber(SDL_JoystickID id) const {
    SDL_GameController* controller = SDL_GameControllerFromInstanceID(id);
    const auto found = std::ranges::find(pads, controller);
    // An unknown id gives a null controller, which `find` would match with a vacant slot; hence
    // the check.
    return controller && found != pads.end() ? static_cast<int>(found - pads.begin()) + 1 : 0;
}

void SdlInput::plugPad(int deviceIndex) {
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    const auto vacant = std::ranges::find(pads, nullptr);
    // The first vacant slot is used, so the other pads keep their numbers. With all four taken a
    // further pad is ignored, as is one that is already open.
    if (vacant == pads.end() || padNumber(id) != 0) return;
    *vacant = SDL_GameControllerOpen(deviceIndex);
    if (!*vacant) return;
    const char* name = SDL_GameControllerName(*vacant);
    // The name must not be empty, as that would say that the pad was removed.
    postInput(PadPlug{padNumber(id), name && *name ? name : "Gamepad"});
}

void SdlInput::handlePad(const SDL_Event& event) {
    // Every pad event begins like this one.
    const int pad = padNumber(event.cdevice.which);
    if (pad == 0) return;
    if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
        SDL_GameControllerClose(std::exchange(pads[pad - 1], nullptr));
        postInput(PadPlug{pad, ""});
    } else if (event.type == SDL_CONTROLLERAXISMOTION) {
        // The raw range is -32768 to 32767, so a full push to the left would come out slightly
        // below -1.
        const float value = std::max(static_cast<float>(event.caxis.value) / SDL_JOYSTICK_AXIS_MAX, -1.0f);
        // Relies on `PadAxis` listing the axes in SDL's order.
        postInput(PadMove{pad, static_cast<PadAxis>(event.caxis.axis), value});
    } else {
        postInput(KeyChange{keyOfPadButton(pad, event.cbutton.button), event.type == SDL_CONTROLLERBUTTONDOWN});
    }
}

std::string Input::clipboard() {
    if (!hasWindow()) return appWide<OwnClipboard>().text;
    // SDL hands over a copy that the caller must release with `SDL_free`.
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void Input::setClipboard(const std::string& text) {
    if (!hasWindow())
        appWide<OwnClipboard>().text = text;
    else if (SDL_SetClipboardText(text.c_str()) != 0)
        logWarning(fmt::format("Cannot write to the clipboard: {}", SDL_GetError()));
}

} // namespace platform
