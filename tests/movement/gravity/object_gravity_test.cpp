/*
 * Runs gravity zones, surface gravity and a gravity room through stepped physics and reads back
 * what the bodies do. Scenes come from JSON, and crates are handed out as their RigidBody, from
 * which the tests reach the object and its artificialObjectGravity component. Several tests build
 * on an earlier state of the same scene, such as a velocity gained in one second and cancelled in
 * the next, so their statements can't be reordered.
 */
#include "movement/gravity/room/zero_gravity_room_system.h"
#include "movement/gravity/surfaces.h"
#include "movement/gravity/zones/artificial_object_gravity.h"
#include "movement/gravity/zones/set_gravity.h"
#include "platform/physics/physics.h"
#include "support/game_test.h"

namespace game {
namespace {

class ObjectGravity : public GameTest {
protected:
    Ref<RigidBody> makeCrate(Vec3 position, const std::string& name = "Crate") {
        const Ref<SceneObject> crate = make(R"({"components": {"RigidBody": {"mass": 4}, "BoxCollider": {}}})");
        crate->setName(name);
        crate->setPosition(position);
        return crate->get<RigidBody>();
    }

    /// An L in plan, 10 m high, without the quarter where x and z are both above 5. Things fall toward +x.
    Ref<zeroGravityRoomSystem> makeRoom() {
        // The corners are listed in order around the outline. Low is turned -90 degrees about z,
        // which lays its up axis along +x; High, 10 above it, gives the ceiling and the +y
        // direction of the zero-gravity push.
        const Ref<SceneObject> room = make(R"({"components": {"zeroGravityRoomSystem": {
            "gravityDirectionTransform": "Low", "lowestPointPosition": "Low", "highestPointPoisition": "High",
            "roomPointsList": ["Corner *"], "changeGravityForceForObjects": true, "newGravityForceForObjects": -2,
            "addForceToObjectsOnZeroGravityState": true, "forceAmountToObjectOnZeroGravity": 3,
            "forceDirectionToObjectsOnZeroGravity": "High", "forceModeToObjectsOnZeroGravity": "velocityChange"}},
          "children": [{"name": "Low", "rotation": [0, 0, -90]}, {"name": "High", "position": [0, 10, 0]},
            {"name": "Corner ${x} ${z}", "position": ["$x", 0, "$z"], "each": [{"x": 0, "z": 0}, {"x": 10, "z": 0},
              {"x": 10, "z": 5}, {"x": 5, "z": 5}, {"x": 5, "z": 10}, {"x": 0, "z": 10}]}]})");
        step();
        return room->get<zeroGravityRoomSystem>();
    }
};

TEST_F(ObjectGravity, StandingOnAWallKeepsTheHeadingEvenWhenItIsExactlyToTheSide) {
    const struct {
        // Where the normal isn't sideways, forward is right cross normal: (1,0,0) x (0,0,-1) =
        // (0,1,0) in the first row. For left and right that product is zero, so +z, which already
        // lies in the wall, has to be kept.
        Vec3 normal, forward;
    } walls[] = {
        {Vec3::back, Vec3::up}, {Vec3::left, Vec3::forward}, {Vec3::right, Vec3::forward}, {Vec3::down, Vec3::back}};
    for (const auto& wall : walls) {
        const Quat standing = standingOn(Quat::identity, wall.normal);
        EXPECT_TRUE(isNear(standing * Vec3::up, wall.normal));
        EXPECT_TRUE(isNear(standing * Vec3::forward, wall.forward));
    }
}

TEST_F(ObjectGravity, AZonePointsAtItsCentreWhenAListedPointIsTooClose) {
    const Ref<setGravity> zone = make(R"({"children": [{"name": "Point", "position": [10, 0, 0]}], "components":
        {"setGravity": {"useCenterPoint": true, "useCenterPointList": true, "centerPointList": ["Point"]}}})")
                                     ->get<setGravity>();
    step();
    // From x = 8 the listed point is 2 away and counts as too close, so the centre is used. From x
    // = 2 it is 8 away and wins.
    EXPECT_EQ(zone->getGravityDirection({8, 0, 0}), Vec3::left);
    EXPECT_EQ(zone->getGravityDirection({2, 0, 0}), Vec3::right);
    zone->useCenterIfPointListTooClose = false;
    EXPECT_EQ(zone->getGravityDirection({8, 0, 0}), Vec3::right);
}

TEST_F(ObjectGravity, AZonePullsBodiesToItsCentreAndReversesThoseThatStillHaveItsGravity) {
    const Ref<setGravity> zone = make(R"({"components": {"SphereCollider": {"radius": 50, "trigger": true},
        "setGravity": {"useWithAnyRigidbody": true, "useCenterPoint": true, "useCenterPointForRigidbodies": true}}})")
                                     ->get<setGravity>();
    const Ref<RigidBody> freed = makeCrate({0, 0, 20});
    const Ref<RigidBody> crate = makeCrate({20, 0, 0});
    stepSeconds(1);
    EXPECT_TRUE(isNear(crate->velocity(), {-9.8f, 0, 0}, 0.6f));

    // Freed before the reversal, this body must keep ordinary gravity. The other crate gains 9.8
    // m/s the opposite way in the next second, which cancels the first.
    freed->object->get<artificialObjectGravity>()->removeGravity();
    zone->reverseGravityDirection();
    stepSeconds(1);
    EXPECT_TRUE(isNear(crate->velocity(), Vec3::zero, 0.7f));
    EXPECT_TRUE(freed->usesGravity());
}

TEST_F(ObjectGravity, TheFirstSurfaceTouchedBecomesTheFloorAndALevelOneEndsIt) {
    make(R"({"position": [0, -1, 0], "components": {"BoxCollider": {"size": [40, 2, 40]}}})");
    make(R"({"position": [6, 10, 0], "components": {"BoxCollider": {"size": [2, 20, 40]}}})");
    const auto throwCrate = [&](Vec3 position, Vec3 direction, const std::string& name) {
        const Ref<RigidBody> body = makeCrate(position, name);
        body->object->add<artificialObjectGravity>()->enableGravity(LayerMask::all, nullptr, direction);
        return body;
    };
    const Ref<RigidBody> onWall = throwCrate({3, 5, 0}, Vec3{1, 0.3f, 0}.normalized(), "Crate");
    const Ref<RigidBody> onFloor = throwCrate({0, 2, 5}, Vec3::down, "Crate");
    const Ref<RigidBody> turret = throwCrate({0, 2, -5}, Vec3::down, "turret");
    stepSeconds(2);

    // Compared exactly: the throw was along about (0.96, 0.29, 0), so the wall's own axis must
    // have replaced the tilt. The stored normal points into the wall, along the fall.
    EXPECT_EQ(onWall->object->get<artificialObjectGravity>()->normal, Vec3::right);
    for (const Ref<RigidBody>& body : {onFloor, turret}) {
        EXPECT_FALSE(body->object->get<artificialObjectGravity>());
        EXPECT_TRUE(body->usesGravity() && !body->isKinematic());
    }
}

TEST_F(ObjectGravity, OnlyWhatIsOutsideARoomsShapeLeavesIt) {
    const Ref<zeroGravityRoomSystem> room = makeRoom();
    // The third place is in the missing quarter; the last two sit exactly at the ceiling and floor
    // heights, which count as outside.
    const struct {
        Vec3 position;
        bool stays;
    } places[] = {{{2, 5, 8}, true}, {{8, 5, 2}, true}, {{8, 5, 8}, false}, {{2, 10, 2}, false}, {{2, 0, 2}, false}};
    for (const auto& place : places) {
        const Ref<RigidBody> crate = makeCrate(place.position);
        room->checkObjectToAdd(crate->object);
        room->checkObjectToRemove(crate->object);
        EXPECT_EQ(room->objectInsideRoom(crate->object), place.stays) << testing::PrintToString(place.position);
        EXPECT_EQ(crate->usesGravity(), !place.stays);
    }
}

TEST_F(ObjectGravity, ARoomSwitchesWhatIsInsideAndSkipsWhatHasNoBody) {
    const Ref<zeroGravityRoomSystem> room = makeRoom();
    const Ref<RigidBody> crate = makeCrate({2, 5, 2});
    room->checkObjectToAdd(createObject("Lamp"));
    room->checkObjectToAdd(crate->object);
    stepSeconds(1);
    EXPECT_TRUE(isNear(crate->velocity(), {2, 0, 0}, 0.1f));

    // The second call must not push again, or y would reach 6 rather than 3. The new force of -5
    // must not act yet either, so x stays at 2.
    room->setZeroGravityStateOnRoom();
    room->setZeroGravityStateOnRoom();
    room->setNewGravityForceValueForObjectsInsideRoom(-5);
    stepSeconds(1);
    EXPECT_TRUE(isNear(crate->velocity(), {2, 3, 0}, 0.1f));

    room->setRegularGravityStateOnRoom();
    stepSeconds(1);
    // Starting from 3 upward, a second of ordinary gravity gives about 3 - 9.8 = -6.8.
    EXPECT_LT(crate->velocity().y, -5);
}

TEST_F(ObjectGravity, ACornerIsAddedBesideTheOneThatItFollows) {
    const Ref<zeroGravityRoomSystem> room = makeRoom();
    room->addRoomPoint(1);
    // The corner at index 1 is (10, 0, 0), and the new one lands 2 further along both x and z.
    // Corners are renumbered by place, so the former sixth is now 7.
    EXPECT_EQ(room->roomPointsList[2]->localPosition(), Vec3(12, 0, 2));
    EXPECT_EQ(room->roomPointsList.last()->name(), "7");
    room->removeAllRoomPoints();
    room->addRoomPoint();
    EXPECT_EQ(room->object->find("1")->localPosition(), Vec3::zero);
}

} // namespace
} // namespace game
