/*
 * Relays mouse-wheel steps to the padlock that registered itself through activatePadlock, and
 * drops them while no padlock is set or in use.
 */
#include "devices/padlock/padlock_system_player_management.h"

#include "devices/padlock/padlock_system.h"

namespace game {

COMPONENT(padlockSystemPlayerManagement, STATE(usingPadlock, currentPadlockSystem),
          METHODS(setCurrentPadlockSystem, setUsingPadlockState, inputRotateWheel));

void padlockSystemPlayerManagement::inputRotateWheel(bool directionUp) {
    if (usingPadlock && currentPadlockSystem) currentPadlockSystem->inputRotateWheel(directionUp);
}

} // namespace game
