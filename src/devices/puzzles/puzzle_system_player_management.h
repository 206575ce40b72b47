#pragma once

#include "game.h"

namespace game {

class puzzleSystem;

/// On the player: passes its puzzle inputs on to the puzzle that it started last, which decides whether they count.
class puzzleSystemPlayerManagement : public Component {
public:
    bool useEventsOnStateChange = false;
    EventList evenOnStateEnabled;
    EventList eventOnStateDisabled;

    bool usingPuzzle = false;              ///< Mirrors the puzzle in use.
    Ref<puzzleSystem> currentPuzzleSystem; ///< Never cleared.

    void setUsingPuzzleState(bool state);
    void setcurrentPuzzleSystem(Ref<puzzleSystem> puzzle) { currentPuzzleSystem = puzzle; }
    void checkEventsOnStateChange(bool state);

    void puzzleObjectInputSetRotateObjectState(bool state);
    void puzzleObjectInputIncreaseObjectHolDistanceByButton(bool state);
    void puzzleObjectInputDecreaseObjectHolDistanceByButton(bool state);
    void puzzleObjectInputSetObjectHolDistanceByMouseWheel(bool forward);
    void puzzleObjectInputResetPuzzle();
};

} // namespace game
