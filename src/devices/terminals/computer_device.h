#pragma once

#include "game.h"
#include "platform/input/input.h"
#include "platform/ui/pointer.h"

namespace platform {
class Image;
class SoundSource;
class Text;
struct SoundClip;
} // namespace platform

namespace game {

class electronicDevice;
class inputManager;
class usingDevicesSystem;

/// A computer with a full keyboard, on screen or real. Its password unlocks the device beside it; the screen changes
/// to its unlocked content when the device's unlock list calls `unlockComputer`. Only the keys in `allowedKeysList`
/// do anything.
class computerDevice : public Component {
public:
    // The password and the screen.

    bool locked = false;              ///< Unlocked, it shows its unlocked content from the start and takes no input.
    std::string code;                 ///< Compared exactly, case and blanks included.
    Ref<SceneObject> keyboard;        ///< Every image under it is a key, named as the key it stands for.
    List<std::string> allowedKeysList; ///< Lower-case key names; all others are ignored.
    Ref<Text> currentCode;            ///< The password line.
    Ref<Text> stateText;              ///< "Unlocked" after success.
    Ref<SceneObject> computerLockedContent;
    Ref<SceneObject> computerUnlockedContent;
    Ref<Image> wallPaper;
    Color unlockedColor = Color::clear;

    // Sounds and typing.

    Asset<SoundClip> keyPressSound;
    Asset<SoundClip> wrongPassSound;
    Asset<SoundClip> corretPassSound;
    int numberLetterToStartToMovePasswordText = 0; ///< Beyond this many characters the line slides sideways,
    float passwordTextMoveDistacePerLetter = 0;    ///< by this much a character, so the newest stay in view.
    bool allowToUseKeyboard = false;
    bool disableUseDeviceActionButton = false; ///< The player's use input is off while the computer is in use.

    // State.

    bool usingDevice = false;
    List<Ref<Image>> keysList;
    List<PointerHit> captureRaycastResults;
    int totalKeysPressed = 0; ///< The length of the password line.
    bool changeScreen = false; ///< The content switches once the fade has finished.
    bool unlocked = false;
    bool changedColor = false;
    bool touchPlatform = false;
    Ref<SceneObject> currentCaptured;
    Touch currentTouch;
    std::string currentKeyPressed;
    std::string originalKeyPressed;
    bool letterAdded = false;
    bool capsLockActivated = false;
    Vec3 originalCurrentCodePosition;
    float lastTimeComputerActive = 0; ///< Game seconds when it was last entered.
    Ref<SoundSource> audioSource;
    Ref<electronicDevice> deviceManager;
    Ref<inputManager> input;
    Ref<SceneObject> currentPlayer;
    Ref<usingDevicesSystem> usingDevicesManager;

    void activateComputer();
    void checkButton(Ref<SceneObject> button);
    void checkKeyPressed(const std::string& keyPressed);
    void enableAccessToCompturer();
    /// The content switches once the fade has finished; a typed password waits for this call.
    void unlockComputer() { changeScreen = true; }
    /// Opens without the password.
    void unlockComputerWithUsb();

    void onStart() override;
    void onFrame() override;

private:
    void scanFingers();
    void typeFromKeyboard();
    void fadeToUnlocked();
    void submit();
    void slideLine();
    void playSound(const Asset<SoundClip>& sound);
};

} // namespace game
