#pragma once

// The fingers over a world screen, for the devices that are typed on: each finger of the frame in turn (the mouse as
// one off touch platforms), and each widget under it in the event system's order.

#include "foundation/touch/touch_joystick.h"
#include "game.h"
#include "platform/ui/pointer.h"

namespace game {

/// `handle(finger)` runs once a widget under it; `hits`, `finger` and `captured` keep the component's view of it.
template <class Handle>
void scanScreenFingers(List<PointerHit>& hits, Touch& finger, Ref<SceneObject>& captured, Handle handle,
                       const std::function<void()>& afterEachFinger = {}) {
    for (const Touch& touch : touchJoystick::touchesAndMouse()) {
        finger = touch;
        hits = hitTest(touch.position);
        for (const PointerHit& hit : hits) {
            if (!hit.widget) continue;
            captured = hit.object;
            handle(touch);
        }
        if (afterEachFinger) afterEachFinger();
    }
}

} // namespace game
