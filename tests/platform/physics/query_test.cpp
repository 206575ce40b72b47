/*
 * Checks what ray, sphere, capsule and box queries report about colliders, without going through
 * contacts or callbacks. The tests place a few shapes whose distances can be worked out by hand,
 * ask, and compare hit points, normals, order and layers. Several change a collider and ask again
 * with no physics step between, since queries must see the change at once. Layer masks and the
 * choice to meet or pass triggers decide what a query may find.
 */
#include "physics_fixture.h"

#include <set>

namespace platform {
namespace {

using testing::ElementsAre;
using QueryTest = PhysicsTest;

// Compares without tolerance on purpose: on flat ground even a tiny slant in the normal counts as
// a failure.
bool isExactlyUp(Vec3 normal) { return normal.x == 0 && normal.y == 1 && normal.z == 0; }

TEST_F(QueryTest, ACastFromInsideItsOwnCapsuleFindsTheGroundWithAnExactNormal) {
    ground()->object->setEulerAngles({0, 33, 0});
    tiles({300, 0, 0}, 7, 1.3f)->object->setEulerAngles({0, 10, 0});
    // A flat mesh has no volume, so this covers a convex shape without thickness.
    tiles({600, 0, 0}, 7, 1.3f)->setConvex(true);
    const Ref<RigidBody> body = character({});
    // One place on each of the three floors: the turned box, the turned mesh and the convex one.
    // On the last, 3.9 = 3 * 1.3 and 2.6 = 2 * 1.3, so the ray comes down just where four tiles
    // meet.
    for (float x : {17.3f, 303.9f, 603.9f}) {
        SCOPED_TRACE(x);
        body->object->setPosition({x, 0, 2.6f});
        // 1 m above the feet, in the middle of the character's capsule, which the casts must not
        // report.
        const Vec3 waist{x, 1, 2.6f};
        const RayHit ray = Physics::castRay(waist, Vec3::down, 1.2f);
        EXPECT_TRUE(isExactlyUp(ray.normal));
        EXPECT_NEAR(ray.distance, 1, 1e-5f);
        // The floors have no rigid body. A body here would mean that the character's own capsule
        // was hit.
        EXPECT_FALSE(ray.body);

        const RayHit sphere = Physics::castSphere(waist, 0.4f, {0.3f, -1, 0});
        EXPECT_TRUE(isExactlyUp(sphere.normal));
        // The sphere touches when its centre is 0.4 above the floor, after sinking 0.6. Meanwhile
        // it goes 0.6 * 0.3 = 0.18 along x.
        EXPECT_TRUE(isNear(sphere.point, {x + 0.18f, 0, 2.6f}, 0.005f));
        EXPECT_FALSE(Physics::castRay(waist.withY(0), Vec3::down)) << "it starts on the ground";
    }
}

TEST_F(QueryTest, SeesWhatWasChangedInThisFrame) {
    const Ref<RigidBody> body = character({});
    const auto hand = ball("Hand", {0, 0, 5});
    hand->object->setParent(body->object);
    physicsSteps(1);
    // A quarter turn takes the hand's offset of 5 along z to 5 along x, so it lands at x = 45,
    // right under the cast. No step runs before the cast.
    body->object->setPose({40, 0, 0}, Quat::euler(0, 90, 0));
    const auto cast = [] { return Physics::castRay({45, 10, 0}, Vec3::down); };
    EXPECT_EQ(cast().object, hand->object);
    // The hand has no body of its own, so the hit names that of its parent.
    EXPECT_EQ(cast().body, body);
    hand->setRadius(1);
    hand->object->setLocalScale({1, 2, 1});
    // A sphere stays round under an uneven scale and takes the largest factor: a radius of 1 * 2
    // puts its top at y = 2, which is 10 - 8.
    EXPECT_NEAR(cast().distance, 8, 1e-3f);
    hand->setTrigger(true);
    // Triggers are met unless a query is told to pass them.
    EXPECT_TRUE(cast());
    hand->object->setLayer(ignoreRaycastLayer);
    // The default mask leaves this layer out, while the full mask in the next check still finds
    // the hand.
    EXPECT_FALSE(cast());
    EXPECT_TRUE(Physics::castLine({45, 10, 0}, {45, 0, 0}, LayerMask::all));
    hand->setEnabled(false);
    EXPECT_FALSE(Physics::castLine({45, 10, 0}, {45, 0, 0}, LayerMask::all));
    // The bounds are still answered while the collider is off: 45 + 2 along x, and 2 along the
    // others.
    EXPECT_TRUE(isNear(hand->bounds().max, {47, 2, 2}));
}

TEST_F(QueryTest, ACastForOneLayerFindsABodyOnlyWhileItIsOnThatLayer) {
    const Ref<SceneObject> crate = make(R"({"position": [3, 0, 0], "components": {"BoxCollider": {}, "RigidBody": {}}})");
    const LayerMask enemies = LayerMask::named({"Enemy"});
    const auto cast = [&](float x) { return Physics::castRay({x, 5, 0}, Vec3::down, 10, enemies); };
    // The crate starts on the default layer, so a cast for enemies must pass it.
    EXPECT_FALSE(cast(3));
    crate->setLayer(layerNamed("Enemy"));
    EXPECT_EQ(cast(3).object, crate);
    // On its new layer it is still followed as it moves, and forgotten when it goes.
    crate->setPosition({40, 0, 0});
    physicsSteps(1);
    EXPECT_FALSE(cast(3));
    EXPECT_EQ(cast(40).object, crate);
    crate->setLayer(defaultLayer);
    EXPECT_FALSE(cast(40));
    crate->setLayer(layerNamed("Enemy"));
    // No step follows, so the cast must already know that the crate is gone.
    destroyNow(crate);
    EXPECT_FALSE(cast(40));
}

// Casts bring up to date only what they may meet: a sight moved after a cast for the ground is still seen where it went
// by a cast for its own layer, also once it was switched off, put on another layer and switched on again.
TEST_F(QueryTest, AColliderMovedBetweenCastsForOtherLayersIsSeenWhereItWentByACastForItsOwn) {
    const LayerMask sights = LayerMask::named({"AI Sight"}), enemies = LayerMask::named({"Enemy"});
    ground();
    const Ref<SphereCollider> sight = ball("Sight", {0, 1, 0});
    sight->setTrigger(true);
    sight->object->setLayer(layerNamed("AI Sight"));
    physicsSteps(1);
    const auto sightAt = [](float x, LayerMask mask) {
        return Physics::castRay({x, 5, 0}, Vec3::down, 10, mask).object;
    };
    for (const float x : {10.0f, 20.0f}) {
        sight->object->setPosition({x, 1, 0});
        // This cast comes first on purpose: it has no need of the sight, and must not make the
        // next one believe that the sight is up to date.
        EXPECT_EQ(sightAt(x, LayerMask::named({"Default"}))->name(), "Ground");
        EXPECT_EQ(sightAt(x, sights), sight->object);
        // The place it left: x = 0 in the first round, 10 in the second.
        EXPECT_FALSE(sightAt(x - 10, sights));
    }
    sight->object->setPosition({30, 1, 0});
    sight->setEnabled(false);
    sight->object->setLayer(layerNamed("Enemy"));
    sight->setEnabled(true);
    EXPECT_EQ(sightAt(30, enemies), sight->object);
    EXPECT_FALSE(sightAt(30, sights));
}

// A trigger about a solid of the same object, on a layer of its own: rays on the object's layer reach the solid
// within, and only a cast for the trigger's layer meets the trigger.
TEST_F(QueryTest, AColliderOnALayerOfItsOwnIsCastForOnThatLayerAlone) {
    const Ref<SceneObject> van = make(R"({"components": {"BoxCollider": {"size": [2, 2, 2]},
        "SphereCollider": {"trigger": true, "radius": 3, "layer": "Ignore Raycast"}}})");
    const Ref<SphereCollider> reach = van->get<SphereCollider>();
    const auto hitX = [](LayerMask mask) { return Physics::castRay({10, 0, 0}, Vec3::left, 20, mask).point.x; };
    // The box is 2 wide, so its face is at x = 1. The sphere round it would have stopped the ray
    // at 3.
    EXPECT_FLOAT_EQ(hitX(LayerMask::castable), 1);
    EXPECT_FLOAT_EQ(hitX(LayerMask::only(ignoreRaycastLayer)), 3);
    EXPECT_EQ(reach->layer(), ignoreRaycastLayer);

    // Without a name of its own it follows its object, also to another layer; a name that is no layer is warned of
    // once, however often the moving collider is refreshed, and another such name once more.
    reach->setLayer("");
    EXPECT_FLOAT_EQ(hitX(LayerMask::castable), 3);
    van->setLayer(layerNamed("Enemy"));
    EXPECT_FLOAT_EQ(hitX(LayerMask::named({"Enemy"})), 3);
    // A reference, so the count checked at the end includes what the loop adds.
    const std::vector<std::string>& warnings = world->troubles().warningTexts;
    for (const std::string name : {"Nowhere", "Elsewhere"}) {
        reach->setLayer(name);
        for (int step = 0; step < 3; ++step) {
            // The collider has to move for it to be refreshed. Two names at three moves each must
            // still give only two warnings.
            van->setPosition({0, step * 0.1f, 0});
            physicsSteps(1);
        }
        // A name that is no layer leaves the collider on its object's layer.
        EXPECT_EQ(reach->layer(), layerNamed("Enemy"));
    }
    EXPECT_EQ(warnings.size(), 2u);
    EXPECT_TRUE(warned("names no layer, \"Nowhere\""));
    EXPECT_TRUE(warned("names no layer, \"Elsewhere\""));
}

// A trigger before a wall, on the same layer: every kind of query told to pass triggers finds the wall alone.
TEST_F(QueryTest, QueriesThatPassTriggersFindOnlySolids) {
    const Ref<Collider> wall = box("Wall", {0, 0, 10});
    const Ref<Collider> zone = ball("Zone", {0, 0, 5}, 2);
    zone->setTrigger(true);
    const auto all = LayerMask::all;
    for (const Triggers triggers : {Triggers::meet, Triggers::pass}) {
        SCOPED_TRACE(triggers == Triggers::pass ? "pass" : "meet");
        const Ref<Collider> first = triggers == Triggers::pass ? wall : zone;
        EXPECT_EQ(Physics::castRay({}, Vec3::forward, 20, all, triggers).collider, first);
        EXPECT_EQ(Physics::castSphere({}, 0.3f, Vec3::forward, 20, all, triggers).collider, first);
        EXPECT_EQ(Physics::castRayAll({}, Vec3::forward, 20, all, triggers).size(), triggers == Triggers::pass ? 1 : 2);
        // A radius of 5 reaches z = 10, past the wall's near face at 9.5, so both are touched when
        // triggers count.
        const List<Ref<Collider>> around = Physics::overlapSphere({0, 0, 5}, 5, all, triggers);
        EXPECT_EQ(around.size(), triggers == Triggers::pass ? 1 : 2);
        // A radius of 1 stays well inside the zone and far from the wall, so only the trigger can
        // make this true.
        EXPECT_EQ(Physics::checkSphere({0, 0, 5}, 1, all, triggers), triggers == Triggers::meet);
    }
}

TEST_F(QueryTest, RaysMeetACapsuleAtItsShaftAndCaps) {
    // Axis 2 is z. The height includes the caps, so the shaft ends at z = 2 and -2 and the tips
    // are at 3 and -3.
    make(R"({"components": {"CapsuleCollider": {"radius": 1, "height": 6, "axis": 2}}})");
    EXPECT_TRUE(isNear(Physics::castRay({5, 0, 1}, Vec3::left).point, {1, 0, 1}));
    // 0.6 past the centre of the cap, the unit sphere is 0.8 wide, since 0.6² + 0.8² = 1. The
    // normal is that same offset.
    EXPECT_TRUE(isNear(Physics::castRay({5, 0, 2.6f}, Vec3::left).normal, {0.8f, 0, 0.6f}));
    // Starts far away to show that distance does not spoil the hit: at x = 0.6 the cap's surface
    // lies 0.8 beyond its centre, at -2.8.
    EXPECT_TRUE(isNear(Physics::castRay({0.6f, 0, -900}, Vec3::forward).point, {0.6f, 0, -2.8f}));
    EXPECT_FALSE(Physics::castRay({5, 0, 3.1f}, Vec3::left));
    // The surface is 4 m away, just out of reach.
    EXPECT_FALSE(Physics::castRay({5, 0, 0}, Vec3::left, 3.9f));
    EXPECT_FALSE(Physics::castRay({5, 0, 0}, Vec3::right));
    // A direction of no length hits nothing.
    EXPECT_FALSE(Physics::castRay({5, 0, 0}, Vec3::zero));
}

TEST_F(QueryTest, CastsListAllHitsNearestFirstAndSkipWhatTheyStartIn) {
    box("Far", {0, 0, 5000});
    // Reaches 1.5 from the origin, so the ray, the 1.4 sphere and the capsule, which is 1.4 from
    // middle to tip, all start within it.
    box("Around", {}, {3, 3, 3});
    ball("Near", {0, 0, 10});
    // Its underside is at 1.8 - 0.5 = 1.3, so a ray along y = 0 passes below it while shapes that
    // reach up to 1.4 strike it.
    box("Aside", {0, 1.8f, 20});
    const auto names = [](const List<RayHit>& hits) {
        std::vector<std::string> found;
        for (const RayHit& hit : hits)
            found.push_back(hit.object->name());
        return found;
    };
    // The direction is 3 long, yet neither the order nor the reach depends on that.
    EXPECT_THAT(names(Physics::castRayAll({}, {0, 0, 3})), ElementsAre("Near", "Far"));
    EXPECT_THAT(names(Physics::castSphereAll({}, 1.4f, Vec3::forward)), ElementsAre("Near", "Aside", "Far"));
    // The limit of 100 keeps out the far box.
    EXPECT_THAT(names(Physics::castCapsuleAll({0, 1, 0}, {0, -1, 0}, 0.4f, Vec3::forward, 100)),
                ElementsAre("Near", "Aside"));
    // The ball's near side is at 9.5, less the capsule's radius of 0.4.
    EXPECT_NEAR(Physics::castCapsule({0, 1, 0}, {0, -1, 0}, 0.4f, Vec3::forward).distance, 9.1f, 1e-3f);
    EXPECT_EQ(Physics::castSphere({}, 1.4f, Vec3::forward).object->name(), "Near");
}

TEST_F(QueryTest, OverlapsGoByShapesNotBounds) {
    const Ref<Collider> sphere = ball("Ball", {}, 1);
    const Ref<Collider> floor = tiles({-5, -2, -5}, 5, 2);
    // The point lies within the ball's bounding box but 1.56 from its centre, more than the two
    // radii of 1 and 0.5 together.
    EXPECT_TRUE(Physics::overlapSphere({0.9f, 0.9f, 0.9f}, 0.5f).empty());
    EXPECT_THAT(Physics::overlapSphere({}, 0.1f).items, ElementsAre(sphere));
    EXPECT_THAT(Physics::overlapSphere({}, 2.1f).items, ElementsAre(sphere, floor));
    // The box's centre is 1.70 from the ball's. Turned this way its short side faces the ball, and
    // even 0.5 less leaves 1.2, more than the ball's radius. Turned the other way, its long side
    // reaches in.
    EXPECT_TRUE(Physics::overlapBox({1.2f, 0, 1.2f}, {3, 1, 0.5f}, Quat::euler(0, 45, 0)).empty());
    EXPECT_THAT(Physics::overlapBox({1.2f, 0, 1.2f}, {3, 1, 0.5f}, Quat::euler(0, -45, 0)).items, ElementsAre(sphere));
    // The lower end is at -1.8 and the floor at -2, so a radius of 0.21 touches it and 0.19 does
    // not.
    EXPECT_TRUE(Physics::checkCapsule({3, 0, 0}, {3, -1.8f, 0}, 0.21f));
    EXPECT_FALSE(Physics::checkCapsule({3, 0, 0}, {3, -1.8f, 0}, 0.19f));
    EXPECT_FALSE(Physics::checkSphere({}, 5, LayerMask::named({"Enemy"})));
}

TEST_F(QueryTest, TerrainHasHeightsAndTextureWeights) {
    const auto terrain = make(R"({"components": {"TerrainCollider": {
        "size": [20, 4, 10], "heights": [[0, 1, 0], [0, 1, 0]],
        "textures": [{"name": "grass", "weights": [[1, 0.25]]}, {"name": "rock", "weights": [[0, 0.75]]}]}}})");
    // The heights are fractions of the size's 4 m. At x = 5, halfway from the edge to the ridge at
    // 10, that makes 0.5 * 4 = 2.
    EXPECT_NEAR(Physics::castRay({5, 9, 5}, Vec3::down).point.y, 2, 1e-4f);
    // One weight for each texture, in the order in which they are listed: here the second of each
    // row.
    EXPECT_THAT(terrain->get<TerrainCollider>()->weightsAt(7, 0).items, ElementsAre(0.25f, 0.75f));
}

// Walls, a body, a trigger, a collider on another layer, two in the same place and one out of reach, round a point
// that the fan's rays leave in every direction: each hits what the same ray alone hits.
TEST_F(QueryTest, AFanOfRaysHitsWhatEachRayAloneHits) {
    ground();
    box("Wall", {4, 1, 0}, {1, 2, 6})->object->setEulerAngles({0, 30, 0});
    // With two boxes in one place either could be reported, so the fan has to settle the tie just
    // as the lone ray does.
    box("Twin", {-3, 1, 3});
    box("Twin", {-3, 1, 3});
    bodyOn(ball("Ball", {0, 0.5f, -3}));
    ball("Zone", {-2, 0.5f, -2}, 1)->setTrigger(true);
    box("Enemy", {0, 0.5f, 4})->object->setLayer(layerNamed("Enemy"));
    // Its near face is at z = -9.1, just past the reach of 9.
    box("Beyond", {0, 0.5f, -9.6f});
    const Vec3 origin{0, 0.4f, 0};
    constexpr float reach = 9;
    for (const Triggers triggers : {Triggers::meet, Triggers::pass}) {
        const LayerMask mask = LayerMask::named({"Default"});
        // Built once, after the scene is complete, and then used for all the directions of the
        // round.
        const RayFan fan(origin, reach, mask, triggers);
        std::set<std::string> struck;
        for (int degrees = 0; degrees < 360; degrees += 5) {
            // Level, downward and upward: a ray that sinks by 0.1 for each metre meets the ground
            // after 4 m, unless something stands before it.
            for (const float rise : {0.0f, -0.1f, 0.3f}) {
                SCOPED_TRACE(fmt::format("{} degrees, rising {}", degrees, rise));
                const Vec3 direction = Quat::euler(0, float(degrees), 0) * Vec3::forward + Vec3{0, rise, 0};
                const RayHit alone = Physics::castRay(origin, direction, reach, mask, triggers);
                const RayHit together = fan.cast(direction);
                EXPECT_EQ(together.collider, alone.collider);
                EXPECT_EQ(together.point, alone.point);
                EXPECT_EQ(together.distance, alone.distance);
                // Without this record the test would also pass if both kinds of cast missed
                // everything.
                if (together) struck.insert(together.object->name());
            }
        }
        const std::set<std::string> expected = triggers == Triggers::meet
                                                   ? std::set<std::string>{"Ball", "Ground", "Twin", "Wall", "Zone"}
                                                   : std::set<std::string>{"Ball", "Ground", "Twin", "Wall"};
        EXPECT_EQ(struck, expected);
        EXPECT_FALSE(fan.cast(Vec3::zero));
        EXPECT_EQ(fan.cast(Vec3::back).collider, Physics::castRay(origin, Vec3::back, reach, mask, triggers).collider);
    }
}

TEST_F(QueryTest, StaticTrianglesFaceOutwardAndLeaveOutBodiesAndTriggers) {
    const Vec3 center{3, 4, 5};
    box("Wall", center)->object->setEulerAngles({10, 20, 30});
    // The mirrored scale would turn the tile's triangles over, so the order of their corners has
    // to be reversed to keep them facing up.
    tiles(center + Vec3::up, 1, 1)->object->setLocalScale({-1, 1, 1});
    bodyOn(box("Crate", {}));
    ball("Zone", {})->setTrigger(true);
    const std::vector<Vec3> corners = Physics::staticTriangles();
    // Twelve triangles for the box and two for the tile, three corners each. The crate has a body
    // and the zone is a trigger, so neither adds to them.
    ASSERT_EQ(corners.size(), (12u + 2) * 3);
    // The cross product gives the side that a triangle faces. It must point away from the wall's
    // centre, which for the tile, 1 m above that, means up.
    for (size_t i = 0; i < corners.size(); i += 3)
        EXPECT_GT(dot(cross(corners[i + 1] - corners[i], corners[i + 2] - corners[i]), corners[i] - center), 0) << i;
}

} // namespace
} // namespace platform
