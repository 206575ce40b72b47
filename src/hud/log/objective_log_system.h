#pragma once

#include "game.h"

namespace platform {
class Image;
class Text;
} // namespace platform

namespace game {

class gameManager;
class menuPause;
class objectiveEventSystem;
class playerController;

/// The parts of one slot of the mission log, on the slot's template.
class objectiveMenuIconElement : public Component {
public:
    Ref<SceneObject> objectiveSlotSceneObject;
    Ref<Text> objectiveNameText;
    Ref<Text> objectiveLocationText;
    Ref<SceneObject> currentObjectiveIcon; ///< The mark of the current mission.
    Ref<SceneObject> objectiveCompletePanel;
    Ref<SceneObject> selectedObjectiveIcon;
    Ref<SceneObject> objectiveCompleteText;
};

/// A player's mission log: an in-game menu that lists every mission started in the scene, marks the current one,
/// shows the selected one's texts, and activates or cancels it. It sits on the object of the player's `menuPause`,
/// where missions find it.
class objectiveLogSystem : public Component {
public:
    /// One slot; slots are only ever added.
    struct objectiveSlotInfo {
        Ref<SceneObject> objectiveSlotSceneObject;
        std::string objectiveName;
        std::string objectiveDescription;
        std::string objectiveFullDescription;
        std::string objectiveLocation;
        Ref<SceneObject> currentObjectiveIcon;
        Ref<SceneObject> objectiveCompletePanel;
        Ref<SceneObject> selectedObjectiveIcon;
        Ref<SceneObject> objectiveCompleteText;
        Ref<objectiveEventSystem> objectiveEventManager;
    };

    // The menu.

    bool objectiveMenuActive = true; ///< The input action may open and close it.
    Ref<SceneObject> objectiveMenuSceneObject;
    Ref<SceneObject> objectiveSlotTemplate; ///< Carries an `objectiveMenuIconElement`.
    Ref<Text> objectiveNameText;
    Ref<Text> objectiveDescriptionText;
    Ref<Text> objectiveFullDescriptionText;
    Ref<Image> activeObjectiveButtonImage;
    Ref<Image> cancelObjectiveButtonImage;
    Color buttonUsable = Color::white;
    Color buttonNotUsable = Color::white;
    Ref<Transform> objectiveListContent;
    /// Says in the log that no mission has started, while none has; the two buttons, which would apply to none,
    /// show only once one has.
    Ref<SceneObject> noObjectivesMessage;
    /// Says where the chosen mission's texts would be that a mission is to be chosen, while some are listed and none
    /// is chosen, as when the log opens: the right half was blank until the player clicked a row.
    Ref<SceneObject> chooseObjectiveMessage;
    Ref<menuPause> pauseManager;
    Ref<playerController> playerControllerManager;
    Ref<gameManager> mainGameManager;

    // State.

    bool objectiveMenuOpened = false;
    List<Shared<objectiveSlotInfo>> objectiveSlotInfoList;  ///< In the order they were added.
    Shared<objectiveSlotInfo> currentObjectiveSlot;         ///< The selected one.
    Ref<objectiveEventSystem> currentObjectiveEventManager; ///< Last activated here, or reported running.

    // What missions tell it.

    void addObjective(const std::string& objectiveName, const std::string& objectiveDescription,
                      const std::string& objectiveFullDescription, const std::string& objectiveLocation,
                      Ref<objectiveEventSystem> mission);
    void activeObjective(Ref<objectiveEventSystem> mission);
    void cancelObjective(Ref<objectiveEventSystem> mission);
    void objectiveComplete(Ref<objectiveEventSystem> mission);
    /// Stops the current mission without its failure sound.
    void cancelPreviousObjective();

    // Its buttons and input.

    /// A slot's button: selects the slot of that object.
    void showObjectiveInformation(Ref<SceneObject> slotObject);
    /// The activate button.
    void activeObjective();
    /// The cancel button.
    void cancelObjective();
    void openOrCloseObjectiveMenu(bool state);
    void openOrCLoseObjectiveMenuFromTouch();
    void inputOpenOrCloseObjectiveMenu();
    void updateObjectiveTextContent(const std::string& objectiveName, const std::string& objectiveDescription,
                                    const std::string& objectiveFullDescription);
    void setButtonsColor(bool activeObjectiveColor, bool cancelObjectiveColor);

    void onCreate() override;
    void onStart() override;

private:
    bool hasSlotFor(Ref<objectiveEventSystem> mission) const;
    /// Shows the line for no mission or the one for none chosen, and the buttons once a mission is listed.
    void showHints();
    /// Shows or hides a mark on every slot of the mission.
    void markSlotsOf(Ref<objectiveEventSystem> mission, Ref<SceneObject> objectiveSlotInfo::*mark, bool shown);
    bool mayOpen() const;
    void dropSelection();
};

} // namespace game
