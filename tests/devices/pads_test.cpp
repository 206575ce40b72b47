/*
 * Covers pads that act on whatever enters them: jump pads that throw a body, paired teleport pads,
 * and a travel station that places a traveller. Triggers are called directly, so a test decides
 * exactly who enters and leaves, and in which order. That order matters, because the pads remember
 * who is on them: a jump pad lists those it has launched, and a teleport pad registers the body at
 * its partner so that it does not bounce back.
 */
#include "devices/pads/jump_platform.h"
#include "devices/pads/teleportation_platform.h"
#include "devices/travel/quick_travel_station_system.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "support/game_test.h"

namespace game {
namespace {

class Pads : public GameTest {
protected:
    Ref<Collider> crate(Vec3 at = {}) {
        const auto made = make(R"({"components": {"RigidBody": {}, "BoxCollider": {"size": [0.5, 0.5, 0.5]}}})");
        made->setPosition(at);
        return made->get<Collider>();
    }
    // The settings follow the last member of the component, so a non-empty string must begin with
    // a comma. The pad stands at the origin, which makes the target's local position its world
    // position too.
    Ref<jumpPlatform> pad(const std::string& settings) {
        return make(fmt::format(R"({{"components": {{"jumpPlatform": {{"useWithAnyRigidbody": true {}}}}},
            "children": [{{"name": "Target", "position": [12, 16, 0]}}]}})",
                                settings))
            ->get<jumpPlatform>();
    }
};

// With a flight time t of distance / 20, the velocity is the offset divided by t, plus g * t / 2
// upward. For 40 m on the level t is 2, which gives 40 / 2 = 20 across and g * 2 / 2 = g up.
TEST_F(Pads, AnArcFliesAtTwentyMetresASecondAndRisesToMakeUpForTheFall) {
    const auto launcher = pad("");
    const float g = Physics::gravity().length();
    // 20 m away (12 across, 16 up): one second of flight.
    EXPECT_TRUE(isNear(launcher->getParableSpeed({}, {12, 16, 0}), {12, 16 + g / 2, 0}, 1e-4f));
    // 40 m level: two seconds, so 20 m/s across and g up, to fall for the second half.
    EXPECT_TRUE(isNear(launcher->getParableSpeed({}, {0, 0, 40}), {0, g, 20}, 1e-4f));
    // The flight time is zero here, so the division by it has to be avoided.
    EXPECT_EQ(launcher->getParableSpeed({1, 2, 3}, {1, 2, 3}), Vec3()) << "no flight, no velocity";
}

TEST_F(Pads, ABodyOnTheArcLandsOnTheTargetAndTwiceTheForceOvershootsIt) {
    for (const float force : {1.f, 2.f}) {
        const auto launcher = pad(fmt::format(R"(, "useParableLaunch": true, "jumpForce": {},
            "targetPosition": "Target")",
                                              force));
        const auto box = crate();
        step();
        launcher->onTriggerEnter(box);
        // The target is 20 m away, so one second is the whole flight; at twice the velocity the
        // box is about 24 m across by then.
        stepSeconds(1);
        const Vec3 landed = box->object->position();
        if (force == 1)
            EXPECT_TRUE(isNear(landed, {12, 16, 0}, 0.5f)) << landed.x << " " << landed.y;
        else
            EXPECT_GT(landed.x, 20);
        // Both go before the next round, which puts a new pad and a new crate in the same places.
        destroyNow(launcher->object);
        destroyNow(box->object);
    }
}

TEST_F(Pads, EachObjectGoesOncePerStayAndAnyExitEndsOnlyTheLastStay) {
    const auto launcher = pad(R"(, "jumpForce": 4)");
    const auto first = crate(), second = crate({3, 0, 0});
    step();
    launcher->onTriggerEnter(first);
    launcher->onTriggerEnter(first);
    stepSeconds(0.1f);
    // The launch gives 4 * 0.5 = 2 m/s, less what gravity takes in 0.1 s. A second launch would
    // add another 2, far outside the tolerance.
    EXPECT_NEAR(first->body()->velocity().y, 4 * 0.5f - Physics::gravity().length() * 0.1f, 0.3f)
        << "half the force a kilogram, once";
    launcher->onTriggerEnter(second);
    // The second crate was launched last, so its stay is the one that ends although the first
    // crate leaves; the first remains listed.
    launcher->onTriggerExit(first);
    EXPECT_EQ(launcher->objectToImpulseList.items, (std::vector<Ref<SceneObject>>{first->object}));
    launcher->onTriggerExit(first);
    EXPECT_EQ(launcher->objectToImpulseList.size(), 1) << "nothing launched last: nobody's stay ends";

    const auto bare = make(R"({"components": {"BoxCollider": {}}})")->get<Collider>();
    launcher->onTriggerEnter(bare);
    step();
    EXPECT_EQ(launcher->objectToImpulseList.size(), 1) << "without a body or an owner nothing is launched";
}

TEST_F(Pads, ALimbOfAServedCharacterNeitherListsNorThrowsIt) {
    const auto launcher = pad(R"(, "useWithPlayer": true, "jumpForce": 4)");
    const auto hero = make(R"({"tag": "Player", "components": {"health": {}, "RigidBody": {"useGravity": false},
        "CapsuleCollider": {}}, "children": [{"name": "Arm", "components": {"characterDamageReceiver": {},
        "BoxCollider": {}}}]})");
    // The arm has a collider and a damage receiver but no body of its own; the body is on the
    // character above it.
    const auto arm = hero->find("Arm")->get<Collider>();
    step();
    launcher->onTriggerEnter(arm);
    EXPECT_TRUE(launcher->objectToImpulseList.empty()) << "the arm does not stand for its character";
    launcher->onTriggerEnter(hero->get<Collider>());
    EXPECT_EQ(launcher->objectToImpulseList.items, (std::vector<Ref<SceneObject>>{hero}));
    // The arm swings out and back while the character still stands there: its stay ends, and it is not sent again.
    launcher->onTriggerExit(arm);
    launcher->onTriggerEnter(arm);
    step();
    EXPECT_TRUE(launcher->objectToImpulseList.empty());
    // Gravity is off for this character, so any velocity would have to come from a push by the
    // pad.
    EXPECT_EQ(hero->get<RigidBody>()->velocity(), Vec3()) << "never thrown as a bare body";
}

class Teleports : public GameTest {
protected:
    void SetUp() override {
        // The ground box is 1 m high with its centre at -0.5, so its surface is at y = 0, the
        // height where bodies are expected to land. Just the first pad is set to raise its event.
        openObjects(R"([
            {"name": "Ground", "position": [0, -0.5, 0], "components": {"BoxCollider": {"size": [100, 1, 100]}}},
            {"name": "From", "components": {"teleportationPlatform": {"platformToMove": "/To",
              "callEventOnTeleport": true, "layermask": ["Default"]}}},
            {"name": "To", "position": [20, 0, 0], "components": {"teleportationPlatform": {"platformToMove": "/From",
              "layermask": ["Default"]}}}
        ])");
        from = at("From")->get<teleportationPlatform>();
        to = at("To")->get<teleportationPlatform>();
        from->eventOnTeleport.subscribe(from, [&] { ++teleports; });
        step();
    }
    Ref<Collider> crate() {
        return make(R"({"components": {"RigidBody": {}, "SphereCollider": {}}})")->get<Collider>();
    }

    Ref<teleportationPlatform> from, to;
    int teleports = 0;
};

TEST_F(Teleports, ABodyGoesToTheGroundAtThePartnerAndIsNotSentBack) {
    const auto box = crate();
    from->onTriggerEnter(box);
    EXPECT_TRUE(isNear(box->object->position(), {20, 0, 0}));
    // The partner knows the body before its own trigger reports it; that is what keeps the body
    // from being sent straight back.
    EXPECT_EQ(to->objectInside, box->object);
    to->onTriggerEnter(box);
    EXPECT_TRUE(isNear(box->object->position(), {20, 0, 0})) << "registered at the destination";

    // No exit has been reported for the first box yet, so the pad does not send this crate.
    from->onTriggerEnter(crate());
    EXPECT_EQ(teleports, 1) << "one body at a time, and the event once";
    // Leaving the first pad is not enough: the partner has had no exit for the box, and the next
    // crate stays too.
    from->onTriggerExit(box);
    from->onTriggerEnter(crate());
    EXPECT_EQ(teleports, 1);
}

TEST_F(Teleports, AButtonPadWaitsForAUseAndALonePadSendsNothing) {
    from->useButtonToActivate = true;
    const auto box = crate();
    from->onTriggerEnter(box);
    // Entering just registers the crate; activateDevice() then moves it within the call.
    EXPECT_TRUE(isNear(box->object->position(), {}));
    from->activateDevice();
    EXPECT_TRUE(isNear(box->object->position(), {20, 0, 0}));

    const auto lone = make(R"({"components": {"teleportationPlatform": {}}})")->get<teleportationPlatform>();
    const auto other = crate();
    step();
    lone->onTriggerEnter(other);
    lone->activateDevice();
    lone->activateTeleport();
    // This pad is asked to send before its first frame has run, with nobody on it and no partner.
    make(R"({"components": {"teleportationPlatform": {}}})")->get<teleportationPlatform>()->activateTeleport();
    step();
    EXPECT_NEAR(other->object->position().x, 0, 0.01f) << "sent nowhere, and no fault";
}

TEST_F(Teleports, AStationPlacesTheTravellerJustAboveTheGroundOrAtItsPointWithoutOne) {
    const auto station = make(R"({"components": {"quickTravelStationSystem": {"quickTravelTransform": "Arrival",
        "callEventOnTeleport": true, "layer": ["Default"]}}, "children": [{"name": "Arrival", "position": [0, 5, 0],
        "rotation": [0, 90, 0]}]})");
    const auto travel = station->get<quickTravelStationSystem>();
    int events = 0;
    travel->eventOnTeleport.subscribe(travel, [&] { ++events; });
    const auto traveller = make(R"({"name": "Traveller"})");
    step();
    travel->travelToThisStation(traveller);
    EXPECT_TRUE(isNear(traveller->position(), {0, 5, 0})) << "the ground is beyond the search's 4 m";
    // Lowers the arrival point from 5 m to 3 m above the ground, which brings the ground within
    // the 4 m search. The traveller then lands 0.3 m above the surface and still takes the point's
    // turn of 90 degrees.
    station->setPosition({0, -2, 0});
    travel->travelToThisStation(traveller);
    EXPECT_TRUE(isNear(traveller->position(), {0, 0.3f, 0}));
    EXPECT_NEAR(traveller->eulerAngles().y, 90, 0.01f);
    // Two trips were made, but the event was raised for one of them.
    EXPECT_EQ(events, 1);
}

} // namespace
} // namespace game
