#pragma once

#include "game.h"
#include "platform/input/input.h"
#include "platform/ui/pointer.h"

namespace platform {
class Camera;
class Image;
class ScrollBar;
class SoundSource;
class Text;
class Widget;
struct SoundClip;
} // namespace platform

namespace game {

class electronicDevice;
class gameManager;
class hackTerminal;

/// A numeric keypad on a world screen. Typing its code unlocks the device beside it, whose unlock list opens what the
/// terminal guards; a hack panel may offer a way round the code. Keys are found by the widget hit test under a finger
/// or the mouse, so touch and mouse share one path; the digit keys of a keyboard may type too.
class accessTerminal : public Component {
public:
    // The code and the screen.

    std::string code;               ///< Its length is the number of keys that make one entry.
    Ref<SceneObject> keys;          ///< Its images whose object names read as whole numbers are the keys.
    Ref<Text> currectCode;          ///< The entry line; one "0" a character of the code at first.
    Ref<Text> stateText;            ///< "Unlocked" after success.
    Ref<Widget> pointer;            ///< Follows the finger on the screen's background.
    LayerMask layer;                ///< Of the ray that places `pointer`.
    std::string backgroundPanelName = "terminal";
    Ref<Image> wallPaper;
    Color unlockedColor = Color::clear; ///< The wallpaper and `stateText` fade to it after success.

    // Sounds, keyboard and hacking.

    Asset<SoundClip> keyPressSound;
    Asset<SoundClip> wrongPassSound;
    Asset<SoundClip> corretPassSound;
    bool allowToUseKeyboard = false; ///< The digit keys of the main block type too.
    Ref<SceneObject> hackPanel;       ///< Carries the `hackTerminal`; optional.
    Ref<SceneObject> hackActiveButton; ///< The widget that starts hacking; optional.
    bool useMoveCameraToDevice = false; ///< The hack panel's camera mover only moves the camera.

    // After success.

    float waitDelayAfterUnlock = 0; ///< Seconds before the device is left.
    bool unlockThisTerminal = false; ///< Only the screen changes; the device is neither unlocked nor left.
    bool disableCodeScreenAfterUnlock = false;
    Ref<SceneObject> codeScreen;
    Ref<SceneObject> unlockedScreen;

    // State.

    List<Ref<Image>> keysList;
    List<PointerHit> captureRaycastResults;
    int totalKeysPressed = 0;
    int length = 0;
    bool unlocked = false;
    bool changedColor = false;    ///< The fade has finished.
    bool checkPressedButton = false; ///< The next finger scan presses whatever is under the finger.
    bool touchPlatform = false;
    Vec3 hit;                     ///< Where the finger's ray met the screen.
    Ref<SceneObject> currentCaptured;
    Touch currentTouch;
    bool usingDevice = false;
    bool hackingTerminal = false; ///< A hack attempt was started from here.
    Ref<SoundSource> audioSource;
    Ref<electronicDevice> deviceManager;
    Ref<gameManager> mainGameManager;
    Ref<hackTerminal> hackTerminalManager;
    Ref<SceneObject> currentPlayer;
    Ref<Camera> mainCamera;

    void activateTerminal();
    void enableTerminal();
    void disableTerminal();
    void getCurrentUser();
    /// A widget object under a finger: a key types, the hack button starts hacking.
    void checkButton(Ref<SceneObject> button);
    void checkNumber(const std::string& numberString);
    void pressButtonOnScreen() { checkPressedButton = true; }
    /// True is success; false does nothing.
    void setLockedState(bool state);
    /// A lever: 0 locks the device, 1 unlocks it.
    void setLockState(Ref<ScrollBar> scrollbar);
    /// Types the whole code at once, for a hack panel's success list.
    void unlockAccessTerminal();
    void showPasswordOnHackPanel();
    void activateHackButton();

    void onStart() override;
    void onFrame() override;

private:
    void scanFingers();
    void placePointer();
    void typeFromKeyboard();
    void fadeToUnlocked();
    void leaveHack();
    void playSound(const Asset<SoundClip>& sound);
    Sequence leaveAfterDelay();

    SequenceHandle leaving;
};

} // namespace game
