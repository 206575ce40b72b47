#pragma once

#include "game.h"

namespace platform {
struct Texture;
class ClipPlayer;
class Image;
class Slider;
class Text;
} // namespace platform

namespace game {

class moveCameraToDevice;

/// A hack panel: the player breaks in by entering a random row of direction icons, by keys or swipes, before the time
/// bar fills. It slides out of its device, takes the camera, types its status with a scrambling last character, and
/// runs one event list on success and one on failure. Once hacked it closes and hides for good.
///
/// Directions are numbered 0 left, 1 right, 2 up, 3 down; -1 is a time-out. `icons` shows direction k at index k.
class hackTerminal : public Component {
public:
    // The panel.

    Ref<SceneObject> hackHud;        ///< Its active images, in hierarchy order, are the icon slots.
    std::string hackingAnimation;    ///< The HUD's clip: backward opens the panel, forward closes it.
    Ref<SceneObject> hackText;       ///< Carries the status line's text.
    Ref<SceneObject> content;        ///< The panel's model, shown only while it is used.
    Ref<Transform> hackTerminalTargetTransform; ///< `content`'s opened local pose.
    Ref<SceneObject> objectToHack;   ///< Carries the keypad terminal whose code this panel stands for.
    Ref<Text> currentPasswordText;   ///< One "#" a character of that code; may be empty.
    Ref<Image> backGround;
    Color hackedColor = Color::clear; ///< The background fades to this after a success.
    Ref<Slider> timeSlider;          ///< The time bar; its maximum is the time limit in slider units.
    List<Asset<Texture>> icons;      ///< Direction icons; their count is the length of the row.

    // Timing.

    float timerSpeed = 10;           ///< Slider units a second.
    float typeTime = 0;              ///< Seconds to type a status line, whatever its length.
    float minSwipeDist = 50;         ///< Pixels; a swipe must be longer.
    float characterChangeRate = 0.1f; ///< Seconds between two scrambling characters.

    // Wiring.

    Ref<SceneObject> electronicDeviceSceneObject; ///< Its device's user is the hacking player.
    bool resetAfterIncorrectHack = false;          ///< The camera goes back at once after a failure.
    EventList correctHackedlyFunction;
    EventList incorrectlyHackedFunction;
    bool showGizmo = false;

    // The attempt.

    List<int> order;          ///< The row of directions.
    List<Ref<Image>> iconsImage;
    int currentButtonIndex = 0; ///< Directions entered correctly.
    float hackTimer = 0;
    bool checkHackState = false; ///< Input is taken.
    bool usingPanel = false;     ///< An attempt or its closing is under way.
    bool hacked = false;         ///< Never cleared.
    bool setSliderToZero = false;
    bool disableHud = false;

    // Typing.

    std::string finalText;
    int j = 0;            ///< Characters shown.
    float typeRate = 0;   ///< Seconds a character.
    float time = 0;       ///< Of the last typing step.
    std::string randomCharacter;
    float characterTime = 0;
    bool hackTextComplete = false;
    bool changeColor = false;

    // The panel's slide.

    Vec3 originalHackTerminalPosition;
    Quat originalHackTerminalRotation;
    Vec3 hackTerminalTargetPosition;
    Quat hackTerminaTargetRotation;
    bool hackTerminalMoving = false;
    bool hackTerminalOpened = false; ///< Set by the first opening; the panel opens once in its life.
    bool panelClosed = false;

    // Swipes.

    bool swiping = false;
    Vec2 swipeStartPos;
    Vec2 swipeFinalPos;
    bool touchPlatform = false;

    Color alpha = Color::clear; ///< An icon not yet entered.
    Ref<ClipPlayer> hackHudAnimation;
    Ref<moveCameraToDevice> cameraMovementManager;

    void activeHack();
    void checkButton(int pressedButton);
    void incorretlyHacked();
    /// Aborts an attempt from outside: a failure that leaves the camera to the device being left. Outside an attempt
    /// it only stops the camera mover.
    void stopHacking();
    /// Ends without a message; the camera returns after a second (true) or at once.
    void disableHack(bool state);
    void moveHackTerminal(bool state);
    void setHackText(const std::string& text);
    void setTextContent(const std::string& textContent);
    void hasMoveCameraToDevice();
    void setCurrentPlayer();
    /// ")" to the delete character, rarely "?".
    std::string randomChar() const;

    void onStart() override;
    void onFrame() override;

private:
    LISTS_PRIVATE(hackTerminal);

    void drawRow();
    void readKeys();
    bool readSwipes();
    void runTimeBar();
    void runSliderBack();
    void closeHud();
    void type();
    void fadeBackground();
    void endAttempt(bool cameraAfterASecond);
    Sequence returnCamera(float delay);
    Sequence slide(Vec3 targetPosition, Quat targetRotation);
    void drawTravel() const;

    SequenceHandle hackTerminalMovementRoutine;
    SequenceHandle cameraReturn;
};

} // namespace game
