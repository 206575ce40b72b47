/*
 * Turns two calls, one while a button is down and one for its release, into a single event. The
 * first down call after a release stamps the time and re-arms eventTriggered; later ones leave the
 * stamp alone, so the delay runs from the start of the press.
 */
#include "foundation/helpers/action_input_delay_system.h"

namespace game {

ENUM(actionInputDelaySystem::pressType, hold, up);
COMPONENT(actionInputDelaySystem, FIELDS((actionDelay, "s", 0), pressTypeCheck, useLowerDelay, actionEvent),
          STATE(pressedDown, eventTriggered, previousPressedDown, (lastTimePressedDown, "s")),
          METHODS(inputSetPressedDownState, inpuSetPressedUpState));

void actionInputDelaySystem::inputSetPressedDownState() {
    pressedDown = true;
    if (!std::exchange(previousPressedDown, true)) {
        eventTriggered = false;
        lastTimePressedDown = Clock::now();
    }
    if (pressTypeCheck == pressType::hold && Clock::now() > lastTimePressedDown + actionDelay) fire();
}

void actionInputDelaySystem::inpuSetPressedUpState() {
    pressedDown = false;
    if (std::exchange(previousPressedDown, false)) eventTriggered = false;
    const float due = lastTimePressedDown + actionDelay;
    // With a delay of 0.5 and a press at 10.0, a release at 10.3 fires only with useLowerDelay,
    // one at 10.8 only without.
    if (pressTypeCheck == pressType::up && (useLowerDelay ? Clock::now() < due : Clock::now() > due)) fire();
}

void actionInputDelaySystem::fire() {
    if (!std::exchange(eventTriggered, true)) actionEvent();
}

} // namespace game
