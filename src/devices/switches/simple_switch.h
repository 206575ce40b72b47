#pragma once

#include "game.h"

namespace platform {
class ClipPlayer;
class SoundSource;
struct SoundClip;
} // namespace platform

namespace game {

class deviceStringAction;

/// A push button, or a lever with an on and an off position, that the player's device detector uses directly: it
/// plays its clip and its sound, then runs its lists or sends a named message to a target.
class simpleSwitch : public Component {
public:
    // Settings.

    bool buttonEnabled = true;   ///< Off: a use is ignored.
    bool useSingleSwitch = true; ///< A push button; otherwise a lever of two states.
    std::string switchAnimationName = "simpleSwitch"; ///< On the switch's own clip player.
    float animationSpeed = 1;                         ///< Of the push button's clip.
    bool notUsableWhileAnimationIsPlaying = true;
    Asset<SoundClip> pressSound; ///< At every use that is taken.
    bool useWiredEvents = true;  ///< Otherwise the message `activeFunctionName` to `objectToActive`.
    EventList objectToCallFunctions; ///< The push button's.
    EventList turnOnEvent;
    EventList turnOffEvent;
    Ref<SceneObject> objectToActive;
    std::string activeFunctionName;
    bool sendThisButton = false;  ///< The message carries this switch's object.
    bool sendCurrentUser = false; ///< "setCurrentUser" goes to `objectToActive` first.

    // State.

    Ref<SceneObject> currentPlayer;
    bool switchTurnedOn = false;
    bool firstAnimationPlay = true; ///< The lever's first play starts its clip; later ones blend into it.

    void setCurrentUser(Ref<SceneObject> player) { currentPlayer = player; }
    void setCurrentPlayer(Ref<SceneObject> player) { currentPlayer = player; }
    void activateDevice();
    void triggerButtonEventFromEditor() { activateDevice(); }
    void setButtonEnabledState(bool state) { buttonEnabled = state; }
    void playSingleAnimation();
    /// Forward to on, backward to off, from where a running clip is.
    void playDualAnimation(bool playForward);
    /// The label names the lever's off action when on, and its on action when off.
    void setDeviceStringActionState(bool state);

    void onStart() override;

private:
    LISTS_PRIVATE(simpleSwitch);

    void playPressSound();
    void act();

    Ref<SoundSource> audioSource;
    Ref<ClipPlayer> buttonAnimation;
    Ref<deviceStringAction> deviceStringActionManager; ///< Optional.
};

} // namespace game
