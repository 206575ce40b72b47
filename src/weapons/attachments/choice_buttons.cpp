/*
 * Turns a press on an editor button, or on a place's number key, into a selection on that place. A
 * key only works out which button comes next and presses it, so both inputs share one path:
 * repeated presses are dropped, the button's place and choice are looked up, setAttachmentState
 * changes the weapon, and then the marks on the buttons are redrawn. A place's selected index is 0
 * for none and otherwise the choice's position in the whole list, counted from 1.
 */
#include "weapons/attachments/weapon_attachment_system.h"

#include "platform/ui/button.h"

// The editor's buttons and the number keys, which press them.

namespace game {

namespace {

bool isButtonOf(const Shared<attachmentSlot>& slot, const Ref<Button>& button) {
    return slot && slot->slotButton == button;
}

bool isNoAttachmentButton(const weaponAttachmentSystem::attachmentPlace& place, const Ref<Button>& button) {
    return place.attachmentIconManager && place.attachmentIconManager->notAttachmentButton.slotButton == button;
}

void showMark(const attachmentSlot& slot, bool state) {
    if (slot.attachmentSelectedIcon) slot.attachmentSelectedIcon->setActive(state);
}

/// The number, counted from 1, of the first owned choice at or after `index`; 0 if there is none.
int firstEnabledFrom(const List<Shared<attachmentInfo>>& choices, int index) {
    for (int i = index; i < choices.size(); ++i)
        if (choices[i]->attachmentEnabled) return i + 1;
    return 0;
}

} // namespace

void weaponAttachmentSystem::checkPressedAttachmentButton(Ref<Button> pressedButton) {
    if (isRepeatedPress(pressedButton)) {
        logInfo("attachment already active, cancel setup");
        return;
    }
    // The button carries no index, so the places are searched for its owner. The place's "none"
    // button is tested inside the loop over owned choices, so a place that owns nothing does not
    // answer to it.
    for (int placeIndex = 0; placeIndex < attachmentInfoList.size(); ++placeIndex) {
        const Shared<attachmentPlace> place = attachmentInfoList[placeIndex];
        if (!place->attachmentPlaceEnabled) continue;
        const List<Shared<attachmentInfo>> choices = place->attachmentPlaceInfoList;
        // Turns the number back into a list index: with the first choice not owned and the second
        // owned, 2 becomes 1. It would be -1 with nothing owned, but then the loop below skips
        // each choice and never passes it on.
        const int firstEnabled = firstEnabledFrom(choices, 0) - 1;
        for (int i = 0; i < choices.size(); ++i) {
            const Shared<attachmentInfo> choice = choices[i];
            if (!choice->attachmentEnabled) continue;
            if (isButtonOf(choice->attachmentSlotManager, pressedButton)) {
                setAttachmentState(true, placeIndex, i, choice->Name);
                markSelection(*place, false, choice);
                return;
            }
            if (isNoAttachmentButton(*place, pressedButton)) {
                setAttachmentState(false, placeIndex, firstEnabled, "");
                markSelection(*place, true, nullptr);
                return;
            }
        }
    }
}

/// A press that would change nothing: the choice is already in force, or the place already has none.
bool weaponAttachmentSystem::isRepeatedPress(const Ref<Button>& pressedButton) const {
    return attachmentInfoList.any([&](const Shared<attachmentPlace>& place) {
        if (!place->attachmentPlaceEnabled) return false;
        return place->attachmentPlaceInfoList.any([&](const Shared<attachmentInfo>& choice) {
            if (!choice->attachmentEnabled) return false;
            return (isButtonOf(choice->attachmentSlotManager, pressedButton) && choice->currentlyActive) ||
                   (isNoAttachmentButton(*place, pressedButton) && place->currentAttachmentSelectedIndex == 0);
        });
    });
}

void weaponAttachmentSystem::markSelection(const attachmentPlace& place, bool cleared,
                                           const Shared<attachmentInfo>& chosen) {
    if (place.attachmentIconManager) showMark(place.attachmentIconManager->notAttachmentButton, cleared);
    // The marks of all owned choices go out first and the chosen one is lit last, so the place
    // never keeps two marks.
    for (const Shared<attachmentInfo>& choice : List(place.attachmentPlaceInfoList))
        if (choice->attachmentEnabled && choice->attachmentSlotManager) showMark(*choice->attachmentSlotManager, false);
    if (chosen && chosen->attachmentSlotManager) showMark(*chosen->attachmentSlotManager, true);
}

/// The key of a place's number steps through its owned choices and then to none. Only places 1 to 9 have a key.
void weaponAttachmentSystem::checkNumberKeys() {
    if (!canChangeAttachmentWithNumberKeys || attachmentIconSceneObjectList.empty()) return;
    for (int number = 1; number <= currentAmountAttachments; ++number) {
        if (!Input::pressedByName(std::to_string(number)) || !attachmentInfoList.hasIndex(number - 1)) continue;
        const Shared<attachmentPlace> place = attachmentInfoList[number - 1];
        if (!place->attachmentPlaceEnabled) continue;
        const List<Shared<attachmentInfo>> choices = place->attachmentPlaceInfoList;
        // Steps over choices that are not owned. With three choices and the second not owned, 1
        // gives 2, which is refused, and the search from list index 2 returns 3; the next press
        // gives 4, past the end, and wraps to 0, none. The search also returns 0 when no owned
        // choice follows.
        int next = place->currentAttachmentSelectedIndex + 1;
        if (next > choices.size()) next = 0;
        if (next != 0 && !choices[next - 1]->attachmentEnabled) next = firstEnabledFrom(choices, next);
        checkPressedAttachmentButton(next == 0 ? place->attachmentIconManager->notAttachmentButton.slotButton
                                               : choices[next - 1]->attachmentSlotManager->slotButton);
    }
}

} // namespace game
