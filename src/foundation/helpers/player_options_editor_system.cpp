/*
 * Puts each option's stored value on its scroll bar at the start, then turns a moved bar back into
 * on or off and raises that option's event.
 */
#include "foundation/helpers/player_options_editor_system.h"

#include "platform/ui/slider.h"

namespace game {

RECORD(playerOptionsEditorSystem::optionInfo, FIELDS(Name, optionEvent, scrollBar, currentValue), STATE(startAssigned));
COMPONENT(playerOptionsEditorSystem, FIELDS(optionInfoList), STATE(currentOptionInfo), METHODS(setOptionByScrollBar));

void playerOptionsEditorSystem::onStart() {
    for (Shared<optionInfo> option : optionInfoList) {
        // Set before startAssigned, so a change notice from this first placement finds no option
        // and raises no event.
        option->scrollBar->setValue(option->currentValue ? 1 : 0);
        option->startAssigned = true;
    }
}

void playerOptionsEditorSystem::setOptionByScrollBar(Ref<ScrollBar> scrollBarToSearch) {
    const Shared<optionInfo> option = optionInfoList.find(
        [&](const Shared<optionInfo>& other) { return other->startAssigned && other->scrollBar == scrollBarToSearch; });
    if (!option) return;
    currentOptionInfo = option;
    // Half counts as on: 0.5 snaps to 1, 0.49 to 0.
    const bool on = scrollBarToSearch->value() >= 0.5f;
    scrollBarToSearch->setValueSilently(on ? 1 : 0); // Or the snap would come back here and fire a second time.
    // A listener that reads currentValue during the event still sees the old value.
    option->optionEvent(on);
    option->currentValue = on;
}

} // namespace game
