#pragma once

#include "game.h"

namespace platform {
class ScrollView;
class Text;
class Widget;
} // namespace platform

namespace game {

class gameManager;
class inputManager;
class menuPause;
class playerController;
class playerInputManager;
class templatesManager;

/// A text console for trying out a level. The player types a line with the console's own editing (case toggle,
/// held delete, history on the arrows, completion on tab), and the first command of the table that matches it runs
/// its event lists, with a whole number, a true/false word or a name taken from the line. Ready-made actions list the
/// commands, clear the output, spawn templates from the scene's catalogue and kill or destroy in bulk. While it is open
/// the player neither moves nor acts, and the managers count the game as paused; time goes on.
class consoleMode : public Component {
public:
    /// One command of the table.
    struct commandInfo {
        std::string Name = "New Command"; ///< The command word, compared in lower case.
        std::string description;          ///< Shown by the command list.
        std::string commandExecutedText;
        std::string incorrectParametersText;
        EventList eventToCall;     ///< Run when no values are passed.
        bool eventSendValues = false; ///< Pass the parameters to the typed lists instead.
        bool containsAmount = false;  ///< Takes a whole number, which ends the line.
        bool containsBool = false;    ///< Takes "true" or "false".
        bool containsName = false;
        Event<float> eventToCallAmount;
        Event<bool> eventToCallBool;
        Event<std::string> eventToCallName;
    };

    // Settings.
    bool consoleModeEnabled = true; ///< The action may open it.
    List<commandInfo> commandInfoList;
    Ref<SceneObject> consoleWindow; ///< Hidden before the first frame.
    Ref<Transform> commandTextParent; ///< Holds the output lines; moved to scroll.
    Ref<Widget> commandTextParentRectTransform;
    Ref<Text> currentConsoleCommandText; ///< The input line, and the template of output lines.
    std::string incorrectCommandMessage; ///< When no command matches.
    float lineSpacingAmount = 0;         ///< Height of one output line.
    Ref<inputManager> input;
    Ref<playerInputManager> playerInput;
    Ref<menuPause> pauseManager;
    Ref<playerController> playerControllerManager;
    Ref<gameManager> mainGameManager;
    Ref<ScrollView> commandListScrollRect;
    Ref<Transform> spawnPosition; ///< Centre and rotation of what is spawned.
    float maxRadiusToInstantiate = 0; ///< m of random spread about the centre.
    float deletingTextRate = 0.3f;        ///< s between deletions of a held delete key.
    float startDeletingTimeAmount = 0.5f; ///< s of holding before they start.
    List<std::string> allowedKeysList;    ///< Lower-case key names that it accepts.

    // The console, as the code keeps it.
    bool consoleOpened = false;
    std::string currentKeyPressed;
    std::string originalKeyPressed; ///< The text that a key adds.
    std::string currentTextWritten; ///< The input line.
    std::string previousTextWritten; ///< The last line entered, in lower case.
    bool capsLockActivated = false;
    Ref<templatesManager> mainTemplatesManager; ///< Found on first use.
    int numberOfLines = 0; ///< Output lines since the last clear.
    List<Ref<SceneObject>> commandTextSceneObjectList;
    List<std::string> previousCommandList; ///< History, as typed.
    int previousCommandListIndex = 0;
    bool arrowKeyPressed = false;
    bool canStartDeletingText = false;
    bool deletingText = false;
    float lastTimeDeletePressed = 0; ///< s on the game clock.
    float lastTimeDeletingText = 0;
    bool autocompletingCommand = false;
    int currentAutocompleteCommandIndex = 0;
    std::string currentAutocompleteCommandFound; ///< The text being completed; empty when none is.

    // Opening and typing.

    void inputActivateConsoleMode();
    void openOrCloseConsoleMode(bool state);
    /// Edits the input line for one key, by its name.
    void checkKeyPressed(const std::string& keyPressed);
    /// Runs an entered line; true when a command ran.
    bool checkCurrentCommand(const std::string& currentCommand);
    void createNewCommandText(const std::string& content);
    void setScrollRectPosition(Vec3 position);
    void stopDeletingText();
    void resetAutocompleteParameters();

    // Actions for commands to call.

    void showCommandList();
    void clearCommandList();
    /// Spawns the catalogue's object named in the last line, as many as it says: "spawn crate 3".
    void spawnObject();
    void spawnSceneObject(Ref<SceneObject> objectToSpawn, Vec3 position, Quat rotation);
    void showSpawnObjectsList();
    void killAllEnemies();
    void killAllCharacters();
    void destroyAllVehicles();

    // Authoring.
    void addCommand();
    void updateComponent() {}

    void onStart() override;
    void onFrame() override;

private:
    bool toggleFired();
    void readKeys();
    void repeatDeleting();
    /// What an arrow key adds: the history entry it walks to.
    void recallHistory(bool up);
    bool completeCommand();
    /// The input line with its prompt.
    void showInputLine();
    void scrollToLastLine();
    Sequence scrollTo(Vec3 position);
    /// The first command that the lower-case line names.
    int matchingCommand(const std::string& line) const;
    bool runCommand(commandInfo command, const std::string& line);
    Ref<templatesManager> templates();

    static bool isDeleteKey(const std::string& lowerName) { return lowerName == "delete" || lowerName == "backspace"; }

    SequenceHandle scrolling;
    int openedOnFrame = -1;
};

} // namespace game
