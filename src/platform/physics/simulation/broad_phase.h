#pragma once

#include "platform/physics/simulation/fixture.h"

namespace platform::simulation {

/// Finds fixtures by place. Its bounds are loose, so that small moves cost nothing.
class BroadPhase {
public:
    void insert(Fixture& fixture);
    void remove(Fixture& fixture);
    /// Makes the fixture's loose bounds cover its way over `motion`. True if they had to change.
    bool cover(Fixture& fixture, const btVector3& motion);
    /// Rebalances the trees where that is due.
    void tidy();

    /// Visits the fixtures near a region.
    template <class Visit>
    void forEachNear(const Box& region, Visit visit) const {
        walk([&](const Box& bounds) { return Intersect(bounds, region); }, visit);
    }

    /// Visits the fixtures near the way of a box along a ray. The visitor may shorten the ray.
    template <class Visit>
    void forEachAlong(const Ray& ray, const btVector3& halfSize, Visit visit) const {
        const auto invert = [](float value) { return std::abs(value) < 1e-20f ? 1e20f : 1 / value; };
        const btVector3 inverse(invert(ray.direction.x()), invert(ray.direction.y()), invert(ray.direction.z()));
        const btVector3 front = ray.origin + halfSize;
        const btVector3 back = ray.origin - halfSize;
        const auto crosses = [&](const Box& bounds) {
            float enter = 0;
            float leave = ray.length;
            for (int axis = 0; axis < 3; ++axis) {
                const float low = (bounds.Mins()[axis] - front[axis]) * inverse[axis];
                const float high = (bounds.Maxs()[axis] - back[axis]) * inverse[axis];
                enter = std::max(enter, std::min(low, high));
                leave = std::min(leave, std::max(low, high));
            }
            return enter <= leave;
        };
        walk(crosses, visit);
    }

private:
    template <class Test, class Visit>
    void walk(const Test& test, Visit& visit) const {
        for (const btDbvt* tree : {&scenery, &bodies})
            if (tree->m_root) walk(*tree->m_root, test, visit);
    }

    template <class Test, class Visit>
    static void walk(const btDbvtNode& node, const Test& test, Visit& visit) {
        if (!test(node.volume)) return;
        if (node.isleaf()) return visit(*static_cast<Fixture*>(node.data));
        walk(*node.childs[0], test, visit);
        walk(*node.childs[1], test, visit);
    }

    btDbvt& treeOf(const Fixture& fixture) { return fixture.body ? bodies : scenery; }

    btDbvt scenery;
    btDbvt bodies;
    int sceneryChanges = 0;
    int bodyChanges = 0;
};

} // namespace platform::simulation
