/*
 * Turns a use into a clip, a sound and an action on something else. activateDevice first decides
 * whether the use counts; a push button then plays its clip, while a lever flips switchTurnedOn
 * and passes the new state to its clip and its label. Both end in act, which runs an event list or
 * sends a message to objectToActive. The sound, the clip player and the label are looked up once
 * in onStart, and the switch still acts without them.
 */
#include "devices/switches/simple_switch.h"

#include "foundation/devices/device_string_action.h"
#include "platform/animation/clip_player.h"
#include "platform/audio/sound_source.h"

namespace game {

COMPONENT(simpleSwitch,
          FIELDS(buttonEnabled, useSingleSwitch, switchAnimationName, (animationSpeed, "", 0),
                 notUsableWhileAnimationIsPlaying, pressSound, useWiredEvents, objectToCallFunctions, turnOnEvent,
                 turnOffEvent, objectToActive, activeFunctionName, sendThisButton, sendCurrentUser),
          STATE(currentPlayer, switchTurnedOn, firstAnimationPlay, audioSource, buttonAnimation,
                deviceStringActionManager),
          METHODS(setCurrentUser, setCurrentPlayer, activateDevice, triggerButtonEventFromEditor,
                  setButtonEnabledState, playSingleAnimation, playDualAnimation, setDeviceStringActionState));

namespace {

/// Seconds over which a lever's later plays blend from its pose.
constexpr float leverBlend = 0.3f;

} // namespace

void simpleSwitch::onStart() {
    audioSource = object->get<SoundSource>();
    buttonAnimation = object->get<ClipPlayer>();
    deviceStringActionManager = object->get<deviceStringAction>();
}

void simpleSwitch::activateDevice() {
    if (!buttonEnabled) return;
    // Asked before this use starts the clip, or the switch would find itself busy with its own
    // press. Without a clip player it is never busy.
    const bool animating = buttonAnimation && buttonAnimation->isPlaying(switchAnimationName);
    if (animating && notUsableWhileAnimationIsPlaying) return;
    if (useSingleSwitch) {
        playSingleAnimation();
    } else {
        // Flipped first, because act picks turnOnEvent or turnOffEvent by the new state.
        switchTurnedOn = !switchTurnedOn;
        playDualAnimation(switchTurnedOn);
        setDeviceStringActionState(switchTurnedOn);
    }
    act();
}

void simpleSwitch::playSingleAnimation() {
    if (buttonAnimation) {
        buttonAnimation->setSpeed(switchAnimationName, animationSpeed);
        buttonAnimation->play(switchAnimationName);
    }
    playPressSound();
}

// The lever runs at speed 1 or -1, and animationSpeed has no part in it. Turned off while its clip
// is at 0.4 on the way to on, it runs back from 0.4 to 0; at rest in the on position, it starts
// back from 1.
void simpleSwitch::playDualAnimation(bool playForward) {
    if (buttonAnimation) {
        // A clip still running turns round where it is; a stopped one starts from the end it rests at.
        if (!buttonAnimation->isPlaying(switchAnimationName))
            buttonAnimation->setNormalizedTime(switchAnimationName, playForward ? 0 : 1);
        buttonAnimation->setSpeed(switchAnimationName, playForward ? 1 : -1);
        if (firstAnimationPlay)
            buttonAnimation->play(switchAnimationName);
        else
            buttonAnimation->crossFade(switchAnimationName, leverBlend);
        firstAnimationPlay = false;
    }
    playPressSound();
}

void simpleSwitch::setDeviceStringActionState(bool state) {
    if (deviceStringActionManager) deviceStringActionManager->changeActionName(state);
}

void simpleSwitch::playPressSound() {
    if (audioSource && pressSound) audioSource->playOnce(pressSound);
}

// What the switch works: its lists, or its message to the target.
void simpleSwitch::act() {
    // Sent ahead of the action, so that the target has the user when the message arrives. It goes
    // out with wired events too, as long as objectToActive is set.
    if (sendCurrentUser && currentPlayer && objectToActive) objectToActive->send("setCurrentUser", currentPlayer);
    if (useWiredEvents) {
        if (useSingleSwitch)
            objectToCallFunctions();
        else
            (switchTurnedOn ? turnOnEvent : turnOffEvent)();
    } else if (objectToActive) {
        if (sendThisButton)
            objectToActive->send(activeFunctionName, object);
        else
            objectToActive->send(activeFunctionName);
    }
}

} // namespace game
