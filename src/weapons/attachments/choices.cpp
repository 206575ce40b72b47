/*
 * Brings attachment choices into and out of force by running their event lists, showing their
 * objects and hiding the parts they replace. The first frame applies what the scene selected;
 * afterwards selections, pickups, and drawing or keeping the weapon change it, and the fire input
 * runs the press lists of the choices in force. Two flags carry the state: `attachmentActive` says
 * that a choice is selected, `currentlyActive` that it counts as in force. The weapons manager
 * must be pointed at this weapon before activation and deactivation lists run, since its setters
 * act on the weapon named last.
 */
#include "weapons/attachments/weapon_attachment_system.h"

#include "platform/audio/sound_source.h"
#include "platform/ui/button.h"
#include "weapons/attachments/weapon_system.h"
#include "weapons/firing/player_weapon_system.h"
#include "weapons/manager/player_weapons_manager.h"
#include "weapons/placement/ik_weapon_system.h"

// What the choices of each place do to the weapon: the first frame's pass, a selection, drawing and keeping, pickups
// and the fire input's lists.

namespace game {

namespace {

/// Calls `each(choice, number)` for the owned choices of a place, numbered from 1 by their place in the whole list.
void forEnabledChoices(const weaponAttachmentSystem::attachmentPlace& place, auto&& each) {
    const List<Shared<attachmentInfo>> choices = place.attachmentPlaceInfoList;
    // The number counts choices that are not owned too: with only the second and third owned,
    // `each` gets 2 and 3. It can therefore be stored as the place's selected index, where 0 means
    // none.
    for (int i = 0; i < choices.size(); ++i)
        if (choices[i]->attachmentEnabled) each(choices[i], i + 1);
}

bool hasEnabledChoice(const weaponAttachmentSystem::attachmentPlace& place) {
    return place.attachmentPlaceInfoList.any(
        [](const Shared<attachmentInfo>& choice) { return choice->attachmentEnabled; });
}

void runHandList(const attachmentInfo& choice, bool inForce) {
    if (!choice.useEventHandPosition) return;
    if (inForce)
        choice.activateEventHandPosition();
    else
        choice.deactivateEventHandPosition();
}

} // namespace

// The first frame's pass comes before the icon and editor work, so within that frame they already
// see the places as it leaves them.
void weaponAttachmentSystem::onFrame() {
    if (!attachmentChecked) {
        attachmentChecked = true;
        attachmentsActiveInWeapon = false;
        // An empty record stands in until some place supplies a choice; its hand flag is off, so
        // running its hand lists does nothing.
        Shared<attachmentInfo> remembered = Shared<attachmentInfo>::make();
        for (const Shared<attachmentPlace>& place : List(attachmentInfoList))
            checkPlaceAtStart(place, remembered);
    }
    if (chechAttachmentPlaces) checkIconsOnceSettled();
    if (editingAttachments) {
        checkNumberKeys();
        if (showCurrentAttachmentHoverInfo) checkHoverInfo();
    }
    if (showGizmo) drawGizmo();
}

/// The choices that the scene selected come into force, the others go out of it. The remembered choice carries over
/// from place to place, so its hand lists follow whether the later place has a choice.
void weaponAttachmentSystem::checkPlaceAtStart(const Shared<attachmentPlace>& place,
                                               Shared<attachmentInfo>& remembered) {
    const bool placeEnabled = place->attachmentPlaceEnabled;
    bool placeHasChoice = false;
    const List<Shared<attachmentInfo>> choices = place->attachmentPlaceInfoList;
    for (int i = 0; i < choices.size(); ++i) {
        const Shared<attachmentInfo>& choice = choices[i];
        // A disabled place takes ownership away from its choices. They can still be gained later,
        // because pickupAttachment looks for choices that are not owned and enables their place
        // again.
        if (!placeEnabled) choice->attachmentEnabled = false;
        if (choice->attachmentEnabled) {
            pointSettersAtWeapon();
            // A carry-only choice does not come into force here even when selected;
            // setAttachmentsState sees to that when the weapon is drawn. If the weapon is put
            // away, its deactivation list runs now, so that the weapon starts without its effect.
            if (choice->onlyEnabledWhileCarrying) {
                if (!weaponCarried()) choice->deactivateEvent();
            } else {
                choice->currentlyActive = choice->attachmentActive;
                if (choice->attachmentActive)
                    choice->activateEvent();
                else
                    choice->deactivateEvent();
            }
            if (choice->attachmentActive) {
                // If the scene selected several choices on one place, the last one gives the place
                // its index.
                place->currentAttachmentSelectedIndex = i + 1;
                placeHasChoice = true;
                if (!choice->onlyEnabledWhileCarrying) remembered = choice;
            }
        } else {
            choice->attachmentActive = false;
            choice->currentlyActive = false;
        }
        showChoiceObject(choice, choice->attachmentActive);
    }
    // Any place counts: the editor must open for a weapon that has a choice on some place, not only on the last.
    attachmentsActiveInWeapon = attachmentsActiveInWeapon || placeHasChoice;
    showReplacedParts(*place, !placeHasChoice);
    runHandList(*remembered, placeHasChoice);
    // A place with nothing owned is switched off, which makes the editor buttons, number keys and
    // press lists pass over it until a pickup.
    if (!hasEnabledChoice(*place)) place->attachmentPlaceEnabled = false;
}

/// Each owned choice of the place is in force exactly when it is the named one; the chosen one's lists run once
/// more at the end, so that its settings are the last written to the weapon.
void weaponAttachmentSystem::setAttachmentState(bool state, int placeIndex, int attachmentIndex,
                                                const std::string& attachmentName) {
    const Shared<attachmentPlace> place = attachmentInfoList[placeIndex];
    bool anyMatched = false;
    forEnabledChoices(*place, [&](const Shared<attachmentInfo>& choice, int number) {
        // Matching goes by name, and an empty name stands for "no attachment": it normally matches
        // nothing, so the whole place is cleared.
        const bool matches = choice->Name == attachmentName;
        anyMatched = anyMatched || matches;
        choice->attachmentActive = state && matches;
        choice->currentlyActive = state && matches;
        pointSettersAtWeapon();
        if (choice->currentlyActive) {
            // With the weapon put away, a carry-only choice is recorded as selected but its lists
            // do not run. They run from setAttachmentsState at the next drawing, which goes by
            // `attachmentActive`.
            if (canComeIntoForce(*choice)) {
                choice->activateEvent();
                runHandList(*choice, true);
            }
            if (matches) place->currentAttachmentSelectedIndex = number;
        } else {
            choice->deactivateEvent();
            if (matches) place->currentAttachmentSelectedIndex = 0;
            runHandList(*choice, false);
        }
        showChoiceObject(choice, choice->currentlyActive);
        if (attachmentName.empty()) place->currentAttachmentSelectedIndex = 0;
    });

    // The replaced parts are hidden only when a choice was really taken; clearing the place brings
    // them back.
    showReplacedParts(*place, !(anyMatched && state));
    pointSettersAtWeapon();
    // `attachmentIndex` is read only after a match, so when clearing a place its value does not
    // matter. After a match it must be the list index of the choice that was named.
    if (!anyMatched) {
        playEditorSound(removeAttachmentSound);
        return;
    }
    const Shared<attachmentInfo> chosen = place->attachmentPlaceInfoList[attachmentIndex];
    playEditorSound(chosen->selectAttachmentSound);
    // The lists of later choices ran after the chosen one's. Taking the first of three runs its
    // activation, then two deactivations that may undo its settings, then its activation again
    // here. Activation lists must therefore bear being run twice in a row.
    if (!chosen->currentlyActive) {
        chosen->deactivateEvent();
        runHandList(*chosen, false);
    } else if (canComeIntoForce(*chosen)) {
        chosen->activateEvent();
        runHandList(*chosen, true);
    }
}

/// Drawing brings carry-only choices into force and keeping takes them out; the others stay as they are. With
/// `changeCurrentState` the carry-only choices are also selected or not.
void weaponAttachmentSystem::setAttachmentsState(bool state, bool changeCurrentState) {
    for (const Shared<attachmentPlace>& place : List(attachmentInfoList)) {
        if (!place->attachmentPlaceEnabled) continue;
        bool carryOnlyCameIntoForce = false;
        forEnabledChoices(*place, [&](const Shared<attachmentInfo>& choice, int) {
            if (!choice->onlyEnabledWhileCarrying) return;
            if (changeCurrentState) {
                choice->attachmentActive = state;
                showChoiceObject(choice, state);
            }
            pointSettersAtWeapon();
            // A carry-only choice that is not selected keeps its state, so drawing the weapon does
            // not bring it into force.
            if (!choice->attachmentActive) return;
            choice->currentlyActive = state;
            carryOnlyCameIntoForce = carryOnlyCameIntoForce || state;
            setChoiceInForce(choice, state);
        });
        if (changeCurrentState && carryOnlyCameIntoForce) showReplacedParts(*place, false);
    }
    // A separate pass over the places, made once the flags above are settled, so that it counts
    // choices which have just come into force or gone out of it. The panel is only ever switched
    // off here; checkAttachmentsHUD is what also switches it on.
    bool panelInUse = false;
    for (const Shared<attachmentPlace>& place : List(attachmentInfoList)) {
        forEnabledChoices(*place, [&](const Shared<attachmentInfo>& choice, int) {
            if (!choice->currentlyActive || !choice->attachmentUseHUD) return;
            panelInUse = true;
            if (!choice->attachmentSceneObject) return;
            if (const Ref<game::weaponSystem> mounted = choice->attachmentSceneObject->get<game::weaponSystem>())
                mounted->setUsingWeaponState(true);
        });
    }
    if (!panelInUse) weaponsManager->setAttachmentPanelState(false);
}

// Runs the lists only; the caller has already set the flags and pointed the manager at this
// weapon.
void weaponAttachmentSystem::setChoiceInForce(const Shared<attachmentInfo>& choice, bool inForce) {
    if (inForce) {
        choice->activateEvent();
        runHandList(*choice, true);
        if (choice->attachmentSceneObject) weaponsManager->setWeaponPartLayer(choice->attachmentSceneObject);
    } else {
        choice->deactivateEvent();
        runHandList(*choice, false);
    }
}

// Sets the panel both ways: one owned choice in force with a panel of its own is enough to show
// it, and with none it is hidden.
void weaponAttachmentSystem::checkAttachmentsHUD() {
    bool panelInUse = false;
    for (const Shared<attachmentPlace>& place : List(attachmentInfoList)) {
        if (!place->attachmentPlaceEnabled) continue;
        forEnabledChoices(*place, [&](const Shared<attachmentInfo>& choice, int) {
            panelInUse = panelInUse || (choice->currentlyActive && choice->attachmentUseHUD);
        });
    }
    weaponsManager->setAttachmentPanelState(panelInUse);
}

// Gives one choice per call: the first with this name that is not yet owned, searched place by
// place. It returns false if the name is unknown or all choices of that name are owned, and then
// changes nothing.
bool weaponAttachmentSystem::pickupAttachment(const std::string& attachmentName) {
    for (int placeIndex = 0; placeIndex < attachmentInfoList.size(); ++placeIndex) {
        const Shared<attachmentPlace> place = attachmentInfoList[placeIndex];
        const int choiceIndex = place->attachmentPlaceInfoList.indexWhere([&](const Shared<attachmentInfo>& choice) {
            return !choice->attachmentEnabled && choice->Name == attachmentName;
        });
        if (choiceIndex < 0) continue;

        const Shared<attachmentInfo> choice = place->attachmentPlaceInfoList[choiceIndex];
        choice->attachmentEnabled = true;
        choice->attachmentActive = true;
        // The icons exist only once the editor has made them; without them there is no button to
        // update.
        const bool iconsExist = !attachmentIconSceneObjectList.empty();
        if (iconsExist && choice->attachmentSlotManager) {
            choice->attachmentSlotManager->slotButton->object->setActive(true);
            choice->attachmentSlotManager->attachmentSelectedIcon->setActive(true);
        }
        // The first frame's pass switches off a place that owns nothing, so its first pickup has
        // to switch it on again, or the editor and the fire input would go on skipping it.
        if (!place->attachmentPlaceEnabled) {
            place->attachmentPlaceEnabled = true;
            if (iconsExist && place->attachmentIconManager) {
                place->attachmentIconManager->iconRectTransform->object->setActive(true);
                place->attachmentIconManager->notAttachmentButton.attachmentSelectedIcon->setActive(false);
            }
        }
        if (setPickedAttachments) setAttachmentState(true, placeIndex, choiceIndex, attachmentName);
        return true;
    }
    return false;
}

// Goes through pickupAttachment, so the new buttons and places appear too. Two choices with the
// same name are both gained, since the name is asked for twice. With `setPickedAttachments` on,
// each new choice replaces the one before it, and the last gained on a place stays selected.
void weaponAttachmentSystem::enableAllAttachments() {
    for (const Shared<attachmentPlace>& place : List(attachmentInfoList))
        for (const Shared<attachmentInfo>& choice : List(place->attachmentPlaceInfoList))
            pickupAttachment(choice->Name);
}

// Sets the flags alone: no lists run, and objects and icons stay as they are.
void weaponAttachmentSystem::enableOrDisableAllAttachmentPlaces(bool state) {
    for (const Shared<attachmentPlace>& place : attachmentInfoList)
        place->attachmentPlaceEnabled = state;
}

// Changes ownership alone, without running lists. `placeIndex` is not checked here, so it must lie
// within the list.
void weaponAttachmentSystem::enableOrDisableAllAttachment(bool state, int placeIndex) {
    for (const Shared<attachmentInfo>& choice : attachmentInfoList[placeIndex]->attachmentPlaceInfoList)
        choice->attachmentEnabled = state;
}

void weaponAttachmentSystem::useEventOnPress() {
    runPressLists(&attachmentInfo::useEventOnPress, &attachmentInfo::eventOnPress);
}

void weaponAttachmentSystem::useEventOnPressDown() {
    runPressLists(&attachmentInfo::useEventOnPressDown, &attachmentInfo::eventOnPressDown);
}

void weaponAttachmentSystem::useEventOnPressUp() {
    runPressLists(&attachmentInfo::useEventOnPressUp, &attachmentInfo::eventOnPressUp);
}

// The flag and the list are passed as member pointers, so the three fire inputs share one rule:
// the place is enabled, and the choice is owned, in force and has that flag set.
void weaponAttachmentSystem::runPressLists(bool attachmentInfo::*use, EventList attachmentInfo::*list) {
    for (const Shared<attachmentPlace>& place : List(attachmentInfoList)) {
        if (!place->attachmentPlaceEnabled) continue;
        forEnabledChoices(*place, [&](const Shared<attachmentInfo>& choice, int) {
            if (choice->currentlyActive && (*choice).*use) ((*choice).*list)();
        });
    }
}

// The setters of the weapons manager act on whichever weapon was named last.
void weaponAttachmentSystem::pointSettersAtWeapon() {
    weaponsManager->setCurrentWeaponSystemWithAttachment(weaponSystem);
}

// A choice may have no object and work through its lists alone. The layer is set on showing only.
void weaponAttachmentSystem::showChoiceObject(const Shared<attachmentInfo>& choice, bool state) {
    const Ref<SceneObject> shown = choice->attachmentSceneObject;
    if (!shown) return;
    shown->setActive(state);
    if (state) weaponsManager->setWeaponPartLayer(shown);
}

void weaponAttachmentSystem::showReplacedParts(const attachmentPlace& place, bool state) {
    for (const Ref<SceneObject>& part : List(place.objectToReplace)) {
        if (!part) continue;
        part->setActive(state);
        if (state) weaponsManager->setWeaponPartLayer(part);
    }
}

bool weaponAttachmentSystem::weaponCarried() const { return weaponSystem->carryingWeapon(); }

/// A carry-only choice works only while the weapon is drawn.
bool weaponAttachmentSystem::canComeIntoForce(const attachmentInfo& choice) const {
    return !choice.onlyEnabledWhileCarrying || weaponCarried();
}

void weaponAttachmentSystem::playEditorSound(const Asset<SoundClip>& clip) {
    if (!mainAudioSource || !clip) return;
    // The pitch follows the clock's scale, so at a scale of 0.5 the sound plays at a pitch of 0.5.
    mainAudioSource->pitch = Clock::scale();
    mainAudioSource->playOnce(clip);
}

} // namespace game
