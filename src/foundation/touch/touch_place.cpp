#include "foundation/touch/touch_place.h"

#include "foundation/menu/menu_pause.h"
#include "platform/ui/widget.h"

namespace game {

COMPONENT(TouchPlace, FIELDS((offset, "pixels"), pauseManager), STATE(placedForTouch));

void TouchPlace::onStart() {
    ownOffset = object->get<Widget>()->offset();
    onFrame();
}

// Touch controls may be turned on and off in play, from the pause menu.
void TouchPlace::onFrame() {
    const bool touch = pauseManager->isUsingTouchControls();
    if (touch == placedForTouch) return;
    placedForTouch = touch;
    object->get<Widget>()->setOffset(touch ? offset : ownOffset);
}

} // namespace game
