/*
 * Takes a puzzle through placing, solving, stopping, resetting and respawning its pieces. No
 * pointer is involved: hold fills in the fields of a grab, and the tests call the input and
 * trigger methods directly. Resets rely on the start poses in grabableObjectsInfoList, while a
 * separate count of placed pieces decides when the solved event runs. Both the count and the
 * solved state carry over between the rounds of a test, so the order of steps matters.
 */
#include "call_counter.h"
#include "devices/puzzles/puzzle_system.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "support/game_test.h"

namespace game {
namespace {

/// A puzzle of two pieces, the second with a knob, and a respawn point; its start poses are recorded.
class Puzzle : public GameTest {
protected:
    Puzzle() {
        ring = make(R"({"name": "Ring", "position": [1, 0, 0], "components": {"RigidBody": {"useGravity": false},
            "BoxCollider": {}}})");
        star = make(R"({"name": "Star", "position": [2, 0, 0], "rotation": [0, 45, 0], "components": {
            "RigidBody": {"useGravity": false}, "BoxCollider": {}},
            "children": [{"name": "Knob", "components": {"BoxCollider": {}}}]})");
        puzzle = make(R"({"name": "Puzzle", "components": {"puzzleSystem": {"rotationPointPivot": "Pivot",
            "rotationPointCamera": "Pivot/Camera", "resetObjectsWhenStopUse": true, "numberObjectsToPlace": 2,
            "activateActionScreen": false, "canResetObjectsWhileUsing": true, "rotateSpeed": 6,
            "respawnPosition": "Respawn"}},
            "children": [{"name": "Pivot", "children": [{"name": "Camera"}]},
                         {"name": "Respawn", "position": [0, 1, 0]}]})")
                     ->get<puzzleSystem>();
        // The pieces have to be listed before the first step, by the end of which their start
        // poses are recorded.
        puzzle->dragableElements = {ring, star};
        solutions = countCalls(puzzle->object, puzzle->puzzleSolvedEvent);
        step();
        // Set directly on the field, so a later startOrStopPuzzle stops the puzzle.
        puzzle->usingPuzzle = true;
    }
    /// As the pointer would take it.
    void hold(Ref<SceneObject> piece) {
        // The object, its body and the touch belong together. movingObject is left alone, so a
        // held piece does not yet count as dragged.
        puzzle->currentGrabbedObject = piece;
        puzzle->currentGrabbedObjectRigidbody = piece->get<RigidBody>();
        puzzle->touching = true;
    }

    Ref<puzzleSystem> puzzle;
    Ref<SceneObject> ring, star;
    Ref<callCounter> solutions;
};

TEST_F(Puzzle, OnlyTheCountThatMeetsTheTargetExactlySolves) {
    struct Case {
        int target, increases, solved;
    };
    for (const auto& [target, increases, solved] : {
             Case{2, 1, 0}, Case{2, 2, 1}, Case{2, 3, 1}, // passing the target does not solve again
             Case{0, 3, 0},                               // the first increase makes 1
         }) {
        // The counter and the number of placed pieces outlive a case, so both go back to 0 before
        // the new target is set.
        solutions->calls = 0;
        puzzle->resetNumberObjectsPlaced();
        puzzle->numberObjectsToPlace = target;
        // The count has to equal the target right after an increase. With target 2, the second
        // increase solves and the third makes 3, which does nothing; with target 0, the counts 1,
        // 2 and 3 never match.
        for (int i = 0; i < increases; ++i)
            puzzle->increaseNumberObjectsPlaced();
        EXPECT_EQ(solutions->calls, solved) << target << " " << increases;
    }
}

TEST_F(Puzzle, APartOfAPieceStandsForTheWholePiece) {
    // The knob has a collider of its own but is not in dragableElements; its parent, the star, is.
    EXPECT_EQ(puzzle->canBeDragged(star->find("Knob")), star);
    EXPECT_EQ(puzzle->canBeDragged(ring), ring);
    EXPECT_FALSE(puzzle->canBeDragged(puzzle->object));
}

TEST_F(Puzzle, StoppingAnUnsolvedPuzzlePutsThePiecesBackAndASolvedOneLeavesThem) {
    // The unsolved round has to come first, because the puzzle stays solved once solvePuzzle has
    // run.
    for (const bool solved : {false, true}) {
        ring->setPosition({5, 5, 5});
        ring->get<RigidBody>()->setKinematic(true); // as a socket leaves it
        puzzle->currentNumberObjectsPlaced = 1;
        if (solved) puzzle->solvePuzzle();
        puzzle->usingPuzzle = true;
        puzzle->startOrStopPuzzle();
        EXPECT_FALSE(puzzle->usingPuzzle);
        EXPECT_EQ(isNear(ring->position(), {1, 0, 0}), !solved) << solved;
        // Putting a piece back also frees its body from being kinematic. In the solved round the
        // ring keeps its place, its kinematic body and the count of 1.
        EXPECT_EQ(ring->get<RigidBody>()->isKinematic(), solved);
        EXPECT_EQ(puzzle->currentNumberObjectsPlaced, solved ? 1 : 0);
    }
    EXPECT_TRUE(puzzle->puzzleSolved) << "a reset does not unsolve";
}

TEST_F(Puzzle, TheResetInputPutsThePiecesBackOrTurnsTheHeldOneBackForThreeSecondsAtLeast) {
    ring->setPosition({4, 0, 0});
    // Nothing is held, so the input puts all the pieces back. With a piece in hand, as below, it
    // turns that piece back instead.
    puzzle->inputResetPuzzle();
    EXPECT_TRUE(isNear(ring->position(), {1, 0, 0}));

    hold(star);
    star->setEulerAngles({0, 90, 0});
    puzzle->inputResetPuzzle();
    puzzle->usingPuzzle = false; // no pointer to drag it meanwhile
    stepSeconds(2.9f);
    EXPECT_EQ(star->rotation(), Quat::euler(0, 45, 0)) << "at its start rotation well before";
    // Turned away by hand to see whether the routine still runs. At 2.95 s it does, and it starts
    // to turn the star back.
    star->setEulerAngles({0, 60, 0});
    stepSeconds(0.05f);
    EXPECT_NE(star->rotation(), Quat::euler(0, 60, 0)) << "still turning within the 3 s";
    stepSeconds(1);
    // The routine ends once 3 s have passed and the rotation matches again, which the last second
    // leaves time for. A rotation set by hand now stays.
    star->setEulerAngles({0, 60, 0});
    step();
    EXPECT_EQ(star->rotation(), Quat::euler(0, 60, 0)) << "over after 3 s once matched";
}

TEST_F(Puzzle, WithoutRecordsTheHeldPieceTurnsTowardTheIdentityAndAResetMovesNothing) {
    puzzle->grabableObjectsInfoList.clear();
    puzzle->useEventOnResetPuzzle = true;
    const auto resets = countCalls(puzzle->object, puzzle->resetPuzzleEvent);
    ring->setPosition({4, 0, 0});
    puzzle->currentNumberObjectsPlaced = 1;
    puzzle->inputResetPuzzle();
    EXPECT_TRUE(isNear(ring->position(), {4, 0, 0}));
    // Without records no piece moves, but the count is still cleared and the reset event still
    // runs.
    EXPECT_EQ(puzzle->currentNumberObjectsPlaced, 0);
    EXPECT_EQ(resets->calls, 1);

    hold(star);
    puzzle->usingPuzzle = false;
    puzzle->resetCurrentObjectRotation();
    stepSeconds(3.1f);
    // The star began at 45 degrees, but with no record of that the turn ends at the identity.
    EXPECT_EQ(star->rotation(), Quat::identity);
}

TEST_F(Puzzle, ASolvedPuzzleRefusesTheResetInput) {
    puzzle->solvePuzzle();
    ring->setPosition({4, 0, 0});
    puzzle->inputResetPuzzle();
    // The ring is still where it was moved to: once the puzzle is solved, the reset input does
    // nothing.
    EXPECT_TRUE(isNear(ring->position(), {4, 0, 0}));
}

TEST_F(Puzzle, APieceThatLeavesThePlayAreaComesBackAndIsLetGo) {
    puzzle->respawnDragableElements = true;
    hold(star);
    star->setPosition({0, -9, 0});
    // The collider that leaves is the knob's, but the whole star is respawned and let go.
    puzzle->onTriggerExit(star->find("Knob")->get<Collider>());
    EXPECT_FALSE(puzzle->currentGrabbedObject);
    EXPECT_TRUE(isNear(star->position(), {0, 1, 0}));
    EXPECT_FALSE(star->get<RigidBody>()->isKinematic());

    puzzle->usingPuzzle = false;
    // From here on a piece goes back to its recorded start position instead of the respawn point.
    puzzle->respawnDragableElementsInOriginalPosition = true;
    puzzle->onTriggerExit(ring->get<Collider>());
    EXPECT_TRUE(isNear(ring->position(), {1, 0, 0})) << "also while not in use";
    // Shows that the exit was handled although the puzzle was out of use.
    EXPECT_EQ(puzzle->currentDragableElement, ring);
}

TEST_F(Puzzle, TheHoldInputsCountOnlyWhileInUseAndDragging) {
    hold(ring);
    puzzle->objectCanBeRotated = true;
    puzzle->inputIncreaseObjectHolDistanceByButton(true);
    EXPECT_FALSE(puzzle->increaseHoldObjectDistance) << "not yet dragged";
    // Stands for a drag under way; from here the hold inputs are accepted.
    puzzle->movingObject = true;
    puzzle->inputIncreaseObjectHolDistanceByButton(true);
    puzzle->inputSetRotateObjectState(true);
    EXPECT_TRUE(puzzle->increaseHoldObjectDistance);
    EXPECT_TRUE(ring->get<RigidBody>()->isRotationFrozen()) << "turned by input, not by physics";

    // Letting go clears the hold inputs and the touch, and gives the body's rotation back to
    // physics.
    puzzle->dropObject();
    EXPECT_FALSE(puzzle->increaseHoldObjectDistance || puzzle->rotatingObject || puzzle->touching);
    EXPECT_FALSE(ring->get<RigidBody>()->isRotationFrozen());
    puzzle->usingPuzzle = false;
    hold(ring);
    // The ring is held and dragged again, so being out of use is the one reason left to ignore the
    // mouse wheel.
    puzzle->movingObject = true;
    puzzle->inputSetObjectHolDistanceByMouseWheel(true);
    EXPECT_FALSE(puzzle->increaseHoldObjectDistance);
}

} // namespace
} // namespace game
