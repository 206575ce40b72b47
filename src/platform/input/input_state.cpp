/*
 * Gathers input events as they are posted and, once a frame, turns them into the state that the
 * rest of the game reads. `post` reworks some events before they are queued: a trigger's travel
 * also yields a button change, and on a touch platform the left mouse button becomes a finger.
 * `beginFrame` closes the last frame, applies the queue in order and puts back what would hide an
 * earlier change of the same source, so a burst spreads over several frames. The any-pad buttons
 * are derived last.
 */
#include "platform/input/input_state.h"

#include <algorithm>
#include <set>
#include <utility>

namespace platform {

PHASE_TASK(input, 0, InputState, beginFrame);

namespace {

/// Less than this, in pixels or in a stick's travel, may be a nudged desk or a worn spring.
constexpr float deliberateMouseMove = 4;
constexpr float deliberatePadMove = 0.5f;

/// A trigger's button goes down further in than it comes up, so that it does not flutter.
constexpr float triggerPressesAt = 0.3f;
constexpr float triggerReleasesAt = 0.2f;

constexpr int bit(Key key) { return static_cast<int>(key); }
constexpr bool isMouseButton(Key key) { return key >= Key::Mouse0 && key <= Key::Mouse4; }

/// Events of one source keep their order. The mouse is one source, and so is each key and finger.
using Source = std::pair<char, int>;

std::optional<Source> sourceOf(const InputEvent& event) {
    if (const auto* change = std::get_if<KeyChange>(&event))
        return isMouseButton(change->key) ? Source{'m', 0} : Source{'k', bit(change->key)};
    if (const auto* change = std::get_if<FingerChange>(&event)) return Source{'f', change->fingerId};
    if (std::holds_alternative<MouseMove>(event)) return Source{'m', 0};
    return std::nullopt;
}

} // namespace

void postInput(InputEvent event) { appWide<InputState>().post(std::move(event)); }

void InputState::post(InputEvent event) {
    // Has to come before `postAsFinger`, which puts the finger here: a button change carries no
    // position of its own.
    if (const auto* move = std::get_if<MouseMove>(&event)) postedMousePosition = move->position;
    if (const auto* move = std::get_if<PadMove>(&event)) postTriggerButton(*move);
    if (std::holds_alternative<FocusLoss>(event)) mouseFingerDown = false;
    if (!appSettings().touch || !postAsFinger(event)) queue.push_back(std::move(event));
}

bool InputState::postAsFinger(const InputEvent& event) {
    TouchPhase phase = TouchPhase::moved;
    if (const auto* change = std::get_if<KeyChange>(&event); change && change->key == Key::Mouse0) {
        mouseFingerDown = change->down;
        phase = change->down ? TouchPhase::began : TouchPhase::ended;
    } else if (!mouseFingerDown || !std::holds_alternative<MouseMove>(event)) {
        return false;
    }
    queue.emplace_back(FingerChange{mouseFingerId, phase, postedMousePosition});
    // The mouse still has its place, but its motion is the finger's and moves no mouse axis.
    if (std::holds_alternative<MouseMove>(event)) queue.emplace_back(MouseMove{postedMousePosition, {}});
    return true;
}

void InputState::postTriggerButton(const PadMove& move) {
    if (move.axis < PadAxis::leftTrigger) return;
    const Key key =
        padKey(move.pad, move.axis == PadAxis::leftTrigger ? PadButton::leftTrigger : PadButton::rightTrigger);
    const bool wasPulled = triggersPulled[bit(key)];
    // Between the two thresholds the last state stands: at 0.25 a trigger stays down on its way
    // out and stays up on its way in. The state is tracked at posting, because `held` lags behind
    // by whatever is still queued.
    const bool pulled = move.value > (wasPulled ? triggerReleasesAt : triggerPressesAt);
    triggersPulled[bit(key)] = pulled;
    if (pulled != wasPulled) queue.emplace_back(KeyChange{key, pulled});
}

void InputState::beginFrame() {
    forgetLastFrame();
    std::set<Source> waiting;
    // The queue is emptied first, so that events which wait can be pushed back onto it for the
    // next frame. Press, release and press of a key that was up, posted together, show as down, up
    // and down in three successive frames.
    for (InputEvent& event : std::exchange(queue, {})) {
        const std::optional<Source> source = sourceOf(event);
        // Once one event of a source waits, the later ones wait too, even those that could be
        // applied by themselves; otherwise they would overtake it.
        if (source && (waiting.contains(*source) || mustWait(event))) {
            waiting.insert(*source);
            queue.push_back(std::move(event));
        } else {
            std::visit([this](const auto& change) { apply(change); }, event);
        }
    }
    mergePads();
}

void InputState::forgetLastFrame() {
    // Must read `held` before this frame's events change it: a key released in the last frame is
    // up here, and leaves `heldBack` only now.
    heldBack &= held;
    heldBefore = held;
    mouseDelta = {};
    wheel = 0;
    typedText.clear();
    touches.removeWhere([](const Touch& touch) { return touch.isOver(); });
    for (Touch& touch : touches) {
        touch.phase = TouchPhase::stationary;
        touch.delta = {};
    }
}

/// A second change in one frame would hide the first, or the place where it happened.
bool InputState::mustWait(const InputEvent& event) const {
    const auto changed = [this](Key key) { return held[bit(key)] != heldBefore[bit(key)]; };
    if (const auto* change = std::get_if<KeyChange>(&event)) return changed(change->key);
    if (const auto* change = std::get_if<FingerChange>(&event)) {
        const int index = touchIndex(change->fingerId);
        // A finger that began and moved in one frame shows `began` first and moves in the next.
        // One that is over blocks a new touch with its number until `forgetLastFrame` has removed
        // it.
        return index >= 0 && (touches[index].phase == TouchPhase::began || touches[index].isOver());
    }
    // Only a mouse move gets this far. If the button is pressed at (10, 10) and the mouse moves to
    // (50, 50) in the same frame, the position still reads (10, 10) in the frame of the press.
    return !cursorLocked && changed(Key::Mouse0);
}

void InputState::apply(const KeyChange& change) {
    if (change.key == Key::None) return;
    held[bit(change.key)] = change.down;
    if (change.down && change.byPlayer)
        lastDevice = isPadKey(change.key) ? InputDevice::pad : InputDevice::keyboardAndMouse;
}

void InputState::apply(const MouseMove& move) {
    mousePosition = move.position;
    mouseDelta += move.delta;
    // Judged by the frame's sum: three moves of 2 pixels in one direction count, but 3 pixels in
    // each of many frames do not.
    if (mouseDelta.length() >= deliberateMouseMove && !appSettings().touch) lastDevice = InputDevice::keyboardAndMouse;
}

void InputState::apply(const WheelTurn& turn) {
    wheel += turn.notches;
    lastDevice = InputDevice::keyboardAndMouse;
}

void InputState::apply(const FingerChange& change) {
    const int index = touchIndex(change.fingerId);
    const bool begins = change.phase == TouchPhase::began;
    if (index >= 0) {
        Touch& touch = touches[index];
        touch.phase = begins ? TouchPhase::moved : change.phase;
        touch.delta += change.position - touch.position;
        touch.position = change.position;
    } else if (begins) {
        touches.add({change.fingerId, change.phase, change.position});
        lastDevice = InputDevice::touch;
    }
}

// A pad plugged in is in the player's hands before he presses anything: what it is for is shown from then on. Once
// the last one is pulled out, what a pad is for is no longer any use.
void InputState::apply(const PadPlug& plug) {
    pads.at(plug.pad - 1).name = plug.name;
    if (!plug.name.empty()) {
        lastDevice = InputDevice::pad;
        return;
    }
    releasePad(plug.pad);
    const bool anyPadLeft = std::ranges::any_of(pads, [](const Pad& pad) { return !pad.name.empty(); });
    if (lastDevice == InputDevice::pad && !anyPadLeft) lastDevice = defaultDevice();
}

void InputState::apply(const PadMove& move) {
    pads.at(move.pad - 1).axes.at(static_cast<int>(move.axis)) = move.value;
    if (std::abs(move.value) >= deliberatePadMove) lastDevice = InputDevice::pad;
}

void InputState::apply(const Tilt& tilt) { acceleration = tilt.acceleration; }

void InputState::apply(const Typing& typing) { typedText += typing.text; }

void InputState::apply(const FocusLoss&) {
    // Holds only the events put back in this pass, as `beginFrame` has taken the rest; those
    // posted after the loss of focus are still applied.
    queue.clear();
    held.reset();
    for (int pad = 1; pad <= maxPads; ++pad)
        releasePad(pad);
    for (Touch& touch : touches)
        if (!touch.isOver()) touch.phase = TouchPhase::canceled;
}

void InputState::releasePad(int pad) {
    pads[pad - 1].axes = {};
    for (int button = 0; button < padButtonCount; ++button) {
        const Key key = padKey(pad, button);
        held[bit(key)] = triggersPulled[bit(key)] = false;
        // A press that still waits would otherwise go down in the next frame, on a pad that may be
        // gone and can send no release.
        std::erase_if(queue, [key](const InputEvent& event) { return sourceOf(event) == Source{'k', bit(key)}; });
    }
}

void InputState::mergePads() {
    for (int button = 0; button < padButtonCount; ++button) {
        bool down = false;
        for (int pad = 1; pad <= maxPads; ++pad)
            down = down || held[bit(padKey(pad, button))];
        // Overwrites the bit, so this has to run after the events. If pad 1 holds a button and pad
        // 2 presses the same one, the any-pad key stays down without a new edge.
        held[bit(padKey(0, button))] = down;
    }
}

int InputState::touchIndex(int fingerId) const {
    return touches.indexWhere([&](const Touch& touch) { return touch.fingerId == fingerId; });
}

} // namespace platform
