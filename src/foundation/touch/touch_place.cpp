#include "foundation/touch/touch_place.h"

#include "foundation/menu/menu_pause.h"
#include "platform/ui/widget.h"

namespace game {

COMPONENT(TouchPlace, FIELDS((offset, "pixels"), (size, "pixels", 0), pauseManager), STATE(placedForTouch));

void TouchPlace::onStart() {
    const Ref<Widget> widget = object->get<Widget>();
    ownOffset = widget->offset();
    ownSize = widget->size();
    onFrame();
}

// Touch controls may be turned on and off in play, from the pause menu.
void TouchPlace::onFrame() {
    const bool touch = pauseManager->isUsingTouchControls();
    if (touch == placedForTouch) return;
    placedForTouch = touch;
    const Ref<Widget> widget = object->get<Widget>();
    widget->setOffset(touch ? offset : ownOffset);
    if (size != Vec2{}) widget->setSize(touch ? size : ownSize);
}

} // namespace game
