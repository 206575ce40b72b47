/*
 * Plays a speaker's conversation node by node on the player's dialog panel. `setNewDialogContent`
 * loads it and shows the first node; the next button and the answers then pick a place, and
 * `goToNode` checks it and shows it through `updateDialogContent`. A talk ends in `closeDialog`,
 * directly or by way of `endBadTalk`, which gives back the use input taken at the opening. Nodes
 * and answers are shared with the speaker, so what is marked disabled here stays so in later
 * talks.
 */
#include "hud/dialog/dialog_system.h"

#include "foundation/devices/using_devices_system.h"
#include "foundation/events/remote_event_system.h"
#include "foundation/menu/menu_pause.h"
#include "platform/ui/button.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "platform/ui/text/translation.h"
#include "platform/ui/widget.h"

#include <cmath>

namespace game {

RECORD(dialogSystem::dialogPanelInfo, FIELDS(Name, dialogOptionSceneObject, dialogOptionButton, dialogOptionText));
COMPONENT(dialogSystem,
          FIELDS(playerSceneObject, usingDevicesManager, pauseManager, dialogPanel, currentDialogOwnerNameText,
                 dialogContentWithoutOptions, dialogContentWithOptions, mainLineText, mainLineTextWithoutOptions,
                 mainLineTextWithOptions, dialogOptionsPanel, dialogOptionsPanelRectTransform, dialogOptionsParent,
                 nextLineButton, closeDialogButton, dialogOptionsScrollRect, dialogOptionsScrollRectRectTransform,
                 dialogOptionTemplate, dialogOptionsWithDialogLinePosition, dialogOptionsWithoutDialogLinePosition,
                 dialogOptionsListSizeWithDialog, dialogOptionsListSizeWithoutDialog),
          STATE(dialogPanelInfoList, currentDialogContentSystem, currentCompleteDialogInfo, currentDialogInfoList,
                currentDialogContentIndex, currentDialogInfo, currentDialogLineInfo, currentRemoteEventSystem,
                previousDialogLine, dialogActive),
          METHODS(updateDialogContent, setNextDialog, setDialogContentAnswer, closeDialog, checkDialogEvents));

/// A list that holds no candidate gets this many draws before the talk gives up on it.
constexpr int maxRandomDraws = 64;

void dialogSystem::onStart() { dialogPanel->setActive(false); }

// Opening.

void dialogSystem::setNewDialogContent(Ref<dialogContentSystem> speaker) {
    // Off for the whole talk, so that the use input does not reach the device meanwhile.
    // `closeDialog` turns it on again, so each way out has to pass through there.
    usingDevicesManager->setUseDeviceButtonEnabledState(false);
    dialogActive = true;
    dialogPanel->setActive(true);
    showTouchControls(false);
    // Set before the tests below, because `endBadTalk` names this speaker in its warning.
    currentDialogContentSystem = speaker;
    const Ref<SceneObject> owner = speaker->dialogOwner;
    // The owner is optional. Without one, or without the component on it, the nodes' remote
    // triggers are skipped.
    currentRemoteEventSystem = owner ? owner->get<remoteEventSystem>() : nullptr;

    const int index = speaker->currentDialogIndex;
    if (!speaker->completeDialogInfoList.hasIndex(index)) {
        endBadTalk(fmt::format("has no conversation {}", index));
        return;
    }
    currentCompleteDialogInfo = speaker->completeDialogInfoList[index];
    currentDialogInfoList = currentCompleteDialogInfo->dialogInfoList;
    if (currentDialogInfoList.empty()) {
        endBadTalk(fmt::format("has no line in conversation {}", index));
        return;
    }
    currentDialogContentIndex = 0;
    currentDialogInfo = currentDialogInfoList[0];
    updateDialogContent();
}

/// Bad data ends the talk as the close button would, so that the player gets the use input back.
void dialogSystem::endBadTalk(const std::string& problem) {
    logWarning(fmt::format("WARNING: the speaker {} {}; check its completeDialogInfoList",
                           currentDialogContentSystem->object->path(), problem));
    // Emptied first, so that `closeDialog` finds no node and runs no closing events for a talk
    // that failed.
    currentDialogInfoList.clear();
    closeDialog();
}

// Showing a node.

void dialogSystem::updateDialogContent() {
    const Shared<dialogInfo> node = shownNode();
    const int answers = node->dialogLineInfoList.size();
    mainLineText->setText(Translation::of(node->dialogContent));
    placeLine(answers);
    if (answers > 0) {
        // Room for a line is kept when the node has text of its own or repeats the earlier one.
        // With neither, the answers take the place and size laid out for a panel without a line.
        const bool lineAbove = node->showPreviousDialogLineOnOptions || !node->dialogContent.empty();
        const Ref<Widget> panelPlace =
            lineAbove ? dialogOptionsWithDialogLinePosition : dialogOptionsWithoutDialogLinePosition;
        const Ref<Widget> listPlace = lineAbove ? dialogOptionsListSizeWithDialog : dialogOptionsListSizeWithoutDialog;
        dialogOptionsPanelRectTransform->setOffset(panelPlace->offset());
        dialogOptionsPanelRectTransform->setSize(panelPlace->size());
        dialogOptionsScrollRectRectTransform->setOffset(listPlace->offset());
        dialogOptionsScrollRectRectTransform->setSize(listPlace->size());
        // Replaces the node's own text set above, so this has to come after it.
        if (node->showPreviousDialogLineOnOptions) mainLineText->setText(Translation::of(previousDialogLine));
    }
    if (currentDialogContentSystem->showDialogOnwerName)
        currentDialogOwnerNameText->setText(Translation::of(node->dialogOwnerName));
    showButtons(*node);
    showAnswers(*node);
    dialogOptionsScrollRect->setPosition({0.5f, 0});
    if (!node->activateWhenDialogClosed) checkDialogEvents();
    // Stored last, since the lines above still need the earlier text. It is the node's own text,
    // not the one displayed: a node that repeats "Where to?" but has no text of its own leaves an
    // empty line for the next.
    previousDialogLine = node->dialogContent;
}

void dialogSystem::placeLine(int answerCount) {
    const Ref<Transform> place = answerCount == 0 ? mainLineTextWithoutOptions : mainLineTextWithOptions;
    mainLineText->object->setPosition(place->position());
    dialogContentWithoutOptions->setActive(answerCount == 0);
    dialogContentWithOptions->setActive(answerCount > 0);
}

void dialogSystem::showButtons(const dialogInfo& node) {
    // The two buttons are never shown together. A node that is no end and does not use the next
    // button shows neither, and its answers lead on.
    closeDialogButton->setActive(node.isEndOfDialog);
    nextLineButton->setActive(!node.isEndOfDialog && node.useNexLineButton);
}

void dialogSystem::showAnswers(const dialogInfo& node) {
    const int count = node.dialogLineInfoList.size();
    dialogOptionsPanel->setActive(count > 0);
    if (count == 0) return;
    for (int i = 0; i < count; ++i) {
        dialogPanelInfo& widget = answerWidget(i);
        widget.dialogOptionSceneObject->setActive(true);
        widget.dialogOptionText->setText(Translation::of(node.dialogLineInfoList[i]->dialogLineContent));
        // Ties the answer to the widget that shows it now; `setDialogContentAnswer` finds the
        // answer by this button.
        node.dialogLineInfoList[i]->dialogLineButton = widget.dialogOptionButton;
    }
    // Widgets left from a longer list are hidden, not destroyed: with five in the pool and three
    // answers, places 3 and 4 go dark.
    for (int i = count; i < dialogPanelInfoList.size(); ++i)
        dialogPanelInfoList[i].dialogOptionSceneObject->setActive(false);
    // A used answer leaves a gap, so that the others keep their places.
    for (const Shared<dialogLineInfo>& answer : node.dialogLineInfoList)
        if (answer->lineDisabled && answer->dialogLineButton) answer->dialogLineButton->object->setActive(false);
}

/// The pool grows as a node needs more answers than any before.
dialogSystem::dialogPanelInfo& dialogSystem::answerWidget(int index) {
    // The result refers into the list, and a later call that adds widgets may move it. Use it
    // before asking for the next one.
    while (dialogPanelInfoList.size() <= index) {
        const Ref<SceneObject> option = clone(dialogOptionTemplate, Vec3::zero, Quat::identity);
        option->setActive(true);
        option->setParent(dialogOptionsParent);
        option->setLocalScale(Vec3::one);
        option->setLocalPosition(Vec3::zero);
        const Ref<Button> button = option->get<Button>();
        // Subscribed once, when the widget is made. It passes the button and not an answer,
        // because the same widget shows answers of many nodes in turn.
        button->onClick.subscribe(Ref<Component>(this), [this, button] { setDialogContentAnswer(button); });
        dialogPanelInfoList.add({option->name(), option, button, option->getInChildren<Text>()});
    }
    return dialogPanelInfoList[index];
}

// Moving on.

void dialogSystem::setNextDialog() {
    const Shared<dialogInfo> node = shownNode();
    // Marked before the target is chosen, so a node that jumps back to itself is already disabled
    // and is redirected.
    if (node->disableDialogAfterSelect) node->dialogInfoDisabled = true;
    currentDialogInfo = node;
    if (!node->changeToDialogInfoID) {
        // Past the last node the talk ends on the node shown.
        if (currentDialogContentIndex + 1 >= currentDialogInfoList.size())
            closeDialog();
        else
            goToNode(currentDialogContentIndex + 1);
        return;
    }
    const std::optional<int> target =
        node->useRandomDialogInfoID
            ? randomTarget(node->useRandomDialogRange, node->randomDialogRange, node->randomDialogIDList)
            : node->dialogInfoIDToActivate;
    if (!target || !currentDialogInfoList.hasIndex(*target)) {
        endBadTalk(fmt::format("jumps from line {} to no line", currentDialogContentIndex));
        return;
    }
    // One redirection, not followed further.
    const Shared<dialogInfo> landing = currentDialogInfoList[*target];
    // If place 4 is disabled and names 7, the talk goes to 7, even when 7 is disabled as well.
    // `goToNode` still checks that 7 exists.
    goToNode(landing->dialogInfoDisabled ? landing->dialogInfoIDToJump : *target);
}

void dialogSystem::setDialogContentAnswer(Ref<Button> pressedButton) {
    const Shared<dialogInfo> node = shownNode();
    // Only the shown node is searched. Answers of earlier nodes may still hold the same button, as
    // the widgets are reused.
    const Shared<dialogLineInfo> answer = node->dialogLineInfoList.find(
        [&](const Shared<dialogLineInfo>& each) { return each->dialogLineButton == pressedButton; });
    if (!answer) return;
    currentDialogLineInfo = answer;
    if (node->disableDialogAfterSelect) node->dialogInfoDisabled = true;
    const std::optional<int> target =
        answer->useRandomDialogInfoID
            ? randomTarget(answer->useRandomDialogRange, answer->randomDialogRange, answer->randomDialogIDList)
            : answer->dialogInfoIDToActivate;
    // Takes effect when the node is next shown, where `showAnswers` hides the widget.
    if (answer->disableLineAfterSelect) answer->lineDisabled = true;
    if (!target) {
        endBadTalk(fmt::format("draws no line from an answer of line {}", currentDialogContentIndex));
        return;
    }
    // An answer leads to its node even if that is disabled; only the next button's jumps are
    // redirected.
    goToNode(*target);
}

void dialogSystem::goToNode(int position) {
    if (!currentDialogInfoList.hasIndex(position)) {
        endBadTalk(
            fmt::format("leads from line {} to line {}, which it does not have", currentDialogContentIndex, position));
        return;
    }
    // `updateDialogContent` takes no argument, so the new place has to be stored before the call.
    currentDialogContentIndex = position;
    updateDialogContent();
}

/// From a range, both ends included; or from an ascending list, drawing over its span until a draw is in it.
std::optional<int> dialogSystem::randomTarget(bool useRange, Vec2 range, const List<int>& candidates) const {
    // For a range of 2 to 5, a draw of 4.7 gives 4, and 5 comes only from a draw of exactly 5.
    if (useRange) return int(std::trunc(Random().range(range.x, range.y)));
    if (candidates.empty()) return std::nullopt;
    for (int draw = 0; draw < maxRandomDraws; ++draw) {
        // The extra 1 gives the last candidate as wide a share as the others. For 2, 5 and 9 the
        // draw runs from 2 to 10: 9.6 gives 9, 6.3 gives 6 and is drawn again, and exactly 10 is
        // brought back to 9. The list must ascend, as its first and last entries set the span.
        int value = int(std::trunc(Random().range(float(candidates[0]), float(candidates.last() + 1))));
        if (value > candidates.last()) --value;
        if (candidates.contains(value)) return value;
    }
    return std::nullopt;
}

// Closing.

void dialogSystem::closeDialog() {
    usingDevicesManager->setUseDeviceButtonEnabledState(true);
    dialogPanel->setActive(false);
    showTouchControls(true);
    // The speaker's use event answers this second use by ending the talk on its side.
    usingDevicesManager->useDevice();
    // After bad data the list is empty and there is no node to ask. Otherwise the events run after
    // the speaker's device has been used again.
    if (!currentDialogInfoList.empty() && shownNode()->activateWhenDialogClosed) checkDialogEvents();
    dialogActive = false;
}

/// A finger then meets only the panel's next, close and answer buttons.
void dialogSystem::showTouchControls(bool shown) {
    // The pause menu is optional; without it the touch controls are left alone.
    if (pauseManager) pauseManager->checkTouchControls(shown);
}

void dialogSystem::checkDialogEvents() {
    const Shared<dialogInfo> node = shownNode();
    node->eventOnDialog();
    // The remote trigger comes on top of the node's own events and passes the player's object
    // along.
    if (node->activateRemoteTriggerSystem && currentRemoteEventSystem)
        currentRemoteEventSystem->callRemoveEventWithSceneObject(node->remoteTriggerName, playerSceneObject);
}

} // namespace game
