/*
 * Answers casts and overlaps against the fixtures of the physics world. A query becomes a ray or a
 * convex probe; the broad phase picks fixtures by layer and bounds, an exact test decides, and
 * what is struck goes back as hits or collider references. Asking the world for its space with a
 * mask first brings the stale colliders of those layers up to date, so the search sees current
 * transforms. A fan makes that search once, in its constructor, and then sends its rays through
 * the same nearest-hit code over the fixtures it kept by pointer.
 */
#include "platform/physics/physics.h"

#include "platform/data/listing.h"
#include "platform/physics/conversions.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/simulation/queries.h"

namespace platform {

RECORD(RayHit, STATE(point, normal, (distance, "m", 0), collider, object, body));

namespace {

using simulation::Convex;
using simulation::Fixture;
using simulation::Gap;

/// Metres that stand in for an unlimited length.
constexpr float farthest = 1e6f;

/// A sphere or a capsule between two points, made without allocating.
class RoundProbe {
public:
    // Bullet's capsule stands along y and takes the distance between its cap centres as its
    // height, so the pose sits halfway and turns up onto the line from bottom to top. With top (0,
    // 2, 0), bottom (0, 0, 0) and radius 0.5 the height is 2, the pose is at (0, 1, 0) and the
    // whole is 3 long. Equal points leave no line to turn to, hence the identity, and height 0
    // makes a sphere.
    RoundProbe(Vec3 top, Vec3 bottom, float radius)
        : shape(std::max(radius, simulation::surfaceTolerance), distance(top, bottom)),
          pose(toBullet((top + bottom) / 2, top == bottom ? Quat() : Quat::fromTo(Vec3::up, top - bottom))) {}

    Convex convex() const { return {shape, pose}; }

private:
    btCapsuleShape shape;
    btTransform pose;
};

RayHit hitOn(const Fixture& fixture, const Gap& gap) {
    return {fromBullet(gap.point), fromBullet(gap.normal),   gap.distance,
            fixture.collider,      fixture.collider->object, fixture.body ? fixture.body->component : nullptr};
}

/// Whether a query with that mask and trigger rule looks at the fixture at all.
bool isSought(const Fixture& fixture, LayerMask mask, Triggers triggers) {
    return mask.contains(fixture.layer) && !(triggers == Triggers::pass && fixture.trigger);
}

/// A ray, or a shape that slides along one.
class Cast {
public:
    // The cut to `farthest` turns an unlimited length into a finite one, so that arithmetic on the
    // ray's end does not yield infinities.
    Cast(Vec3 origin, Vec3 direction, float length, LayerMask mask, Triggers triggers)
        : ray{toBullet(origin), simulation::unit(toBullet(direction)), std::min(length, farthest)}, mask(mask),
          triggers(triggers) {}

    Cast(const Convex& probe, Vec3 direction, float length, LayerMask mask, Triggers triggers)
        : Cast(fromBullet(probe.pose.getOrigin()), direction, length, mask, triggers) {
        // Only the address is kept, so the probe must live until the query is done. The capsule
        // casts build both in one expression, whose temporaries last to its end.
        this->probe = &probe;
        halfSize = simulation::boundsOf(probe.shape, probe.pose).Extents();
    }

    /// The broad phase's search along the way.
    auto fixturesAlong() {
        return [this](auto&& visit) { physicsWorld().space(mask).forEachAlong(ray, halfSize, mask.bits, visit); };
    }

    RayHit nearest() { return nearestOf(fixturesAlong()); }

    /// Of the fixtures that `candidates(visit)` visits, those that the way may cross among them.
    RayHit nearestOf(auto&& candidates) {
        // Each accepted hit shortens the ray, so later fixtures are tested only up to the best
        // distance so far: hits at 8 and then 3 cut a length of 10 to 8 and then to 3. The ray
        // stays short afterwards, so a Cast serves for one query.
        const Fixture* struck = nullptr;
        Gap where;
        run(candidates, [&](const Fixture& fixture, const Gap& gap) {
            // Of colliders in the same place the oldest wins, whatever shape the trees have.
            if (struck && gap.distance == where.distance && struck->collider->id() < fixture.collider->id()) return;
            struck = &fixture;
            where = gap;
            ray.length = gap.distance;
        });
        return struck ? hitOn(*struck, where) : RayHit();
    }

    List<RayHit> all() {
        List<RayHit> hits;
        run(fixturesAlong(), [&](const Fixture& fixture, const Gap& gap) { hits.add(hitOn(fixture, gap)); });
        // Fixtures are not visited by distance, so the hits are sorted here; the id settles ties
        // and keeps the order repeatable.
        std::ranges::sort(hits.items, {},
                          [](const RayHit& hit) { return std::pair(hit.distance, hit.collider->id()); });
        return hits;
    }

private:
    void run(auto&& candidates, auto&& found) {
        // Written as a negation so that a NaN length ends here too, along with zero and negative
        // ones. One sum checks three vectors, since an infinity or NaN in any of them carries
        // through.
        if (!(ray.length > 0) || !fromBullet(ray.origin + ray.direction + halfSize).isFinite()) return;
        candidates([&](const Fixture& fixture) {
            if (!isSought(fixture, mask, triggers)) return;
            const auto gap = probe ? simulation::castAt(*probe, ray.direction, ray.length, fixture)
                                   : fixture.shape->castRay(fixture.pose, ray);
            if (gap) found(fixture, *gap);
        });
    }

    friend class platform::RayFan;

    simulation::Ray ray;
    LayerMask mask;
    Triggers triggers;
    // Null for a plain ray.
    const Convex* probe = nullptr;
    btVector3 halfSize{0, 0, 0};
};

/// Visits the fixtures whose bounds the probe's bounds meet.
void forEachNear(const Convex& probe, LayerMask mask, Triggers triggers, auto&& visit) {
    const simulation::Box region = simulation::boundsOf(probe.shape, probe.pose);
    if (!fromBullet(region.Lengths()).isFinite()) return;
    physicsWorld().space(mask).forEachNear(region, mask.bits, [&](const Fixture& fixture) {
        // Bounds are compared again, so the costlier exact test runs only where the fixture's own
        // bounds meet the region, whatever the broad phase hands over.
        if (isSought(fixture, mask, triggers) && Intersect(region, fixture.bounds)) visit(fixture);
    });
}

List<Ref<Collider>> overlapping(const Convex& probe, LayerMask mask, Triggers triggers) {
    List<Ref<Collider>> colliders;
    forEachNear(probe, mask, triggers, [&](const Fixture& fixture) {
        if (simulation::overlaps(probe, fixture)) colliders.add(fixture.collider);
    });
    std::ranges::sort(colliders.items, {}, [](Ref<Collider> collider) { return collider->id(); });
    return colliders;
}

} // namespace

Vec3 Physics::gravity() { return physicsWorld().gravity(); }

void Physics::setGravity(Vec3 gravity) {
    requireFinite(gravity, "gravity");
    physicsWorld().setGravity(gravity);
}

RayHit Physics::castRay(Vec3 origin, Vec3 direction, float length, LayerMask mask, Triggers triggers) {
    return Cast(origin, direction, length, mask, triggers).nearest();
}

RayHit Physics::castCapsule(Vec3 top, Vec3 bottom, float radius, Vec3 direction, float length, LayerMask mask,
                            Triggers triggers) {
    return Cast(RoundProbe(top, bottom, radius).convex(), direction, length, mask, triggers).nearest();
}

List<RayHit> Physics::castRayAll(Vec3 origin, Vec3 direction, float length, LayerMask mask, Triggers triggers) {
    return Cast(origin, direction, length, mask, triggers).all();
}

List<RayHit> Physics::castCapsuleAll(Vec3 top, Vec3 bottom, float radius, Vec3 direction, float length, LayerMask mask,
                                     Triggers triggers) {
    return Cast(RoundProbe(top, bottom, radius).convex(), direction, length, mask, triggers).all();
}

List<Ref<Collider>> Physics::overlapCapsule(Vec3 top, Vec3 bottom, float radius, LayerMask mask, Triggers triggers) {
    return overlapping(RoundProbe(top, bottom, radius).convex(), mask, triggers);
}

List<Ref<Collider>> Physics::overlapBox(Vec3 center, Vec3 halfSize, Quat rotation, LayerMask mask, Triggers triggers) {
    const btBoxShape box = simulation::sharpBox(toBullet(halfSize));
    return overlapping({box, toBullet(center, rotation.normalized())}, mask, triggers);
}

bool Physics::checkCapsule(Vec3 top, Vec3 bottom, float radius, LayerMask mask, Triggers triggers) {
    const RoundProbe probe(top, bottom, radius);
    bool found = false;
    // After the first overlap the visits go on, but `found` cuts their exact tests short.
    forEachNear(probe.convex(), mask, triggers,
                [&](const Fixture& fixture) { found = found || simulation::overlaps(probe.convex(), fixture); });
    return found;
}

RayFan::RayFan(Vec3 origin, float reach, LayerMask mask, Triggers triggers)
    : origin(origin), reach(reach), mask(mask), triggers(triggers) {
    const simulation::Box region = simulation::Box::FromCR(toBullet(origin), reach);
    // The reach must be finite: with an unlimited one nothing is gathered and every ray misses.
    if (!fromBullet(region.Lengths()).isFinite()) return;
    // Bounds that the way of a ray crosses lie within its reach of the origin.
    physicsWorld().space(mask).forEachNear(region, mask.bits, [&](const Fixture& fixture) {
        if (isSought(fixture, mask, triggers)) within.push_back({&fixture, fixture.collider->id(), fixture.changes});
    });
}

bool RayFan::operator==(const RayFan& other) const {
    // Not within the tolerance of vectors: a ray from a point a little aside may hit elsewhere.
    const bool samePlace = origin.x == other.origin.x && origin.y == other.origin.y && origin.z == other.origin.z;
    // The lists compare element by element, so the same fixtures gathered in another order count
    // as different.
    return samePlace && reach == other.reach && mask == other.mask && triggers == other.triggers &&
           within == other.within;
}

RayHit RayFan::cast(Vec3 direction) const {
    // Each ray needs a fresh Cast, as the search shortens its length. Testing the sweep against
    // the kept leaves takes the place of walking the tree.
    Cast cast(origin, direction, reach, mask, triggers);
    const simulation::BroadPhase::Sweep sweep(cast.ray, cast.halfSize);
    return cast.nearestOf([&](auto&& visit) {
        for (const Within& near : within)
            if (sweep.crosses(near.fixture->leaf->volume)) visit(*near.fixture);
    });
}

std::vector<Vec3> Physics::staticTriangles(LayerMask mask) {
    std::vector<const Fixture*> scenery;
    physicsWorld().space().forEachNear(simulation::Box::FromCR({0, 0, 0}, farthest), [&](const Fixture& fixture) {
        if (!fixture.body && !fixture.trigger && mask.contains(fixture.layer)) scenery.push_back(&fixture);
    });
    // Sorting by id gives the triangles the same order however the tree visited the fixtures.
    std::ranges::sort(scenery, {}, [](const Fixture* fixture) { return fixture->collider->id(); });
    std::vector<Vec3> corners;
    for (const Fixture* fixture : scenery)
        for (const btVector3& corner : fixture->shape->triangles())
            corners.push_back(fromBullet(fixture->pose(corner)));
    return corners;
}

} // namespace platform
