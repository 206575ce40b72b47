/*
 * Builds small scenes of boxes, balls and ground, steps the physics and checks which touch events
 * reach which object and what they carry. A Feeler records enters and exits as text in `felt`,
 * counts the steps of an ongoing touch in `stays` and keeps contact data in `firstContact`. The
 * tests on ignored pairs and on layers judge by where a falling body ends up instead. Fifty steps
 * make one second, which the fall distances and step counts rely on.
 */
#include "physics_fixture.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TouchTest : public PhysicsTest {
protected:
    // Has no body of its own, so it reports nothing against another collider without one until
    // `kinematic` or a parent's body supplies it.
    static Ref<Collider> zone(const std::string& name, Vec3 center, float radius = 1) {
        const Ref<Collider> collider = ball(name, center, radius);
        collider->setTrigger(true);
        return collider;
    }
    // Hands the same collider back so that calls nest, as in feelerOn(kinematic(box(...))).
    static Ref<Collider> kinematic(Ref<Collider> collider) {
        bodyOn(collider)->setKinematic(true);
        return collider;
    }
};

TEST_F(TouchTest, TriggersReachBothSidesAndTheBodyOncePerColliderPair) {
    const Ref<Feeler> area = feelerOn(zone("Zone", {}));
    // Trunk's nearest edge is at (0.8, 0.8), 1.13 from the zone's centre and so outside its radius
    // of 1, though the bounding boxes overlap between 0.8 and 1.
    const Ref<Feeler> trunk = feelerOn(kinematic(box("Trunk", {1.3f, 1.3f, 0})));
    const Ref<Feeler> limb = feelerOn(ball("Limb", {5, 1.3f, 0}));
    // Parenting keeps the world position, so Limb now hangs 3.7 to the right of Trunk and belongs
    // to Trunk's body.
    limb->object->setParent(trunk->object);
    physicsSteps(2);
    EXPECT_THAT(area->felt, IsEmpty()) << "only their bounds overlap";

    // Brings Limb to the zone's centre and leaves Trunk far outside. The first of the four steps
    // gives the enter, the other three the stays counted below.
    trunk->object->setPosition({-3.7f, 0, 0});
    physicsSteps(4);
    trunk->object->setPosition({});
    physicsSteps(1);
    // Limb leaves and Trunk enters in the same step, so the order of those two events is left
    // open.
    EXPECT_THAT(area->felt,
                testing::UnorderedElementsAre("trigger enter Limb", "trigger exit Limb", "trigger enter Trunk"));
    EXPECT_THAT(limb->felt, ElementsAre("trigger enter Zone", "trigger exit Zone"));
    // Enter and exit through Limb, then an enter through Trunk's own box.
    EXPECT_EQ(trunk->felt.size(), 3u);
    EXPECT_EQ(limb->stays, 3);
}

TEST_F(TouchTest, ATriggerOnAChildOfABodyTellsTheBodysObjectToo) {
    const Ref<Feeler> cart = feelerOn(kinematic(box("Cart", {})));
    const Ref<Collider> sensor = zone("Sensor", {0, 0, 3}, 0.5f);
    sensor->object->setParent(cart->object);
    const Ref<Feeler> sensorFeeler = feelerOn(sensor);
    box("Post", {0, 0, 6});
    physicsSteps(1);
    // The sensor rides along to z = 6, into Post. Cart's own box ends at 3.5, short of Post at
    // 5.5, so what Cart hears can come from the sensor alone.
    cart->object->setPosition({0, 0, 3});
    physicsSteps(1);
    EXPECT_THAT(sensorFeeler->felt, ElementsAre("trigger enter Post"));
    EXPECT_THAT(cart->felt, ElementsAre("trigger enter Post"));
}

// Objects where nothing hears of touches are passed by; one that gains a listener is not.
TEST_F(TouchTest, AListenerAddedWhileATouchGoesOnHearsItGoOnAndEnd) {
    const Ref<Collider> area = zone("Zone", {});
    const Ref<RigidBody> cart = createObject("Cart")->add<RigidBody>();
    cart->setKinematic(true);
    const Ref<Collider> wheel = ball("Wheel", {});
    wheel->object->setParent(cart->object);
    // The touch has to begin before there is a listener. The feelers added next must therefore
    // hear no enter, just stays and the exit.
    physicsSteps(2);

    const Ref<Feeler> zoneFeeler = feelerOn(area);
    const Ref<Feeler> cartFeeler = feelerOn(cart); // on the body's object, not the collider's
    physicsSteps(2);
    EXPECT_EQ(zoneFeeler->stays, 2);
    EXPECT_EQ(cartFeeler->stays, 2);
    cart->object->setPosition({5, 0, 0});
    physicsSteps(1);
    EXPECT_THAT(zoneFeeler->felt, ElementsAre("trigger exit Wheel"));
    // The events name the collider that was touched, so the zone hears of Wheel and not of Cart,
    // which owns the body.
    EXPECT_THAT(cartFeeler->felt, ElementsAre("trigger exit Zone"));
}

TEST_F(TouchTest, OneSideNeedsABodyAndSleepersCount) {
    ground();
    const Ref<RigidBody> crate = bodyOn(box("Crate", {0, 0.5f, 0}));
    ASSERT_TRUE(stepUntil([&] { return crate->isSleeping(); }));
    const Ref<Feeler> still = feelerOn(zone("Still", {}));
    physicsSteps(3);
    // Still also overlaps the ground, but neither of them has a body, so that pair is silent. The
    // crate's body counts although it sleeps.
    EXPECT_THAT(still->felt, ElementsAre("trigger enter Crate"));
    EXPECT_EQ(still->stays, 2);
    EXPECT_TRUE(crate->isSleeping());

    // Reaches from x = 0.7 to 2.7: it overlaps Still, which ends at 1, and misses the crate, which
    // ends at 0.5. Two triggers do report each other when one has a body.
    const Ref<Feeler> probe = feelerOn(kinematic(zone("Probe", {1.7f, 0, 0})));
    physicsSteps(1);
    EXPECT_THAT(probe->felt, testing::UnorderedElementsAre("trigger enter Ground", "trigger enter Still"));
}

TEST_F(TouchTest, DisablingSendsNoExitAndEnablingEntersAgain) {
    const Ref<Feeler> area = feelerOn(zone("Zone", {}));
    // A disabled listener is still told of touches, as the three enters expected at the end show.
    area->setEnabled(false);
    const Ref<Collider> visitor = kinematic(box("Visitor", {}));
    // The enters come from the first entry, from enabling the collider again and from activating
    // the object again. Switching off, a new parent, a new scale, a body that turns dynamic and
    // destruction must add neither an exit nor another enter.
    const std::function<void()> changes[] = {
        [] {},
        [&] { visitor->setEnabled(false); },
        [&] { visitor->setEnabled(true); },
        [&] { visitor->object->setActive(false); },
        [&] { visitor->object->setActive(true); },
        [&] { visitor->object->setParent(createObject("Holder")); },
        [&] {
            visitor->object->setLocalScale({2, 2, 2});
        },
        [&] { visitor->body()->setKinematic(false); },
        [&] { destroy(visitor->object); },
    };
    for (const auto& change : changes) {
        change();
        physicsSteps(2);
    }
    EXPECT_EQ(area->felt, std::vector<std::string>(3, "trigger enter Visitor"));
}

TEST_F(TouchTest, AContactTellsItsPointNormalAndSpeedAndRestsWithoutFlicker) {
    const Ref<Feeler> floor = feelerOn(ground());
    float x = 0;
    // Both feet exist at the origin from the start. The bodies drop at x = 3 and x = 6, clear of
    // the one that still waits there.
    for (Ref<Collider> foot : {Ref<Collider>(ball("Foot", {})), Ref<Collider>(box("Foot", {}))}) {
        const Ref<RigidBody> body = createObject("Faller")->add<RigidBody>();
        foot->object->setParent(body->object);
        body->object->setPosition({x += 3, 2.5f, 0});
        body->setVelocity({0, -20, 0});
        const Ref<Feeler> faller = feelerOn(body);
        // The floor's feeler outlives a round, so the exit that ended the previous one has to be
        // cleared.
        floor->felt.clear();
        // Four seconds, most of them at rest: a contact that flickered would add further exits and
        // enters to `felt`.
        physicsSteps(200);

        EXPECT_THAT(faller->felt, ElementsAre("contact enter Ground"));
        EXPECT_THAT(floor->felt, ElementsAre("contact enter Foot"));
        EXPECT_EQ(faller->firstContact.ownCollider, foot);
        EXPECT_EQ(floor->firstContact.body, body);
        // A box may touch first with a corner, which is 0.707 to the side of its centre, hence the
        // tolerance of 0.71.
        EXPECT_TRUE(isNear(faller->firstContact.points[0].point, {x, 0, 0}, 0.71f));
        EXPECT_NEAR(faller->firstContact.points[0].point.y, 0, 0.01f);
        // The normal points toward the side that is being told, so the two sides get opposite
        // ones.
        EXPECT_TRUE(isNear(faller->firstContact.points[0].normal, Vec3::up));
        EXPECT_TRUE(isNear(floor->firstContact.points[0].normal, Vec3::down));
        // The velocity is the other side's less one's own. The body starts at 20 down and gains
        // about 1 over the 2 m to the floor, which makes 21 up for the faller and 21 down for the
        // floor.
        EXPECT_TRUE(isNear(faller->firstContact.relativeVelocity, {0, 21, 0}, 0.3f));
        EXPECT_TRUE(isNear(floor->firstContact.relativeVelocity, {0, -21, 0}, 0.3f));

        body->setVelocity({0, 5, 0});
        physicsSteps(3);
        EXPECT_THAT(faller->felt, ElementsAre("contact enter Ground", "contact exit Ground"));
        destroyNow(body->object);
    }
}

// A step's events keep their points apart from them: each contact must still be told its own.
TEST_F(TouchTest, BodiesThatLandInTheSameStepAreToldTheirOwnPoints) {
    ground();
    List<Ref<Feeler>> fallers;
    // Equal heights and speeds make all three land in one step.
    for (const float x : {-4.f, 0.f, 4.f}) {
        const Ref<RigidBody> body = bodyOn(ball("Ball", {x, 1.5f, 0}));
        body->setVelocity({0, -10, 0});
        fallers.add(feelerOn(body));
    }
    physicsSteps(30);
    for (const Ref<Feeler>& faller : fallers) {
        ASSERT_THAT(faller->felt, ElementsAre("contact enter Ground"));
        EXPECT_TRUE(
            isNear(faller->firstContact.points[0].point, faller->object->position() + Vec3::down * 0.5f, 0.05f));
    }
}

TEST_F(TouchTest, CallbacksMayDestroyReparentAndCast) {
    const Ref<Feeler> floor = feelerOn(ground());
    const Ref<Feeler> pickup = feelerOn(zone("Pickup", {0, 1, 0}, 9));
    List<Ref<Feeler>> crates;
    // At 0.499 each crate is 1 mm deep in the ground, so all three touch it in the first step,
    // within the pickup zone as well.
    for (int i = 0; i < 3; ++i)
        crates.add(feelerOn(bodyOn(box("Crate", {2.0f * i, 0.499f, 0}))));
    // Switching the zone off inside its first event must hold back the enters of the other crates,
    // so `felt` ends up with one entry.
    pickup->onEnter = [&](Ref<Collider>) { pickup->object->setActive(false); };
    floor->onEnter = [&](Ref<Collider> other) {
        other->object->setParent(floor->object);
        EXPECT_TRUE(Physics::castRay({0, 5, 0}, Vec3::down));
        // Destroys bodies whose own events from this step may still be waiting; those must be
        // dropped rather than delivered, which the single entry in the floor's list confirms.
        for (Ref<Feeler> crate : crates)
            if (crate->object != other->object) destroyNow(crate->object);
    };
    physicsSteps(20);
    EXPECT_EQ(floor->felt.size(), 1u);
    EXPECT_EQ(pickup->felt.size(), 1u);
    EXPECT_NEAR(at("Ground/Crate")->position().y, 0.5f, 0.01f);
}

TEST_F(TouchTest, AnIgnoredPairSurvivesEverySwitch) {
    const Ref<Collider> shelf = box("Shelf", {0, 1, 0});
    ground();
    const Ref<Collider> crate = box("Crate", {0, 2, 0});
    crate->ignore(shelf);
    const Ref<RigidBody> body = bodyOn(crate);
    const Ref<SceneObject> holder = createObject("Holder");
    // The first round switches everything off or over and the second switches it back, with a step
    // after each, so the ignored pair has to outlast both.
    for (bool on : {false, true}) {
        crate->object->setParent(on ? nullptr : holder);
        crate->object->setActive(on);
        shelf->setEnabled(on);
        body->setKinematic(!on);
        physicsSteps(1);
    }
    physicsSteps(50);
    // The crate started on the shelf's top at 1.5 and fell through it to the ground.
    EXPECT_NEAR(crate->object->position().y, 0.5f, 0.01f);

    // Lifted from the other side than the one that set it: the pair is one entry, whichever
    // collider is asked.
    shelf->ignore(crate, false);
    crate->object->setPosition({0, 2, 0});
    physicsSteps(50);
    EXPECT_NEAR(crate->object->position().y, 2, 0.01f);
}

TEST_F(TouchTest, TheLayerMatrixComesFromContent) {
    // Written before the test makes its first collider, so that the scene is built with these
    // layers kept apart.
    writeContent("physics.json", R"({"apart": [{"layers": ["Enemy"], "from": ["Default"]}]})");
    ground();
    const Ref<RigidBody> body = character({});
    ASSERT_TRUE(stepUntil([&] { return body->isSleeping(); }));
    // The body sleeps on the ground, so the change of layer must also wake it. One second of free
    // fall is about 4.9 m, hence the limit of -4.
    body->object->setLayer(layerNamed("Enemy"));
    physicsSteps(50);
    EXPECT_LT(body->object->position().y, -4);
}

} // namespace
} // namespace platform
