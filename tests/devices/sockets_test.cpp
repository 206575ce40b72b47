/*
 * Exercises two kinds of socket that take an object entering their trigger, ease it onto a place
 * and run an event list. Tests call the trigger handlers themselves, then step frames, since
 * limits, ordering and easing are worked out frame by frame after the entry. The first fixture
 * pairs a socket with a cube whose marker links the two: it names the object, can forbid event
 * lists and reports grabs back to the socket. The second sets a socket beside a puzzle, whose drag
 * must end when the piece is taken and whose count rises on arrival.
 */
#include "devices/puzzles/puzzle_system.h"
#include "devices/sockets/object_to_place_system.h"
#include "devices/sockets/place_object_system.h"
#include "devices/sockets/put_object_system.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "support/game_test.h"

namespace game {
namespace {

/// A socket at the origin facing +z whose place is its child, and a cube with a marker 1 m away. Entries and exits
/// are told to the socket directly, as its trigger would.
class Sockets : public GameTest {
protected:
    Sockets() {
        socket = make(R"({"name": "Socket", "components": {"putObjectSystem": {"objectNameToPlace": "Cube",
            "placeToPutObject": "Place", "placeObjectPositionSpeed": 2}}, "children": [{"name": "Place"}]})")
                     ->get<putObjectSystem>();
        // Without gravity the cube stays where a test puts it, so a change of position comes from
        // the test or the socket.
        cube = make(R"({"name": "Cube", "position": [0, 0, 1], "components": {"RigidBody": {"useGravity": false},
            "BoxCollider": {}, "objectToPlaceSystem": {"objectName": "Cube"}}})");
        marker = cube->get<objectToPlaceSystem>();
        // The counters record how often each list runs, which the objectPlaced flag cannot show:
        // an object can be placed with no list run, or placed again without a second one.
        socket->objectPlacedEvent.subscribe(socket, [this] { placings++; });
        socket->objectRemovedEvent.subscribe(socket, [this] { removals++; });
        step();
    }
    // The collider is looked up on the object itself, so an object passed here needs its own.
    void enter(Ref<SceneObject> entering) { socket->onTriggerEnter(entering->get<Collider>()); }
    void leave(Ref<SceneObject> leaving) { socket->onTriggerExit(leaving->get<Collider>()); }
    Ref<SceneObject> place() const { return socket->placeToPutObject; }

    Ref<putObjectSystem> socket;
    Ref<SceneObject> cube;
    Ref<objectToPlaceSystem> marker;
    int placings = 0;
    int removals = 0;
};

TEST_F(Sockets, ANamedObjectIsTakenEasedOntoThePlaceAndGivenBackByAGrab) {
    enter(cube);
    EXPECT_TRUE(socket->objectPlaced);
    EXPECT_EQ(placings, 1) << "the list runs as the object is taken, before it moves";
    EXPECT_TRUE(cube->get<RigidBody>()->isKinematic());
    EXPECT_EQ(cube->parent(), place());
    EXPECT_EQ(marker->currentPutObjectSystem, socket);
    // Taking changes the parent and the flags within the call, but the cube is still about 1 m
    // away until frames pass.
    EXPECT_FALSE(isNear(cube->position(), place()->position(), 0.1f));
    stepSeconds(1);
    EXPECT_TRUE(isNear(cube->position(), place()->position()));

    // The grab is told to the marker, not to the socket; the marker hands it on through
    // currentPutObjectSystem, which is why that link must be set on placing and cleared on
    // removal.
    marker->setObjectInGrabbedState(true);
    EXPECT_FALSE(socket->objectPlaced);
    EXPECT_EQ(removals, 1);
    EXPECT_FALSE(cube->parent()) << "back at the root, where it was";
    EXPECT_FALSE(marker->currentPutObjectSystem);
}

TEST_F(Sockets, TheNameMustMatchExactlyOnTheEnteringCollidersOwnObject) {
    marker->objectName = "cube";
    enter(cube);
    EXPECT_FALSE(socket->objectInsideTrigger);

    // The marker here carries the right name, so the refusal comes from where it sits: the
    // collider that enters belongs to the child.
    const auto holder = make(R"({"name": "Holder", "children": [{"name": "Part", "components": {"BoxCollider": {}}}],
        "components": {"objectToPlaceSystem": {"objectName": "Cube"}}})");
    enter(holder->find("Part"));
    EXPECT_FALSE(socket->objectInsideTrigger) << "a marker on a parent is not looked for";
}

TEST_F(Sockets, APasserByDoesNotWipeTheMarkerOfTheObjectWaitingToBeTaken) {
    // The rotation limit keeps the cube waiting inside the trigger, which leaves time for another
    // object to enter before it is taken.
    socket->useRotationLimit = true;
    marker->objectCanCallPlacedEvent = false;
    cube->setEulerAngles({0, 90, 0});
    enter(cube);
    step();
    EXPECT_FALSE(socket->objectPlaced) << "turned too far";

    enter(make(R"({"name": "Player", "components": {"BoxCollider": {}}})"));
    cube->setEulerAngles({0, 20, 0});
    // No second entry is needed: the waiting cube is tested again in the frame, and 20 degrees
    // passes where 90 did not.
    step();
    ASSERT_TRUE(socket->objectPlaced);
    EXPECT_EQ(socket->currentObjectToPlaceSystem, marker);
    // The ban is known from the marker alone, so a count of 0 also shows that the player's entry
    // did not make the socket forget it.
    EXPECT_EQ(placings, 0) << "its marker forbids the list";
    EXPECT_TRUE(marker->objectPlaced);
}

TEST_F(Sockets, TheEasingLastsAsItsDistanceSaysAndArrivesAtOnceWithoutOne) {
    struct Case {
        float speed;
        Vec3 start;
        float secondsToArrive; ///< At most; 0 means within the frame of taking.
    };
    // For the first case the easing length is distance over speed, 1 / 2 = 0.5 s, so 0.6 s leaves
    // a tenth of a second to spare. The other two have a zero distance or a zero speed and are
    // checked with no frame run after the entry.
    for (const auto& [speed, start, seconds] : {
             Case{2, {0, 0, 1}, 0.6f}, // a share of 1/0.5 s a frame, applied to the rest of the way
             Case{2, {0, 0, 0}, 0},    // already at the place
             Case{0, {0, 0, 1}, 0},    // no speed: no length to the easing
         }) {
        // The reset clears the placed state, so that the next entry is taken afresh. The cube is
        // still a child of the place from the case before, so it goes back to the root before its
        // new start pose is set.
        socket->resetNumberObjectsPlaced();
        cube->setParent({});
        cube->setPose(start, Quat::euler(0, 25, 0));
        socket->placeObjectPositionSpeed = speed;
        enter(cube);
        if (seconds > 0) {
            EXPECT_FALSE(isNear(cube->localPosition(), {}, 0.01f)) << speed;
            stepSeconds(seconds);
        }
        EXPECT_TRUE(isNear(cube->localPosition(), {})) << "speed " << speed << " from " << start.z;
        // The cube starts turned by 25 degrees, so this also checks that the easing brings the
        // rotation home, even when there is no distance to cover.
        EXPECT_EQ(cube->localRotation(), Quat::identity) << speed;
        // A zero distance or speed invites a division by zero, and the resulting NaN or infinity
        // would spoil the pose; this catches it.
        EXPECT_TRUE(cube->position().isFinite());
    }
}

TEST_F(Sockets, WaitingForTheEndMovesThePlacedListToTheArrival) {
    socket->waitToObjectPlacedToCallEvent = true;
    // At this speed 1 m would take 1 / 0.01 = 100 s. The checks at 2.9 s and 3.1 s sit on either
    // side of the limit.
    socket->placeObjectPositionSpeed = 0.01f; // far too slow: the easing gives up after 3 s
    enter(cube);
    stepSeconds(2.9f);
    EXPECT_EQ(placings, 0);
    stepSeconds(0.2f);
    EXPECT_EQ(placings, 1);
}

TEST_F(Sockets, WithARemovalLimitAGrabbedObjectSnapsBackUnlessPulledFarEnough) {
    socket->useLimitToCheckIfObjectRemoved = true;
    socket->minDistanceToRemoveObject = 0.5f;
    socket->useSoundEffectOnObjectPlaced = true;
    enter(cube);
    stepSeconds(1);

    // With the limit on, a grab does not remove the object; it starts a check that ends in one of
    // two ways, by release within reach or by distance.
    marker->setObjectInGrabbedState(true);
    EXPECT_TRUE(socket->checkingIfObjectIsRemoved);
    // 0.3 m from the place is under the 0.5 m limit, so the check stays open while the cube is
    // held, and letting go there puts it back.
    cube->setPosition({0, 0.3f, 0});
    step();
    EXPECT_TRUE(socket->checkingIfObjectIsRemoved) << "held within reach: it waits";
    marker->setObjectInGrabbedState(false);
    step();
    EXPECT_FALSE(socket->checkingIfObjectIsRemoved);
    EXPECT_EQ(placings, 1) << "snapped back without the list";
    stepSeconds(1);
    EXPECT_TRUE(isNear(cube->position(), place()->position()));

    marker->setObjectInGrabbedState(true);
    // 0.8 m is past the limit, so the removal happens on the next frame while the cube is still
    // held, without waiting for a release.
    cube->setPosition({0, 0.8f, 0});
    step();
    EXPECT_EQ(removals, 1);
    EXPECT_FALSE(socket->objectPlaced);
}

TEST_F(Sockets, ACertainObjectSocketFindsItsMarkerAgainAfterARemoval) {
    socket->useCertainObjectToPlace = true;
    socket->certainObjectToPlace = cube;
    marker->objectCanCallRemovedEvent = false;
    enter(cube);
    marker->setObjectInGrabbedState(true);
    EXPECT_EQ(removals, 0) << "its marker forbids the removed list";
    EXPECT_FALSE(socket->currentObjectToPlaceSystem);

    // The release and the exit come before the new entry, as they would in play, so that the
    // socket starts again from nothing inside its trigger.
    marker->setObjectInGrabbedState(false);
    leave(cube);
    enter(cube);
    ASSERT_TRUE(socket->objectPlaced);
    EXPECT_EQ(marker->currentPutObjectSystem, socket) << "the certain object's marker, found again";
    marker->setObjectInGrabbedState(true);
    // The marker reference was dropped by the removal. If it were not found again for the second
    // placing, its ban on the removed list would be lost and this count would rise.
    EXPECT_EQ(removals, 0);
}

TEST_F(Sockets, AnObjectWithoutAMarkerIsPlacedAndAnnouncedAllTheSame) {
    // The object has no RigidBody either, so placing has to manage without both a marker and a
    // body to make kinematic.
    const auto bare = make(R"({"name": "Bare", "position": [0, 0, 1], "components": {"BoxCollider": {}}})");
    socket->useCertainObjectToPlace = true;
    socket->certainObjectToPlace = bare;
    enter(bare);
    EXPECT_TRUE(socket->objectPlaced);
    EXPECT_EQ(placings, 1);
    stepSeconds(1);
    EXPECT_TRUE(isNear(bare->position(), place()->position()));
}

TEST_F(Sockets, APlacedObjectMeantToStayIsNeverTakenOut) {
    // With this flag placing also switches the marker off, so the grab that follows leaves the
    // socket as it was.
    socket->disableObjectOnceIsPlaced = true;
    enter(cube);
    marker->setObjectInGrabbedState(true);
    EXPECT_TRUE(socket->objectPlaced);
    EXPECT_EQ(removals, 0);
    EXPECT_FALSE(marker->objectToPlacedEnabled);
}

TEST_F(Sockets, AnOrderedSocketTakesOnlyAtExactlyItsCount) {
    // The count must equal 2, not merely reach it: 0 refuses, 3 refuses, and lowering 3 to 2 lets
    // the waiting cube in without a new entry.
    socket->needsOtherObjectPlacedBefore = true;
    socket->numberOfObjectsToPlaceBefore = 2;
    enter(cube);
    step();
    EXPECT_FALSE(socket->objectPlaced) << "nothing placed before";
    socket->increaseNumberObjectsPlaced();
    socket->increaseNumberObjectsPlaced();
    socket->increaseNumberObjectsPlaced();
    step();
    EXPECT_FALSE(socket->objectPlaced) << "one too many blocks it";
    socket->decreaseNumberObjectsPlaced();
    step();
    EXPECT_TRUE(socket->objectPlaced) << "taken as soon as the order allows";
    socket->resetNumberObjectsPlaced();
    // Lowering a count of 0 leaves it at 0, so an extra removal cannot push the order below its
    // start.
    socket->decreaseNumberObjectsPlaced();
    EXPECT_EQ(socket->currentNumberObjectsPlaced, 0);
}

TEST_F(Sockets, ThePoseTestHoldsBothTurnsAndTheDistance) {
    struct Case {
        Vec3 angles;
        Vec3 position;
        bool taken;
    };
    socket->useRotationLimit = socket->usePositionLimit = true;
    socket->maxPositionDistance = 0.5f;
    for (const auto& [angles, position, taken] : {
             Case{{0, 25, 0}, {0, 0, 0.4f}, true},                                         // within 30 degrees about up
             Case{{0, -35, 0}, {0, 0, 0.4f}, false},                                       // too far about up
             Case{{0, 0, 28}, {0, 0, 0.4f}, true},                                         // rolled within the up limit
             Case{{0, 0, -40}, {0, 0, 0.4f}, false}, Case{{0, 0, 0}, {0, 0, 0.6f}, false}, // too far away
         }) {
        // A case that was taken leaves the socket filled and the cube attached to the place, which
        // would decide the next case, so both are undone first.
        socket->resetNumberObjectsPlaced();
        cube->setParent({});
        cube->setPose(position, Quat::euler(angles));
        enter(cube);
        step();
        EXPECT_EQ(socket->objectPlaced, taken) << angles.y << " " << angles.z << " at " << position.z;
    }
}

/// A puzzle socket beside a puzzle that holds its piece.
class PuzzleSocket : public GameTest {
protected:
    // Piece and socket are 1 m apart, which at speed 2 gives about half a second of easing. The
    // socket is turned by 90 degrees so that the arrival has to turn the piece as well as move it.
    PuzzleSocket() {
        puzzle = make(R"({"name": "Puzzle", "components": {"puzzleSystem": {"rotationPointPivot": "Pivot",
            "rotationPointCamera": "Pivot/Camera"}}, "children": [{"name": "Pivot", "children": [{"name": "Camera"}]}]})")
                     ->get<puzzleSystem>();
        piece = make(R"({"name": "Piece", "position": [0, 0, 1], "components": {"RigidBody": {"useGravity": false},
            "BoxCollider": {}}, "children": [{"name": "Knob", "components": {"BoxCollider": {}}}]})");
        puzzle->dragableElements = {piece};
        socket = make(R"({"name": "Socket", "position": [0, 0, 2], "rotation": [0, 90, 0],
            "components": {"placeObjectSystem": {"placeObjectPositionSpeed": 2}}})")
                     ->get<placeObjectSystem>();
        socket->puzzleManager = puzzle;
        socket->objectToPlace = piece;
        // The call is bound by method name: the puzzle's count goes up when the socket runs its
        // placed list, so the count tells when that list ran.
        socket->objectPlacedEvent.wire(puzzle, "increaseNumberObjectsPlaced");
        step();
    }

    Ref<puzzleSystem> puzzle;
    Ref<SceneObject> piece;
    Ref<placeObjectSystem> socket;
};

TEST_F(PuzzleSocket, ThePieceLeavesThePointerAndCountsInOnArrival) {
    // These three fields imitate a drag in progress without a pointer. Taking the piece must clear
    // them, or the puzzle would go on pulling at a piece the socket is moving.
    puzzle->currentGrabbedObject = piece;
    puzzle->currentGrabbedObjectRigidbody = piece->get<RigidBody>();
    puzzle->touching = true;
    socket->onTriggerEnter(piece->find("Knob")->get<Collider>());
    EXPECT_TRUE(socket->objectPlaced) << "a part of the piece stands for it";
    EXPECT_FALSE(puzzle->currentGrabbedObject);
    EXPECT_FALSE(puzzle->touching);
    EXPECT_TRUE(piece->get<RigidBody>()->isKinematic());
    EXPECT_EQ(puzzle->currentNumberObjectsPlaced, 0) << "not before it arrives";
    stepSeconds(1);
    EXPECT_TRUE(isNear(piece->position(), socket->object->position()));
    EXPECT_EQ(piece->rotation(), socket->object->rotation());
    EXPECT_EQ(piece->parent(), Ref<SceneObject>{}) << "eased in world space";
    EXPECT_EQ(puzzle->currentNumberObjectsPlaced, 1);

    // The piece enters again while already placed, and the wait gives a second easing time to
    // finish, so a repeated count would show.
    socket->onTriggerEnter(piece->get<Collider>());
    stepSeconds(1);
    EXPECT_EQ(puzzle->currentNumberObjectsPlaced, 1) << "placed is final";
    // The reset empties the socket's own state and leaves the piece's pose alone; putting the
    // piece elsewhere is up to the caller.
    socket->resetNumberObjectsPlaced();
    EXPECT_FALSE(socket->objectPlaced);
    EXPECT_TRUE(isNear(piece->position(), socket->object->position())) << "the piece stays";
}

} // namespace
} // namespace game
