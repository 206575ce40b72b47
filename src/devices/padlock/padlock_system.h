#pragma once

#include "game.h"
#include "platform/input/input.h"
#include "platform/ui/pointer.h"

namespace platform {
class SoundSource;
struct SoundClip;
} // namespace platform

namespace game {

class electronicDevice;
class examineObjectSystem;
class gameManager;
class padlockSystemPlayerManagement;
class playerInputManager;

/// A combination lock with a row of number wheels, turned by touching, swiping or clicking them, by the movement keys,
/// by the mouse wheel, or set with the digit keys. After every change the wheels are read as one text; the correct code
/// opens the lock, unlocks the device beside it and leaves it after a delay.
class padlockSystem : public Component {
public:
    /// One wheel, turned about its local z axis.
    struct wheelInfo {
        std::string name;
        int currentNumber = 0; ///< What it shows; its start must match the wheel's start pose.
        Ref<Transform> wheelTransform;
        bool wheelRotating = false;
    };

    // The wheels and the code.

    List<Shared<wheelInfo>> wheels; ///< In the order they are read.
    std::string correctCode;        ///< Each wheel's number in decimal, one after another.
    int numbersPerWheel = 0;        ///< 0 to this - 1 are printed round each wheel.
    float rotateWheelSpeed = 0;     ///< A turn takes 1 / this seconds.
    Ref<SceneObject> resetButton;   ///< Turns every wheel to 0; optional.
    Ref<SceneObject> resolveButton; ///< Turns every wheel to the solution; optional.
    Asset<SoundClip> keyPressSound;
    Asset<SoundClip> corretPassSound;

    // Ways to turn them.

    bool allowToUseKeyboard = false;    ///< The digit keys set wheels.
    bool allowKeyboardControls = false; ///< The movement axes turn the current wheel and move between wheels.
    bool useMouseWheelToRotateActive = true;
    bool useSwipeToRotateWheels = false; ///< A touched wheel turns on a vertical swipe, not while it is held.
    float minSwipeDist = 0;              ///< Screen pixels.
    bool useSwipeAndClickForWheels = false; ///< With swipes, a touch ending on a wheel also turns it a step.
    float waitDelayAfterUnlock = 0;      ///< Seconds between opening and leaving the device.
    Ref<Transform> currentWheelMark;     ///< Sits at the current wheel; optional.
    Vec3 currentWheelMarkOffset;

    // State.

    int currentWheelIndex = 0;          ///< The wheel that the keys act on.
    Shared<wheelInfo> currentWheelInfo; ///< The wheel last touched or turned.
    int currentWheelRotationDirection = 1;
    float anglePerWheel = 0;            ///< Degrees a number.
    std::string currentCodeOnWheels;
    bool unlocked = false;
    bool usingDevice = false;
    bool touching = false;
    bool resetingPadlock = false;
    bool pressingHorizontalRight = false;
    bool pressingHorizontalLeft = false;
    Vec2 axisValues;
    Vec2 swipeStartPos;
    Vec2 swipeFinalPos;
    Touch currentTouch;
    Ref<SceneObject> currentCaptured;
    List<PointerHit> captureRaycastResults;
    bool touchPlatform = false;
    Ref<SoundSource> audioSource;
    Ref<electronicDevice> deviceManager;
    Ref<gameManager> mainGameManager;
    Ref<examineObjectSystem> examineObjectManager;
    Ref<SceneObject> currentPlayer;
    Ref<playerInputManager> playerInput;
    Ref<padlockSystemPlayerManagement> currentPadlockSystemPlayerManagement;

    void activatePadlock();
    /// A step (a number below 0) or a number; then the code is compared.
    void checkNumber(Shared<wheelInfo> wheel, int wheelNumber);
    /// Sets the current wheel and moves to the next.
    void checkNumberByKeyboard(int number);
    void setCurrentWheelIndex(int amount);
    void setNextNumber();
    void setPreviousNumber();
    void inputRotateWheel(bool directionUp);
    void resetPadLock();
    void setCorrectCode();
    /// True opens the lock; false does nothing.
    void setLockedState(bool state);
    void changeExamineObjectState(bool state);
    std::string getCurrentCodeOnWheels() const;
    void rotateCenter(int direction, Shared<wheelInfo> wheel, int number);
    void checkRotateWheel(int direction, Shared<wheelInfo> wheel, int number) { rotateCenter(direction, wheel, number); }

    void onStart() override;
    void onFrame() override;

private:
    void readFingers();
    void fingerBegan(const Touch& finger);
    void fingerEnded(const Touch& finger);
    void readDigitKeys();
    void readMovementAxes();
    void stepWheel(Shared<wheelInfo> wheel, int direction);
    /// Every wheel in turn to the number that `numberFor` gives its index.
    void setEveryWheel(const std::function<int(int)>& numberFor);
    bool codeIsUsable() const;
    void playSound(const Asset<SoundClip>& sound);
    Sequence turnWheel(Shared<wheelInfo> wheel, int number);
    Sequence leaveAfterDelay();

    SequenceHandle leaving;
};

} // namespace game
