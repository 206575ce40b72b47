#pragma once

// All of physics for game code. Bodies, colliders and contacts come with this header.

#include "platform/physics/collider.h"
#include "platform/physics/contact.h"
#include "platform/physics/ray_hit.h"
#include "platform/physics/rigid_body.h"

namespace platform {

namespace simulation {
struct Fixture;
}

/// Whether a cast or an overlap finds triggers. A shot takes whatever it meets first; what stands on the ground or
/// keeps out of walls asks for solids alone, and passes triggers as if they were not there.
enum class Triggers { meet, pass };

/// Questions about the colliders as they stand now, transforms written in this frame included.
///
/// They find triggers too unless told to pass them. A cast skips a collider that it starts in or on. Directions need
/// not have length 1; a cast with no direction, or with numbers that are not finite (other than its length), finds
/// nothing. A capsule is given by the centres of its two caps.
struct Physics {
    static Vec3 gravity();
    static void setGravity(Vec3 gravity);

    // The nearest hit: `if (const RayHit hit = Physics::castRay(eye, forward, 10, walls)) ...`

    static RayHit castRay(Vec3 origin, Vec3 direction, float length = infinity, LayerMask mask = LayerMask::castable,
                          Triggers triggers = Triggers::meet);
    static RayHit castRay(const Ray& ray, float length = infinity, LayerMask mask = LayerMask::castable,
                          Triggers triggers = Triggers::meet) {
        return castRay(ray.origin, ray.direction, length, mask, triggers);
    }
    static RayHit castLine(Vec3 from, Vec3 to, LayerMask mask = LayerMask::castable,
                           Triggers triggers = Triggers::meet) {
        return castRay(from, to - from, distance(from, to), mask, triggers);
    }
    static RayHit castSphere(Vec3 center, float radius, Vec3 direction, float length = infinity,
                             LayerMask mask = LayerMask::castable, Triggers triggers = Triggers::meet) {
        return castCapsule(center, center, radius, direction, length, mask, triggers);
    }
    static RayHit castCapsule(Vec3 top, Vec3 bottom, float radius, Vec3 direction, float length = infinity,
                              LayerMask mask = LayerMask::castable, Triggers triggers = Triggers::meet);

    // One hit for each collider on the way, nearest first.

    static List<RayHit> castRayAll(Vec3 origin, Vec3 direction, float length = infinity,
                                   LayerMask mask = LayerMask::castable, Triggers triggers = Triggers::meet);
    static List<RayHit> castSphereAll(Vec3 center, float radius, Vec3 direction, float length = infinity,
                                      LayerMask mask = LayerMask::castable, Triggers triggers = Triggers::meet) {
        return castCapsuleAll(center, center, radius, direction, length, mask, triggers);
    }
    static List<RayHit> castCapsuleAll(Vec3 top, Vec3 bottom, float radius, Vec3 direction, float length = infinity,
                                       LayerMask mask = LayerMask::castable, Triggers triggers = Triggers::meet);

    // The colliders that a shape overlaps, in order of creation.

    static List<Ref<Collider>> overlapSphere(Vec3 center, float radius, LayerMask mask = LayerMask::castable,
                                             Triggers triggers = Triggers::meet) {
        return overlapCapsule(center, center, radius, mask, triggers);
    }
    static List<Ref<Collider>> overlapCapsule(Vec3 top, Vec3 bottom, float radius, LayerMask mask = LayerMask::castable,
                                              Triggers triggers = Triggers::meet);
    static List<Ref<Collider>> overlapBox(Vec3 center, Vec3 halfSize, Quat rotation = {},
                                          LayerMask mask = LayerMask::castable, Triggers triggers = Triggers::meet);

    // Whether it overlaps any. These allocate nothing.

    static bool checkSphere(Vec3 center, float radius, LayerMask mask = LayerMask::castable,
                            Triggers triggers = Triggers::meet) {
        return checkCapsule(center, center, radius, mask, triggers);
    }
    static bool checkCapsule(Vec3 top, Vec3 bottom, float radius, LayerMask mask = LayerMask::castable,
                             Triggers triggers = Triggers::meet);

    /// The surfaces of the enabled solid colliders that have no body: three world corners for each triangle, clockwise
    /// from outside. Round shapes are faceted.
    static std::vector<Vec3> staticTriangles(LayerMask mask = LayerMask::all);
};

/// Rays from one place, each `reach` metres long, that hit what `Physics::castRay` would. The colliders within reach
/// are gathered once, where each ray alone would search all of them: for a fan of rays cast together, while nothing
/// moves.
class RayFan {
public:
    RayFan(Vec3 origin, float reach, LayerMask mask = LayerMask::castable, Triggers triggers = Triggers::meet);
    RayHit cast(Vec3 direction) const;

    /// Whether each ray of one hits what the same ray of the other hits: they start at the very same place, reach as
    /// far, and have the same colliders within reach, none of which has moved or changed between the two.
    bool operator==(const RayFan& other) const;

private:
    /// A collider within reach, as it was.
    struct Within {
        const simulation::Fixture* fixture;
        int collider;          ///< Its id: another may come to stand where a destroyed one's fixture was.
        std::uint32_t changes; ///< The fixture's count of changes.

        bool operator==(const Within&) const = default;
    };

    Vec3 origin;
    float reach;
    LayerMask mask;
    Triggers triggers;
    std::vector<Within> within;
};

} // namespace platform
