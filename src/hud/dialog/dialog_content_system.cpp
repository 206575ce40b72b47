/*
 * Starts a speaker's talk and builds up its conversations. `setCurrentPlayer` has to come before
 * `activateDialog`, which looks for the `dialogSystem` on that player's managers object and hands
 * it this speaker. The dialog then reads the conversations and `currentDialogIndex` from here. The
 * authoring methods work from the outside in: a conversation must exist before its nodes, and a
 * node before its answers.
 */
#include "hud/dialog/dialog_content_system.h"

#include "foundation/motor/player_controller.h"
#include "hud/dialog/dialog_system.h"
#include "platform/ui/button.h"

namespace game {

RECORD(dialogContentSystem::dialogLineInfo,
       FIELDS(Name, ID, dialogLineContent, dialogInfoIDToActivate, useRandomDialogInfoID, useRandomDialogRange,
              randomDialogRange, randomDialogIDList, disableLineAfterSelect, activateRemoteTriggerSystem,
              remoteTriggerName),
       STATE(dialogLineButton, lineDisabled));
RECORD(dialogContentSystem::dialogInfo,
       FIELDS(Name, ID, dialogOwnerName, dialogContent, showPreviousDialogLineOnOptions, dialogLineInfoList,
              eventOnDialog, activateWhenDialogClosed, activateRemoteTriggerSystem, remoteTriggerName, useNexLineButton,
              isEndOfDialog, changeToDialogInfoID, dialogInfoIDToActivate, useRandomDialogInfoID, useRandomDialogRange,
              randomDialogRange, randomDialogIDList, disableDialogAfterSelect, dialogInfoIDToJump),
       STATE(dialogInfoDisabled));
RECORD(dialogContentSystem::completeDialogInfo, FIELDS(Name, ID, dialogInfoList));
COMPONENT(dialogContentSystem, FIELDS(completeDialogInfoList, currentDialogIndex, dialogOwner, showDialogOnwerName),
          STATE(dialogActive, currentPlayer),
          METHODS(setCurrentPlayer, activateDialog, setNextCompleteDialogIndex, setCompleteDialogIndex, addNewDialog,
                  addNewLine, updateComponent));

/// The first use opens the talk; the second, which closing the dialog makes, only ends it.
void dialogContentSystem::activateDialog() {
    // The flag flips before anything is tested, so a use without a player or a dialog counts as an
    // opening too.
    dialogActive = !dialogActive;
    if (!dialogActive || !currentPlayer) return;
    const Ref<playerController> player = currentPlayer->get<playerController>();
    const Ref<SceneObject> managers = player ? player->getPlayerManagersParentSceneObject() : nullptr;
    if (const Ref<dialogSystem> dialog = managers ? managers->get<dialogSystem>() : nullptr)
        dialog->setNewDialogContent(Ref<dialogContentSystem>(this));
}

// Authoring.

void dialogContentSystem::addNewDialog() {
    const auto dialog = Shared<completeDialogInfo>::make();
    // The id is taken before the entry is added: with two conversations present the new one gets
    // 2, its own place.
    dialog->ID = completeDialogInfoList.size();
    completeDialogInfoList.add(dialog);
}

void dialogContentSystem::addNewLine(int dialogIndex) {
    // A reference, so that the node lands in the conversation itself. `dialogIndex` must be a
    // place that exists.
    List<Shared<dialogInfo>>& nodes = completeDialogInfoList[dialogIndex]->dialogInfoList;
    const auto node = Shared<dialogInfo>::make();
    node->ID = nodes.size();
    nodes.add(node);
}

void dialogContentSystem::addnewAnswer(int dialogIndex, int lineIndex) {
    List<Shared<dialogLineInfo>>& answers =
        completeDialogInfoList[dialogIndex]->dialogInfoList[lineIndex]->dialogLineInfoList;
    // Both indices must exist. The answer's `ID` is its place within this node only, so answers of
    // different nodes may share one.
    const auto answer = Shared<dialogLineInfo>::make();
    answer->ID = answers.size();
    answers.add(answer);
}

} // namespace game
