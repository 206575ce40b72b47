/*
 * Exercises doors that slide, swing or are animated, and that react to visitors, buttons, shots,
 * locks and timers. Tests build a door from JSON, call its methods directly, trigger events
 * included, and step the clock. The door's state names the last end its leaves reached, so
 * isDoorClosing() holds while a closed door is on its way open, and isDoorOpening() while an
 * opened one is closing. Many checks therefore pair the state with the position of the leaf.
 */
#include "devices/doors/door_system.h"
#include "platform/physics/collider.h"
#include "support/game_test.h"
#include "weapons/firing/projectile_system.h"

namespace game {
namespace {

using State = doorSystem::doorCurrentState;

/// Metres a leaf slides to open, and its speed: a door opens in half a second.
constexpr float slide = 1;
constexpr float speed = 2;

class Doors : public GameTest {
protected:
    /// A sliding door of one leaf, with its opened marker a metre to the right.
    Ref<doorSystem> slidingDoor(const std::string& settings = "") {
        // The extra settings follow the speed inside the doorSystem block, so they must start with
        // a comma or be empty. The arguments fill the speed, that text and the marker's x, in this
        // order.
        return make(fmt::format(R"({{"components": {{"doorSystem": {{
            "doorsInfo": [{{"doorMesh": "Leaf", "openedPosition": "Opened"}}], "tagListToOpen": ["Player"],
            "openSpeed": {} {}}}}},
            "children": [{{"name": "Leaf"}}, {{"name": "Opened", "position": [{}, 0, 0]}}]}})",
                                speed, settings, slide))
            ->get<doorSystem>();
    }
    static Vec3 leafAt(Ref<doorSystem> door) { return door->object->find("Leaf")->localPosition(); }
    Ref<Collider> visitor(const std::string& tag = "Player") {
        return make(fmt::format(R"({{"tag": "{}", "components": {{"SphereCollider": {{}}}}}})", tag))
            ->get<Collider>();
    }
};

TEST_F(Doors, ATriggerDoorOpensForATaggedVisitorAndTurnsBackFromWhereItIs) {
    const auto door = slidingDoor(R"(, "doorTypeInfo": "trigger")");
    const auto player = visitor(), stranger = visitor("enemy");
    step();
    door->onTriggerEnter(stranger);
    step();
    EXPECT_FALSE(door->doorIsMoving()) << "an untagged collider does not count";

    door->onTriggerEnter(player);
    step();
    EXPECT_TRUE(door->isDoorClosing()) << "the state reads closed until the leaves arrive";
    stepSeconds(slide / speed + 0.1f);
    EXPECT_TRUE(door->isDoorOpened());
    EXPECT_TRUE(isNear(leafAt(door), {slide, 0, 0}));

    door->onTriggerExit(player);
    // Half of the closing time, 0.25 s, leaves the leaf about 0.5 m out.
    stepSeconds(slide / speed / 2);
    const float halfway = leafAt(door).x;
    EXPECT_TRUE(door->isDoorOpening()) << "an opened door that closes still reads opened";
    door->onTriggerEnter(player);
    step();
    // The tolerance is the travel of a thirtieth of a second, 2 / 30 or about 0.067 m. It allows
    // for the one step between the readings, but not for a jump to either end.
    EXPECT_NEAR(leafAt(door).x, halfway, speed / 30) << "it turns back without a jump";
    stepSeconds(slide / speed);
    EXPECT_TRUE(door->isDoorOpened());
}

TEST_F(Doors, ADoorCountsNobodySoTheFirstToLeaveClosesIt) {
    const auto door = slidingDoor();
    const auto first = visitor(), second = visitor();
    step();
    door->onTriggerEnter(first);
    door->onTriggerEnter(second);
    stepSeconds(1);
    door->onTriggerExit(first);
    stepSeconds(1);
    EXPECT_TRUE(door->isDoorClosed());
    EXPECT_TRUE(isNear(leafAt(door), {}));
}

TEST_F(Doors, ALockedDoorRefusesEverythingAndTheLastOfQuickLockRequestsWins) {
    const auto door = slidingDoor(R"(, "doorTypeInfo": "button", "closeAfterTime": true, "timeToClose": 0.5)");
    step();
    door->changeDoorsStateByButton();
    stepSeconds(0.1f);
    // The lock comes about 0.1 s into the opening. The locked flag is set soon after, while the
    // leaf still has to slide back, so its position is checked a second later.
    door->lockDoor();
    stepSeconds(0.1f);
    EXPECT_TRUE(door->locked);
    stepSeconds(1);
    EXPECT_TRUE(door->isDoorClosed()) << "locking turns an opening door back first";
    EXPECT_TRUE(isNear(leafAt(door), {}));
    for (const auto refused : {&doorSystem::changeDoorsStateByButton, &doorSystem::openDoors}) {
        (door.get()->*refused)();
        step();
        EXPECT_FALSE(door->doorIsMoving());
    }

    // With no step between them, both requests fall into the same 0.01 s and the later replaces
    // the earlier: unlock then lock ends locked, lock then unlock ends unlocked.
    door->unlockDoor();
    door->lockDoor();
    stepSeconds(0.1f);
    EXPECT_TRUE(door->locked) << "within 0.01 s only the last request counts";
    door->lockDoor();
    door->unlockDoor();
    stepSeconds(0.1f);
    EXPECT_FALSE(door->locked);
    EXPECT_TRUE(door->doorIsMoving()) << "unlocking a closed button door opens it";
}

TEST_F(Doors, LockingRunsTheListNamedForUnlockingAndTheOtherWayRound) {
    const auto door = slidingDoor(R"(, "doorTypeInfo": "button", "useEventOnUnlockDoor": true,
        "useEventOnLockDoor": true, "openDoorWhenUnlocked": false)");
    int unlockList = 0, lockList = 0;
    // lockDoor() raises evenOnUnlockDoor and unlockDoor() raises eventOnLockDoor. A counter on
    // each list pins this down, so exchanging them in the door would fail here.
    door->evenOnUnlockDoor.subscribe(door, [&] { ++unlockList; });
    door->eventOnLockDoor.subscribe(door, [&] { ++lockList; });
    step();
    door->lockDoor();
    stepSeconds(0.1f);
    EXPECT_EQ(unlockList, 1);
    EXPECT_EQ(lockList, 0);
    door->unlockDoor();
    stepSeconds(0.1f);
    EXPECT_EQ(lockList, 1);
    EXPECT_FALSE(door->doorIsMoving()) << "without openDoorWhenUnlocked";
}

TEST_F(Doors, AShotCountsOnlyFromAProjectileAndWhereTheDoorStands) {
    const auto door = slidingDoor(R"(, "doorTypeInfo": "shoot", "closeAfterTime": true, "timeToClose": 1)");
    // The bullet counts as a shot through its projectileSystem component, although its object is
    // inactive; the stone has no such component and is ignored.
    const auto bullet = make(R"({"active": false, "components": {"projectileSystem": {}}})");
    const auto stone = make(R"({"name": "Stone"})");
    step();
    door->doorsShooted(stone);
    step();
    EXPECT_FALSE(door->doorIsMoving());

    door->doorsShooted(bullet);
    step();
    EXPECT_TRUE(door->isDoorClosing());
    door->doorsShooted(bullet);
    stepSeconds(slide / speed + 0.1f);
    EXPECT_TRUE(door->isDoorOpened()) << "a hit while it opens changes nothing";

    stepSeconds(0.6f);
    // The door has stood open for about 0.7 s of its 1 s when this hit comes. Another 0.6 s makes
    // 1.3 s, so it is open then only because the timer began again. After 0.5 s more, 1.1 s have
    // passed since the hit, and the leaf is 0.1 s into a closing that takes 0.5 s.
    door->doorsShooted(bullet);
    stepSeconds(0.6f);
    EXPECT_TRUE(door->isDoorOpened()) << "a hit while it stands open starts its timer again";
    stepSeconds(0.5f);
    EXPECT_TRUE(door->isDoorOpening());
    door->doorsShooted(bullet);
    stepSeconds(slide / speed + 0.1f);
    EXPECT_TRUE(door->isDoorOpened()) << "a hit while it closes opens it again";
}

TEST_F(Doors, ASwingingLeafOpensAwayFromAUserOnTheForwardSide) {
    const auto door = make(R"({"components": {"doorSystem": {"movementType": "rotate", "openSpeed": 18,
        "rotateInBothDirections": true, "tagListToOpen": ["Player"],
        "doorsInfo": [{"doorMesh": "Leaf", "rotatedPosition": "Opened"}]}},
        "children": [{"name": "Leaf"}, {"name": "Opened", "rotation": [0, 90, 0]}]})")
                          ->get<doorSystem>();
    const auto leaf = door->object->find("Leaf");
    // A visitor at z = -2 makes the leaf turn to 90 degrees. One at z = 2, on the forward side,
    // turns it the other way to -90, which Euler angles report as 270.
    for (const float side : {-2.f, 2.f}) {
        const auto player = visitor();
        player->object->setPosition({0, 0, side});
        step();
        door->onTriggerEnter(player);
        stepSeconds(0.25f);
        // 18 times 10 is 180 degrees a second: 45 degrees after 0.25 s, and the full 90 after 0.5
        // s.
        EXPECT_NEAR(angleBetween(leaf->localRotation(), Quat()), 45, 4) << "10 degrees a second for each of the 18";
        stepSeconds(0.75f);
        EXPECT_NEAR(leaf->localEulerAngles().y, side < 0 ? 90 : 270, 0.1f) << side;
        door->onTriggerExit(player);
        stepSeconds(1);
        // Compared exactly, so the leaf must end on the closed rotation itself and not merely near
        // it.
        EXPECT_EQ(leaf->localRotation(), Quat()) << "closed at no turn";
    }
}

TEST_F(Doors, ALeafWithoutItsMarkerStaysAndTheRestOfTheDoorStillArrives) {
    // Bare has no openedPosition. The door must neither move that leaf nor wait for it, or the
    // closing would never be reported as done.
    const auto door = make(R"({"components": {"doorSystem": {"openSpeed": 2, "tagListToOpen": ["Player"],
        "doorState": "opened",
        "doorsInfo": [{"doorMesh": "Leaf", "openedPosition": "Opened"}, {"doorMesh": "Bare"}]}},
        "children": [{"name": "Leaf"}, {"name": "Bare", "position": [0, 3, 0]}, {"name": "Opened",
        "position": [1, 0, 0]}]})")
                          ->get<doorSystem>();
    step();
    EXPECT_TRUE(isNear(leafAt(door), {1, 0, 0})) << "a door that starts opened stands so";
    door->closeDoors();
    stepSeconds(1);
    EXPECT_TRUE(door->isDoorClosed());
    EXPECT_TRUE(isNear(door->object->find("Bare")->localPosition(), {0, 3, 0}));

    const auto animated = make(R"({"components": {"doorSystem": {"movementType": "animation",
        "doorState": "opened", "doorsInfo": [{"doorMesh": "."}]}}})");
    step();
    EXPECT_TRUE(animated) << "an animation door that starts opened has no markers to use";
}

TEST_F(Doors, AnOpenedDoorClosesByItsTimerCountedFromTheAppStart) {
    const auto door = slidingDoor(R"(, "doorState": "opened", "closeAfterTime": true, "timeToClose": 2)");
    step();
    // Stops on the first frame of movement, so the clock then reads the moment at which the timer
    // ran out. A door that starts opened spends no time opening first, hence 2 s and not 2.5.
    ASSERT_TRUE(stepUntil([&] { return door->doorIsMoving(); }));
    EXPECT_NEAR(Clock::now(), 2, 0.05f);
    stepSeconds(1);
    EXPECT_TRUE(door->isDoorClosed());
}

TEST_F(Doors, TheFoundEventRunsOnceWithTheLockOfThatMoment) {
    const auto door = slidingDoor(R"(, "doorTypeInfo": "button", "locked": true, "useEventOnDoorFound": true)");
    int lockedFound = 0, unlockedFound = 0;
    door->eventOnLockedDoorFound.subscribe(door, [&] { ++lockedFound; });
    door->eventOnUnlockedDoorFound.subscribe(door, [&] { ++unlockedFound; });
    const auto player = visitor();
    step();
    door->onTriggerEnter(player);
    // The lock changes between two entries, and still the second raises neither list: the first
    // visitor has used the event up.
    door->locked = false;
    door->onTriggerEnter(player);
    EXPECT_EQ(lockedFound, 1);
    EXPECT_EQ(unlockedFound, 0);
}

} // namespace
} // namespace game
