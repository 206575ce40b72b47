/*
 * Turns pointer clicks and submits into events for buttons and toggles, unless the control is not
 * interactable.
 */
#include "platform/ui/button.h"

namespace platform {

COMPONENT(Button, BASE(Selectable), ORDER(-80), FIELDS(onClick), METHODS(click));
COMPONENT(Toggle, BASE(Selectable), ORDER(-80), PROPERTIES(isOn), FIELDS(onMark, offMark, onValueChanged),
          METHODS(setOn));

void Button::click() {
    if (isLive() && interactable) onClick();
}

void Toggle::setOn(bool on) {
    if (on == isOn_) return;
    // State and marks change before the event, so a listener already sees the new value.
    isOn_ = on;
    showMarks();
    onValueChanged(on);
}

void Toggle::onSubmit() {
    if (interactable) setOn(!isOn_);
}

void Toggle::showMarks() {
    if (onMark) onMark->setActive(isOn_);
    if (offMark) offMark->setActive(!isOn_);
}

} // namespace platform
