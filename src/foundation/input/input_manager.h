#pragma once

#include "foundation/input/input_settings.h"
#include "platform/input/key.h"

namespace platform {
class ScrollBar;
class Text;
} // namespace platform

namespace game {

class editButtonInput;
class editInputPanelInfo;
class gameManager;
class menuPause;
class playerCharactersManager;
class playerInputManager;
class touchButtonListener;

/// The scene's catalogue of actions, each bound to a key, a pad button and a touch button. It tells the action lists
/// whether an action fires, follows which devices are in use, and keeps the bindings in a file that a menu can change.
class inputManager : public Component,
                     public input::BindingsFileSettings,
                     public input::PadSettings,
                     public input::RebindingSettings,
                     public input::DebugPrints {
public:
    enum class buttonType { getKey, getKeyDown, getKeyUp, negMouseWheel, posMouseWheel };
    /// From `LeftDPadX` on they are read from axes.
    enum class joystickButtons {
        None = -1,
        A,
        B,
        X,
        Y,
        LeftBumper,
        RightBumper,
        Back,
        Start,
        LeftStickClick,
        RightStickClick,
        LeftDPadX,
        RightDPadX,
        TopDPadY,
        BottomDPadY,
        LeftTrigger,
        RightTrigger
    };

    /// One action's bindings. This record and the next are the format of the bindings file.
    struct Axes {
        std::string Name;
        bool actionEnabled = true;
        std::string keyButton; ///< The name of `key`.
        joystickButtons joystickButton = joystickButtons::A;
        int touchButtonIndex = 0;    ///< Counts `touchButtonList` from 1; 0 for none.
        std::string touchButtonName; ///< Of the button's object; when given, it sets `touchButtonIndex` at load.
        Key key = Key::A;
        std::string joystickButtonKeyString;
        bool joystickButtonKeyAssigned = false;
    };
    struct multiAxes {
        std::string axesName;
        bool currentlyActive = true;
        List<Axes> axes;
    };

    /// What one action remembers of one pad's axes, to find their edges.
    struct gamepadAxisInfo {
        std::string Name;
        bool usingRightTrigger = false;
        bool usingLeftTrigger = false;
        bool rightTriggerDown = false;
        bool leftTriggerDown = false;
        bool usingDPadX = false;
        bool usingDPadY = false;
    };
    struct multiGamepadAxisInfo {
        std::string Name;
        List<gamepadAxisInfo> gamepadAxisInfoList;
    };
    struct gamepadInfo {
        int gamepadNumber = 0;
        std::string gamepadName;
        List<multiGamepadAxisInfo> multiGamepadAxisInfoList;
    };
    /// The rows of one page of the rebinding menu.
    struct multiAxesEditButtonInput {
        List<Ref<editButtonInput>> buttonsList;
    };

    // The catalogue.
    List<Axes> axes; ///< Loose actions, which play never reads.
    List<multiAxes> multiAxesList;

    // The rest of the scene; found when not set.
    List<Ref<playerInputManager>> playerInputManagerList;
    Ref<menuPause> pauseManager; ///< The first player's.
    Ref<gameManager> mainGameManager;
    Ref<playerCharactersManager> charactersManager;

    // Touch.
    Ref<SceneObject> touchPanel;
    List<Ref<touchButtonListener>> touchButtonList;
    List<std::string> touchButtonListString;
    List<Ref<SceneObject>> buttonsDisabledAtStart;

    // Pads.
    List<gamepadInfo> gamepadList;
    int numberOfGamepads = -1;

    // The rebinding menu.
    bool editInputMenuOpened = false;
    bool editingInput = false;

    // The present modes.
    bool touchPlatform = false;
    bool useTouchControls = false;
    bool usingTouchControls = false;
    bool usingGamepad = false;
    bool usingKeyBoard = false;
    bool onlyOnePlayer = false;
    bool gameCurrentlyPaused = false;
    bool gameManagerPaused = false;

    bool isUsingGamepad() const { return usingGamepad; }
    bool isUsingKeyBoard() const { return usingKeyBoard; }
    bool isUsingTouchControls() const { return usingTouchControls; }
    bool isGameManagerPaused() const { return gameManagerPaused; }
    bool isAllowKeyboardAndGamepad() const { return allowKeyboardAndGamepad; }
    bool isAllowGamepadInTouchDevice() const { return allowGamepadInTouchDevice; }
    void setPauseState(bool state) { gameCurrentlyPaused = state; }
    void setUseTouchControlsState(bool state) { useTouchControls = state; }
    /// Gives every player keyboard controls, or with false touch controls.
    void setKeyboardControls(bool state);

    // Asking for input (action_tests.cpp).

    /// Whether the action fires in this frame. `controllerNumber` is the player's pad, from 1.
    bool checkPlayerInputButtonFromMultiAxesList(int multiAxesIndex, int axesIndex, buttonType type,
                                                 int controllerNumber, bool canBeUsedOnPausedGame,
                                                 bool useOnlyKeyboard);
    /// The pad button on which the action last tested fired, for its event to hold back the press: `None` when it
    /// fired by touch or key, or did not fire.
    Key getFiringPadButton() const { return firingPadButton; }
    /// A pad button's press or release, without the catalogue.
    bool checkJoystickButton(int controllerNumber, int buttonIndex, buttonType type) const;
    /// The name of the first such key, or nothing.
    std::string getKeyPressed(buttonType type, bool canBeUsedOnGamePaused) const;
    /// What to show as the action's key: its pad button while a pad is in use.
    std::string getButtonKey(const std::string& actionName) const;
    /// An action's key, and its pad button as one of any pad; `None` for what it lacks, and both without the action.
    struct Binding {
        Key key = Key::None;
        Key pad = Key::None;
    };
    Binding getBinding(const std::string& actionName) const;
    /// The touch button of the first action of that name, which a touch player presses for it; none without one.
    Ref<touchButtonListener> getTouchButton(const std::string& actionName) const;

    // Touch buttons, by their objects' names.

    void enableOrDisableTouchButtonByName(bool state, const std::string& name);
    void enableTouchButtonByName(const std::string& name) { enableOrDisableTouchButtonByName(true, name); }
    void disableTouchButtonByName(const std::string& name) { enableOrDisableTouchButtonByName(false, name); }

    // The bindings file (bindings_file.cpp).

    void getGameManagerSettings();
    std::string getDataPath(const std::string& fileNameToUse) const;
    void loadButtonsInput();
    void loadButtonsInputFromInspector(const std::string& fileNameToUse);
    void saveButtonsInputFromInspector(const std::string& fileNameToUse);
    void setCurrentInputToDefault();
    void loadButtonsInspectorFromSaveFile();
    void saveCurrentInputAsDefault();
    void saveButtonsInputToSaveFile();

    // The rebinding menu (rebinding.cpp). A captured key is only shown until `saveButtonsInput`.

    void openInputMenu();
    void reloadInputMenu();
    void setEditInputMenuOpenedState(bool state) { editInputMenuOpened = state; }
    void updateCurrentInputPanel(int index);
    void setNextInputPanel() { turnPage(1); }
    void setPreviousInputPanel() { turnPage(-1); }
    void setKeyNamesInActionsList();
    void startEditingInput(Ref<SceneObject> button);
    void cancelEditingInput();
    void saveButtonsInput();
    /// These two leave the binding alone, and give false, for a text that names no key or button.
    bool changeKeyValue(const std::string& keyButton, int multiAxesIndex, int axesIndex);
    bool changeGamepadKeyValue(const std::string& keyButton, int multiAxesIndex, int axesIndex);

    // Authoring.

    /// Every touch button below `touchPanel`, shown or not, and the actions that name theirs bound to them.
    void getTouchButtonList();
    void getTouchButtonListString();
    void addNewAxe(int group);
    void addNewAxesList();
    int getAxesListIndexByName(const std::string& name) const;
    void removeAxesElement(int group, int action);

    void onStart() override;
    void onFrame() override;
    void onLateFrame() override;

private:
    /// One question to the catalogue.
    struct ActionTest {
        int group;
        int action;
        buttonType type;
        int pad;
    };

    void findCollaborators();
    /// Points each action that names its touch button at that button's place in `touchButtonList`.
    void bindTouchButtonsByName();
    void checkGamepads();
    void rebuildGamepadList(const List<std::string>& names);

    /// The first action of that name in the catalogue, for the moment of the call; none without one.
    const Axes* actionNamed(const std::string& actionName) const;
    bool buttonsAllowed(bool canBeUsedOnPausedGame) const;
    bool isInCatalogue(const ActionTest& test) const;
    bool touchFires(const ActionTest& test) const;
    bool keyFires(const ActionTest& test) const;
    bool gamepadFires(const ActionTest& test);
    bool gamepadAxisFires(const ActionTest& test, joystickButtons button);

    bool readCatalogue(const std::string& fileName);
    bool writeCatalogue(const std::string& fileName) const;

    void buildInputMenu();
    void addInputPage(int group);
    Ref<editButtonInput> addInputRow(Ref<editInputPanelInfo> page, int group, int action);
    List<Ref<editButtonInput>> allInputRows() const;
    void turnPage(int step);
    Sequence beginCapture(Ref<editButtonInput> row);
    void captureBinding();

    /// The size of each group when the catalogue was loaded; the tests go by these.
    List<int> multiAxesIndexList;
    List<std::string> joystickNames;
    Key firingPadButton = Key::None;
    float lastGamepadUpdateCheckTime = 0;
    bool previouslyUsingGamepad = false;

    List<Ref<editInputPanelInfo>> editInputPanelList;
    List<multiAxesEditButtonInput> multiAxesEditButtonInputList;
    Ref<ScrollBar> scroller;
    Ref<editButtonInput> currentEditButtonInput;
    std::string currentEditButtonInputPreviouseValue;
};

} // namespace game
