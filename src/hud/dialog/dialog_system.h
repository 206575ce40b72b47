#pragma once

#include "game.h"
#include "hud/dialog/dialog_content_system.h"

namespace platform {
class Button;
class ScrollView;
class Text;
class Widget;
} // namespace platform

namespace game {

class menuPause;
class remoteEventSystem;
class usingDevicesSystem;

/// A player's side of a talk: the dialog panel on the HUD, which walks a speaker's conversation node by node, with
/// its answers, jumps and events.
class dialogSystem : public Component {
public:
    using dialogInfo = dialogContentSystem::dialogInfo;
    using dialogLineInfo = dialogContentSystem::dialogLineInfo;
    using completeDialogInfo = dialogContentSystem::completeDialogInfo;

    /// One answer widget of the pool.
    struct dialogPanelInfo {
        std::string Name;
        Ref<SceneObject> dialogOptionSceneObject;
        Ref<Button> dialogOptionButton;
        Ref<Text> dialogOptionText;
    };

    // The player.

    Ref<SceneObject> playerSceneObject; ///< Passed to remote triggers.
    Ref<usingDevicesSystem> usingDevicesManager;
    /// Puts the touch controls away while the panel shows: their buttons lay over its own. May be missing.
    Ref<menuPause> pauseManager;

    // The panel: hidden before the first frame.

    Ref<SceneObject> dialogPanel;
    Ref<Text> currentDialogOwnerNameText;
    Ref<SceneObject> dialogContentWithoutOptions;
    Ref<SceneObject> dialogContentWithOptions;
    Ref<Text> mainLineText;
    Ref<Transform> mainLineTextWithoutOptions; ///< Where the line stands in each layout.
    Ref<Transform> mainLineTextWithOptions;
    Ref<SceneObject> dialogOptionsPanel;
    Ref<Widget> dialogOptionsPanelRectTransform;
    Ref<Transform> dialogOptionsParent;
    Ref<SceneObject> nextLineButton;
    Ref<SceneObject> closeDialogButton;
    Ref<ScrollView> dialogOptionsScrollRect;
    Ref<Widget> dialogOptionsScrollRectRectTransform;
    Ref<SceneObject> dialogOptionTemplate; ///< A button with a text among its children.
    // Place and size of the answers panel and of its list, with a line above them and without.
    Ref<Widget> dialogOptionsWithDialogLinePosition;
    Ref<Widget> dialogOptionsWithoutDialogLinePosition;
    Ref<Widget> dialogOptionsListSizeWithDialog;
    Ref<Widget> dialogOptionsListSizeWithoutDialog;

    // State.

    List<dialogPanelInfo> dialogPanelInfoList;
    Ref<dialogContentSystem> currentDialogContentSystem;
    Shared<completeDialogInfo> currentCompleteDialogInfo;
    List<Shared<dialogInfo>> currentDialogInfoList;
    int currentDialogContentIndex = 0;    ///< The node shown.
    Shared<dialogInfo> currentDialogInfo; ///< The node last left by the next button, or the first.
    Shared<dialogLineInfo> currentDialogLineInfo;
    Ref<remoteEventSystem> currentRemoteEventSystem; ///< Empty when the speaker has no owner with one.
    std::string previousDialogLine;
    bool dialogActive = false; ///< The panel shows.

    /// Opens the speaker's current conversation.
    void setNewDialogContent(Ref<dialogContentSystem> speaker);
    void updateDialogContent();
    /// The next button.
    void setNextDialog();
    /// An answer's button, passing itself.
    void setDialogContentAnswer(Ref<Button> pressedButton);
    /// The close button.
    void closeDialog();
    void checkDialogEvents();

    void onStart() override;

private:
    Shared<dialogInfo> shownNode() const { return currentDialogInfoList[currentDialogContentIndex]; }
    /// Moves to a node, or ends the talk with a warning when there is no node there.
    void goToNode(int position);
    /// A drawn target, or none when the draw finds none.
    std::optional<int> randomTarget(bool useRange, Vec2 range, const List<int>& candidates) const;
    void endBadTalk(const std::string& problem);
    void showTouchControls(bool shown);
    void placeLine(int answerCount);
    void showButtons(const dialogInfo& node);
    void showAnswers(const dialogInfo& node);
    dialogPanelInfo& answerWidget(int index);
};

} // namespace game
