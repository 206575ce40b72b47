/*
 * Keeps one slot per mission and runs the menu that lists them. Calls that take a mission come
 * from the missions and change marks on its slot; the calls without one come from the buttons, act
 * on `currentObjectiveSlot` and pass the start or stop on to its mission.
 * `showObjectiveInformation` therefore has to select a slot before `activeObjective()` or
 * `cancelObjective()` does anything. The selection lasts only while the menu stays as it is, since
 * opening and closing both end in `dropSelection`, whereas `currentObjectiveEventManager` outlives
 * it.
 */
#include "hud/log/objective_log_system.h"

#include "common/references.h"
#include "common/showing.h"
#include "foundation/menu/menu_pause.h"
#include "foundation/motor/player_controller.h"
#include "foundation/scene/game_manager.h"
#include "hud/missions/objective_event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/text/translation.h"

namespace game {

COMPONENT(objectiveMenuIconElement,
          FIELDS(objectiveSlotSceneObject, objectiveNameText, objectiveLocationText, currentObjectiveIcon,
                 objectiveCompletePanel, selectedObjectiveIcon, objectiveCompleteText));
RECORD(objectiveLogSystem::objectiveSlotInfo,
       FIELDS(objectiveSlotSceneObject, objectiveName, objectiveDescription, objectiveFullDescription,
              objectiveLocation, currentObjectiveIcon, objectiveCompletePanel, selectedObjectiveIcon,
              objectiveCompleteText, objectiveEventManager));
// `activeObjective` and `cancelObjective` are each overloaded, so they are listed with their
// parameters: the forms without any, which the buttons use.
COMPONENT(objectiveLogSystem,
          FIELDS(objectiveMenuActive, objectiveMenuSceneObject, objectiveSlotTemplate, objectiveNameText,
                 objectiveDescriptionText, objectiveFullDescriptionText, activeObjectiveButtonImage,
                 cancelObjectiveButtonImage, buttonUsable, buttonNotUsable, objectiveListContent, noObjectivesMessage,
                 chooseObjectiveMessage, pauseManager, playerControllerManager, mainGameManager),
          STATE(objectiveMenuOpened, objectiveSlotInfoList, currentObjectiveSlot, currentObjectiveEventManager),
          METHODS(showObjectiveInformation, openOrCloseObjectiveMenu, openOrCLoseObjectiveMenuFromTouch,
                  inputOpenOrCloseObjectiveMenu, cancelPreviousObjective),
          OVERLOAD(activeObjective, void), OVERLOAD(cancelObjective, void));

// `playerControllerManager` is not looked up here, and `mayOpen` uses it unchecked, so it has to
// be set as a field.
void objectiveLogSystem::onCreate() {
    fillFrom(object, pauseManager);
    fillFromScene(mainGameManager);
}

void objectiveLogSystem::onStart() {
    updateObjectiveTextContent("", "", "");
    showHints();
}

// Works everything out from the list and the selection, so it has to run after either changes.
// With no slots the first message shows and the buttons are hidden; with two slots and none
// selected, the second message and the buttons show; once one is selected, only the buttons
// remain.
void objectiveLogSystem::showHints() {
    const bool empty = objectiveSlotInfoList.empty();
    setActiveIfPresent(noObjectivesMessage, empty);
    setActiveIfPresent(chooseObjectiveMessage, !empty && !currentObjectiveSlot);
    for (const Ref<Image>& button : {activeObjectiveButtonImage, cancelObjectiveButtonImage})
        if (button) button->object->setActive(!empty);
}

// What missions tell it.

void objectiveLogSystem::addObjective(const std::string& objectiveName, const std::string& objectiveDescription,
                                      const std::string& objectiveFullDescription, const std::string& objectiveLocation,
                                      Ref<objectiveEventSystem> mission) {
    // The mission itself is compared, not its name: one that reports again keeps its first slot
    // and texts, while two missions of the same name get a slot each.
    if (hasSlotFor(mission)) return;
    const Ref<SceneObject> slotObject = clone(objectiveSlotTemplate);
    // Switched on explicitly, so that the row shows even if the template is kept inactive.
    slotObject->setActive(true);
    slotObject->setParent(objectiveListContent);
    // Scale and position are relative to the parent, so they are set after it.
    slotObject->setLocalScale(Vec3::one);
    slotObject->setLocalPosition(Vec3::zero);

    const Ref<objectiveMenuIconElement> element = slotObject->get<objectiveMenuIconElement>();
    element->objectiveNameText->setText(Translation::of(objectiveName));
    element->objectiveLocationText->setText(Translation::of(objectiveLocation));
    // The values are matched by position, so their order must follow the members of
    // `objectiveSlotInfo`. The first is the clone itself, which `showObjectiveInformation` later
    // compares with the clicked object.
    const auto slot = Shared<objectiveSlotInfo>::make();
    *slot = {slotObject,
             objectiveName,
             objectiveDescription,
             objectiveFullDescription,
             objectiveLocation,
             element->currentObjectiveIcon,
             element->objectiveCompletePanel,
             element->selectedObjectiveIcon,
             element->objectiveCompleteText,
             mission};
    setActiveIfPresent(slot->currentObjectiveIcon, true);
    // Added before `showHints`, which would otherwise still count an empty list for the first
    // mission.
    objectiveSlotInfoList.add(slot);
    showHints();
}

bool objectiveLogSystem::hasSlotFor(Ref<objectiveEventSystem> mission) const {
    return objectiveSlotInfoList.any(
        [&](const Shared<objectiveSlotInfo>& slot) { return slot->objectiveEventManager == mission; });
}

// `mark` is a pointer to a member and picks which of a slot's objects to switch, so one loop
// serves the icon, the panel and the text. A mission without a slot changes nothing.
void objectiveLogSystem::markSlotsOf(Ref<objectiveEventSystem> mission, Ref<SceneObject> objectiveSlotInfo::*mark,
                                     bool shown) {
    for (const Shared<objectiveSlotInfo>& slot : objectiveSlotInfoList)
        if (slot->objectiveEventManager == mission) setActiveIfPresent((*slot).*mark, shown);
}

// Only records that the mission runs; it does not start it. The mission is remembered even when it
// has no slot.
void objectiveLogSystem::activeObjective(Ref<objectiveEventSystem> mission) {
    markSlotsOf(mission, &objectiveSlotInfo::currentObjectiveIcon, true);
    currentObjectiveEventManager = mission;
}

// `currentObjectiveEventManager` stays set; `cancelPreviousObjective` asks the mission whether it
// is in process before stopping it.
void objectiveLogSystem::cancelObjective(Ref<objectiveEventSystem> mission) {
    markSlotsOf(mission, &objectiveSlotInfo::currentObjectiveIcon, false);
}

// The slot stays in the list and can still be selected to read its texts, but the buttons then
// refuse it.
void objectiveLogSystem::objectiveComplete(Ref<objectiveEventSystem> mission) {
    markSlotsOf(mission, &objectiveSlotInfo::currentObjectiveIcon, false);
    markSlotsOf(mission, &objectiveSlotInfo::objectiveCompletePanel, true);
    markSlotsOf(mission, &objectiveSlotInfo::objectiveCompleteText, true);
}

void objectiveLogSystem::cancelPreviousObjective() {
    // A mission that has ended is left alone: stopping it again would run its not-complete event after a success.
    if (currentObjectiveEventManager && currentObjectiveEventManager->isObjectiveInProcess())
        currentObjectiveEventManager->cancelPreviousObjective();
}

// The buttons.

void objectiveLogSystem::showObjectiveInformation(Ref<SceneObject> slotObject) {
    // Off first and on again further down, so that choosing the selected slot a second time leaves
    // its icon on.
    if (currentObjectiveSlot) setActiveIfPresent(currentObjectiveSlot->selectedObjectiveIcon, false);
    const Shared<objectiveSlotInfo> slot = objectiveSlotInfoList.find(
        [&](const Shared<objectiveSlotInfo>& each) { return each->objectiveSlotSceneObject == slotObject; });
    if (!slot) {
        setButtonsColor(false, false);
        return;
    }
    // Set before `showHints`, which reads it to hide the request to choose a mission.
    currentObjectiveSlot = slot;
    showHints();
    updateObjectiveTextContent(slot->objectiveName, slot->objectiveDescription, slot->objectiveFullDescription);
    setActiveIfPresent(slot->selectedObjectiveIcon, true);
    const Ref<objectiveEventSystem> mission = slot->objectiveEventManager;
    // A finished mission offers neither button, any other exactly one: a running one gives (false,
    // true), so only cancel looks usable.
    if (mission->isObjectiveComplete())
        setButtonsColor(false, false);
    else
        setButtonsColor(!mission->isObjectiveInProcess(), mission->isObjectiveInProcess());
}

void objectiveLogSystem::activeObjective() {
    // The local copy holds on to the slot, so the lines after `startObjective` still work on it
    // should that call change the selection.
    const Shared<objectiveSlotInfo> slot = currentObjectiveSlot;
    if (!slot || slot->objectiveEventManager->isObjectiveComplete()) return;
    slot->objectiveEventManager->startObjective();
    setActiveIfPresent(slot->currentObjectiveIcon, true);
    setButtonsColor(false, true);
    // Set after the start, so while `startObjective` runs this still names the earlier mission,
    // unless that call reports through `activeObjective(mission)`.
    currentObjectiveEventManager = slot->objectiveEventManager;
}

void objectiveLogSystem::cancelObjective() {
    const Shared<objectiveSlotInfo> slot = currentObjectiveSlot;
    if (!slot || slot->objectiveEventManager->isObjectiveComplete()) return;
    slot->objectiveEventManager->stopObjective();
    setActiveIfPresent(slot->currentObjectiveIcon, false);
    setButtonsColor(true, false);
}

// Changes the tint alone; refusing a finished mission is left to the checks in `activeObjective()`
// and `cancelObjective()`.
void objectiveLogSystem::setButtonsColor(bool activeObjectiveColor, bool cancelObjectiveColor) {
    activeObjectiveButtonImage->color = activeObjectiveColor ? buttonUsable : buttonNotUsable;
    cancelObjectiveButtonImage->color = cancelObjectiveColor ? buttonUsable : buttonNotUsable;
}

// Slots keep the texts as the mission gave them; they are translated here, each time they are put
// on screen.
void objectiveLogSystem::updateObjectiveTextContent(const std::string& objectiveName,
                                                    const std::string& objectiveDescription,
                                                    const std::string& objectiveFullDescription) {
    objectiveNameText->setText(Translation::of(objectiveName));
    objectiveDescriptionText->setText(Translation::of(objectiveDescription));
    objectiveFullDescriptionText->setText(Translation::of(objectiveFullDescription));
}

// Opening and closing.

void objectiveLogSystem::openOrCLoseObjectiveMenuFromTouch() { openOrCloseObjectiveMenu(!objectiveMenuOpened); }

// `objectiveMenuActive` blocks this input only; the touch button goes straight to
// `openOrCloseObjectiveMenu`.
void objectiveLogSystem::inputOpenOrCloseObjectiveMenu() {
    if (objectiveMenuActive) openOrCloseObjectiveMenu(!objectiveMenuOpened);
}

// Asked for closing as well as opening. Another open player menu blocks only opening, while a
// device in use outside a vehicle, or a paused game, also keeps an open log open. Without a
// `mainGameManager` the game counts as not paused.
bool objectiveLogSystem::mayOpen() const {
    if (pauseManager->playerMenuActive && !objectiveMenuOpened) return false;
    if (playerControllerManager->usingDevice && !playerControllerManager->isPlayerDriving()) return false;
    return !(mainGameManager && mainGameManager->isGamePaused());
}

void objectiveLogSystem::openOrCloseObjectiveMenu(bool state) {
    // Comes before the flag changes, because `mayOpen` reads the old value to tell closing from
    // opening.
    if (!mayOpen()) return;
    objectiveMenuOpened = state;
    pauseManager->openOrClosePlayerMenu(state, objectiveMenuSceneObject, true);
    pauseManager->setIngameMenuOpenedState("Objective Log System", state);
    objectiveMenuSceneObject->setActive(state);
    pauseManager->showOrHideCursor(state);
    pauseManager->showOrHideMouseCursorController(state);
    pauseManager->checkTouchControls(!state);
    pauseManager->changeCameraState(!state);
    // The player stands still while the log is open.
    playerControllerManager->changeScriptState(!state);
    pauseManager->usingSubMenuState(state);
    dropSelection();
}

void objectiveLogSystem::dropSelection() {
    // The icon is reached through the selected slot, so it goes off before the selection is
    // cleared; `showHints` follows, since it reads the cleared value.
    if (currentObjectiveSlot) setActiveIfPresent(currentObjectiveSlot->selectedObjectiveIcon, false);
    currentObjectiveSlot = {};
    showHints();
    setButtonsColor(false, false);
    updateObjectiveTextContent("", "", "");
}

} // namespace game
