#include "devices/puzzles/puzzle_system.h"
#include "devices/sockets/place_object_system.h"
#include "devices/sockets/put_object_system.h"
#include "foundation/devices/using_devices_system.h"
#include "platform/ui/widget.h"
#include "support/yard_player_test.h"

namespace game {
namespace {

/// The vault's puzzle hall, played by real input: the shape table by mouse, keys and touch, and the cube's pedestal.
class PuzzleTable : public YardPlayerTest {
protected:
    PuzzleTable() { sceneName = "vault"; }

    /// Before the table, and at it in its view.
    void useTable() {
        openStation("Puzzle Hall", {-6, 0, -6.8}, 2);
        table = station->find("Shape Table");
        puzzle = table->get<puzzleSystem>();
        press("E");
        stepSeconds(1.2f);
        ASSERT_TRUE(puzzle->usingPuzzle);
    }
    Vec2 screenOf(Vec3 world) const { return eye->get<Camera>()->worldToScreen(world).xy(); }
    Ref<placeObjectSystem> hollowOf(const std::string& piece) const {
        return table->find(piece + " Hollow")->get<placeObjectSystem>();
    }
    /// Degrees by which the piece must still turn to face as its hollow does.
    float turnLeft(const std::string& piece) const {
        return signedAngle(hollowOf(piece)->object->forward(), table->find(piece)->forward(), Vec3::up);
    }
    /// The pointer slides from the piece to the point over its hollow, ten steps of two frames.
    void carryOver(const std::string& piece, const std::function<void(Vec2)>& moveTo) {
        const Vec2 from = screenOf(table->find(piece)->position());
        const Vec2 to = screenOf(hollowOf(piece)->object->position());
        for (int i = 1; i <= 10; ++i) {
            moveTo(lerp(from, to, i / 10.0f));
            step(2);
        }
        stepSeconds(0.5f);
    }
    /// With the turn held, the movement keys turn the held piece until it faces its hollow's way.
    void turnHome(const std::string& piece, const std::string& turnKey) {
        drive("key {} down", turnKey);
        step();
        // Right turns a piece to the left, as seen from above.
        const char* key = turnLeft(piece) > 0 ? "D" : "A";
        drive("key {} down", key);
        EXPECT_TRUE(stepUntil([&] { return std::abs(turnLeft(piece)) < 10 || hollowOf(piece)->objectPlaced; }, 3))
            << piece;
        drive("key {} up", key);
        stepSeconds(0.3f); // the movement axis comes to rest before the turn is let go
        drive("key {} up", turnKey);
    }
    /// Dragged by the mouse over its hollow, turned there by the keys, and let go.
    void seatByMouse(const std::string& piece) {
        const Vec2 start = screenOf(table->find(piece)->position());
        drive("mouse at {} {}", start.x, start.y);
        step(2);
        drive("key Mouse0 down");
        step(3);
        ASSERT_EQ(puzzle->currentGrabbedObject, table->find(piece)) << "the mouse took it";
        carryOver(piece, [&](Vec2 point) { drive("mouse at {} {}", point.x, point.y); });
        if (hollowOf(piece)->useRotationLimit) turnHome(piece, "LeftShift");
        drive("key Mouse0 up");
        EXPECT_TRUE(stepUntil([&] { return hollowOf(piece)->objectPlaced; }, 2)) << piece;
        stepSeconds(1);
    }

    Ref<SceneObject> table;
    Ref<puzzleSystem> puzzle;
};

TEST_F(PuzzleTable, TheViewTurnsAboutTheTableAndAPieceKnockedOffComesBack) {
    useTable();
    const Quat level = eye->rotation();
    press("D", 20);
    EXPECT_LT(puzzle->lookAngle.x, -10) << "the view turns while no piece does";
    EXPECT_NE(eye->rotation(), level);
    press("A", 20);
    stepSeconds(0.5f);

    // Flung off the table's edge, the disc leaves the play area and is put back where it lay.
    const Ref<SceneObject> disc = table->find("Disc");
    const Vec3 lay = disc->position();
    const Vec2 start = screenOf(lay);
    drive("mouse at {} {}", start.x, start.y);
    step(2);
    drive("key Mouse0 down");
    step(3);
    drive("mouse at {} {}", 1278, start.y);
    EXPECT_TRUE(stepUntil([&] { return puzzle->currentDragableElement == disc; }, 3));
    EXPECT_FALSE(puzzle->currentGrabbedObject) << "let go as it left";
    drive("key Mouse0 up");
    stepSeconds(1);
    EXPECT_TRUE(isNear(disc->position(), lay, 0.03f));
}

TEST_F(PuzzleTable, APadsStickTurnsTheViewAndWithTheLeftBumperTheHeldPiece) {
    useTable();
    constexpr int leftBumper = 4;
    drive("pad axis 0 0.9");
    step(20);
    drive("pad axis 0 0");
    stepSeconds(0.5f);
    EXPECT_LT(puzzle->lookAngle.x, -10);

    const Ref<SceneObject> block = table->find("Block");
    const Vec2 at = screenOf(block->position());
    drive("mouse at {} {}", at.x, at.y);
    step(2);
    drive("key Mouse0 down");
    step(3);
    const float before = turnLeft("Block");
    const float lookBefore = puzzle->lookAngle.x;
    drive("pad button {} down", leftBumper);
    step(2);
    drive("pad axis 0 0.9");
    step(10);
    drive("pad axis 0 0");
    stepSeconds(0.4f);
    drive("pad button {} up", leftBumper);
    drive("key Mouse0 up");
    step(2);
    EXPECT_LT(turnLeft("Block"), before - 10) << "the piece turned";
    EXPECT_EQ(puzzle->lookAngle.x, lookBefore) << "and the view stood still";
}

TEST_F(PuzzleTable, ThePiecesAreDraggedTurnedAndSeatedUntilTheTableIsSolved) {
    useTable();
    seatByMouse("Block");
    EXPECT_EQ(puzzle->currentNumberObjectsPlaced, 1);
    EXPECT_TRUE(isNear(table->find("Block")->position(), hollowOf("Block")->object->position()));

    // Starting over puts the block back and frees its hollow.
    press("R");
    step(2);
    EXPECT_EQ(puzzle->currentNumberObjectsPlaced, 0);
    EXPECT_FALSE(hollowOf("Block")->objectPlaced);
    EXPECT_GT(std::abs(turnLeft("Block")), 20) << "back as it lay, turned away";

    for (const auto* piece : {"Block", "Disc", "Wedge"})
        seatByMouse(piece);
    EXPECT_TRUE(puzzle->puzzleSolved);
    EXPECT_TRUE(table->find("Glow")->isActive());
    stepSeconds(1);
    EXPECT_GT(table->find("Prize Mount/Prize")->localPosition().y, 0.1f) << "the prize rose";
    // The table lets the player go once the delay after solving has passed.
    EXPECT_TRUE(stepUntil([&] { return !puzzle->usingPuzzle; }, puzzle->waitDelayToStopUsePuzzleAfterResolve + 1));
    EXPECT_FALSE(hero->get<usingDevicesSystem>()->deviceList.any([&](const auto& device) {
        return device->deviceSceneObject == table;
    })) << "solved, it is out of reach";
    EXPECT_TRUE(isNear(table->find("Wedge")->position(), hollowOf("Wedge")->object->position()))
        << "a solved table keeps its pieces";
}

TEST_F(PuzzleTable, ByTouchAFingerDragsAPieceWhileOthersHoldTheTurnButtonAndTheStick) {
    settings.touch = true;
    relaunch();
    openStation("Puzzle Hall", {-6, 0, -6.8}, 2);
    table = station->find("Shape Table");
    puzzle = table->get<puzzleSystem>();
    tap(hero->get<usingDevicesSystem>()->touchButton->path());
    stepSeconds(1.2f);
    ASSERT_TRUE(puzzle->usingPuzzle);

    const auto touchAt = [&](int finger, const char* phase, Vec2 point) {
        drive("touch {} {} {} {}", finger, phase, point.x, point.y);
    };
    const Vec2 start = screenOf(table->find("Wedge")->position());
    touchAt(1, "down", start);
    step(3);
    ASSERT_EQ(puzzle->currentGrabbedObject, table->find("Wedge"));
    carryOver("Wedge", [&](Vec2 point) { touchAt(1, "move", point); });
    const Vec3 over = table->find("Wedge")->position();

    // A second finger holds the turn button, a third pushes the movement stick to the right.
    const auto turn = at("Players/Player 1/Managers/Canvas/Touch Panel/Puzzle Buttons/Turn");
    const Vec2 turnAt = turn->get<Widget>()->screenRect().center();
    touchAt(2, "down", turnAt);
    const Vec2 stickAt =
        at("Players/Player 1/Managers/Canvas/Touch Panel/Move Stick")->get<Widget>()->screenRect().center();
    touchAt(3, "down", stickAt);
    step(2);
    touchAt(3, "move", stickAt + Vec2{120, 0});
    EXPECT_TRUE(stepUntil([&] { return std::abs(turnLeft("Wedge")) < 10 || hollowOf("Wedge")->objectPlaced; }, 4));
    EXPECT_TRUE(isNear(table->find("Wedge")->position(), over, 0.1f) || hollowOf("Wedge")->objectPlaced)
        << "the other fingers do not pull the piece";
    touchAt(3, "up", stickAt);
    touchAt(2, "up", turnAt);
    touchAt(1, "up", screenOf(over));
    EXPECT_TRUE(stepUntil([&] { return hollowOf("Wedge")->objectPlaced; }, 2));
}

TEST_F(PuzzleTable, TheCubeIsCarriedIntoThePedestalAndGrabbedOutAgain) {
    openStation("Puzzle Hall", {-2, 0, -7.8f}, 2);
    const auto socket = station->find("Socket Pedestal/Socket")->get<putObjectSystem>();
    const auto cube = station->find("Cube");
    const auto lit = station->find("Socket Pedestal/Lit");
    press("F7");
    stepSeconds(1);
    ASSERT_TRUE(cube->isInside(hero) || cube->parent() != station) << "carried in the hands";

    // Walk it to the pedestal ahead: the socket takes it from the hands.
    drive("key W down");
    EXPECT_TRUE(stepUntil([&] { return socket->objectPlaced; }, 3));
    drive("key W up");
    stepSeconds(1.5f);
    EXPECT_TRUE(lit->isActive());
    EXPECT_TRUE(isNear(cube->position(), socket->placeToPutObject->position(), 0.01f));
    EXPECT_EQ(cube->parent(), socket->placeToPutObject);

    press("F7");
    stepSeconds(1);
    EXPECT_FALSE(socket->objectPlaced) << "grabbing takes it out";
    EXPECT_FALSE(lit->isActive());
}

} // namespace
} // namespace game
