#pragma once

#include "game.h"

namespace platform {
class Button;
} // namespace platform

namespace game {

/// A speaker's conversations. The speaker is used like a device: its use event calls `activateDialog`, which opens
/// the conversation on the player's `dialogSystem`; closing the dialog uses the device again.
class dialogContentSystem : public Component {
public:
    /// Where a jump goes: a fixed node, or one drawn from a range or a list.
    struct dialogLineInfo {
        std::string Name;
        int ID = 0; ///< Its place when it was added.
        std::string dialogLineContent;
        int dialogInfoIDToActivate = 0; ///< A node's place in the conversation.
        bool useRandomDialogInfoID = false;
        bool useRandomDialogRange = false;
        Vec2 randomDialogRange;       ///< Both ends included; the draw is truncated toward zero.
        List<int> randomDialogIDList; ///< Ascending node places.
        bool disableLineAfterSelect = false;
        bool activateRemoteTriggerSystem = false; ///< Read by nothing: an answer fires no remote event.
        std::string remoteTriggerName;
        // State.
        Ref<Button> dialogLineButton; ///< The widget that shows it now.
        bool lineDisabled = false;    ///< No longer offered.
    };

    /// One node: a line and perhaps answers.
    struct dialogInfo {
        std::string Name;
        int ID = 0; ///< Its place when it was added.
        std::string dialogOwnerName;
        std::string dialogContent;
        bool showPreviousDialogLineOnOptions = false; ///< With answers, repeat the line shown before.
        List<Shared<dialogLineInfo>> dialogLineInfoList;
        EventList eventOnDialog;
        bool activateWhenDialogClosed = false; ///< Its events run at closing rather than at showing.
        bool activateRemoteTriggerSystem = false;
        std::string remoteTriggerName;
        bool useNexLineButton = true;
        bool isEndOfDialog = false;        ///< The close button in place of the next button.
        bool changeToDialogInfoID = false; ///< The next button jumps.
        int dialogInfoIDToActivate = 0;
        bool useRandomDialogInfoID = false;
        bool useRandomDialogRange = false;
        Vec2 randomDialogRange;
        List<int> randomDialogIDList;
        bool disableDialogAfterSelect = false;
        int dialogInfoIDToJump = 0; ///< Where a jump that lands here goes once it is disabled.
        bool dialogInfoDisabled = false;
    };

    /// One conversation.
    struct completeDialogInfo {
        std::string Name;
        int ID = 0; ///< Its place when it was added.
        List<Shared<dialogInfo>> dialogInfoList;
    };

    List<Shared<completeDialogInfo>> completeDialogInfoList;
    int currentDialogIndex = 0;   ///< The conversation that the next talk plays.
    Ref<SceneObject> dialogOwner; ///< Its `remoteEventSystem` gets the nodes' remote triggers.
    bool showDialogOnwerName = false;

    // State.
    bool dialogActive = false; ///< Flips at every use of the speaker.
    Ref<SceneObject> currentPlayer;

    void setCurrentPlayer(Ref<SceneObject> player) { currentPlayer = player; }
    void activateDialog();
    void setNextCompleteDialogIndex() { ++currentDialogIndex; }
    void setCompleteDialogIndex(int index) { currentDialogIndex = index; }

    // Authoring: each appends an empty entry whose `ID` is its place.

    void addNewDialog();
    void addNewLine(int dialogIndex);
    void addnewAnswer(int dialogIndex, int lineIndex);
    void updateComponent() {}
};

} // namespace game
