/*
 * Forwards the player's rotate, hold distance and reset inputs to currentPuzzleSystem, and runs an
 * event list when the use state is reported. The forwarding depends on that reference alone, not
 * on usingPuzzle, so inputs still reach the last assigned puzzle after its use has ended.
 */
#include "devices/puzzles/puzzle_system_player_management.h"

#include "devices/puzzles/puzzle_system.h"

namespace game {

COMPONENT(puzzleSystemPlayerManagement, FIELDS(useEventsOnStateChange, evenOnStateEnabled, eventOnStateDisabled),
          STATE(usingPuzzle, currentPuzzleSystem),
          METHODS(setUsingPuzzleState, setcurrentPuzzleSystem, checkEventsOnStateChange,
                  puzzleObjectInputSetRotateObjectState, puzzleObjectInputIncreaseObjectHolDistanceByButton,
                  puzzleObjectInputDecreaseObjectHolDistanceByButton, puzzleObjectInputSetObjectHolDistanceByMouseWheel,
                  puzzleObjectInputResetPuzzle));

// The flag is written before the lists run, so a handler that reads usingPuzzle sees the new
// state. The old value is not compared: reporting the same state twice runs its list twice.
void puzzleSystemPlayerManagement::setUsingPuzzleState(bool state) {
    usingPuzzle = state;
    checkEventsOnStateChange(state);
}

void puzzleSystemPlayerManagement::checkEventsOnStateChange(bool state) {
    if (useEventsOnStateChange) (state ? evenOnStateEnabled : eventOnStateDisabled)();
}

// The puzzle tests its own state; the router's mirror is not asked.

void puzzleSystemPlayerManagement::puzzleObjectInputSetRotateObjectState(bool state) {
    // The reference is empty until a first puzzle is assigned; input before that is dropped, here
    // and in the methods below.
    if (currentPuzzleSystem) currentPuzzleSystem->inputSetRotateObjectState(state);
}

void puzzleSystemPlayerManagement::puzzleObjectInputIncreaseObjectHolDistanceByButton(bool state) {
    if (currentPuzzleSystem) currentPuzzleSystem->inputIncreaseObjectHolDistanceByButton(state);
}

void puzzleSystemPlayerManagement::puzzleObjectInputDecreaseObjectHolDistanceByButton(bool state) {
    if (currentPuzzleSystem) currentPuzzleSystem->inputDecreaseObjectHolDistanceByButton(state);
}

void puzzleSystemPlayerManagement::puzzleObjectInputSetObjectHolDistanceByMouseWheel(bool forward) {
    if (currentPuzzleSystem) currentPuzzleSystem->inputSetObjectHolDistanceByMouseWheel(forward);
}

void puzzleSystemPlayerManagement::puzzleObjectInputResetPuzzle() {
    if (currentPuzzleSystem) currentPuzzleSystem->inputResetPuzzle();
}

} // namespace game
