#pragma once

#include "platform/physics/simulation/fixture.h"

#include <array>
#include <cstdint>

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
    /// Moves a fixture, placed or not, to another layer.
    void setLayer(Fixture& fixture, int layer);

    // The visits pass over a tree that holds no fixture on the `layers`, by bit, which most casts of bodies' rays
    // among many moving bodies gain by.

    /// Visits the fixtures near a region.
    template <class Visit>
    void forEachNear(const Box& region, Visit visit) const {
        forEachNear(region, ~0u, visit);
    }
    template <class Visit>
    void forEachNear(const Box& region, std::uint32_t layers, Visit visit) const {
        walk([&](const Box& bounds) { return Intersect(bounds, region); }, visit, layers);
    }

    /// Visits the fixtures near the way of a box along a ray. The visitor may shorten the ray.
    template <class Visit>
    void forEachAlong(const Ray& ray, const btVector3& halfSize, Visit visit) const {
        forEachAlong(ray, halfSize, ~0u, visit);
    }
    template <class Visit>
    void forEachAlong(const Ray& ray, const btVector3& halfSize, std::uint32_t layers, Visit visit) const {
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
        walk(crosses, visit, layers);
    }

private:
    /// A tree, and how many of its fixtures are on each layer.
    struct Tree {
        btDbvt dbvt;
        std::array<int, 32> onLayer{};
        std::uint32_t layers = 0; ///< The bits of those that hold any.

        void count(int layer, int change);
    };

    template <class Test, class Visit>
    void walk(const Test& test, Visit& visit, std::uint32_t layers) const {
        for (const Tree* tree : {&scenery, &bodies})
            if (tree->dbvt.m_root && (tree->layers & layers)) walk(*tree->dbvt.m_root, test, visit);
    }

    template <class Test, class Visit>
    static void walk(const btDbvtNode& node, const Test& test, Visit& visit) {
        if (!test(node.volume)) return;
        if (node.isleaf()) return visit(*static_cast<Fixture*>(node.data));
        walk(*node.childs[0], test, visit);
        walk(*node.childs[1], test, visit);
    }

    Tree& treeOf(const Fixture& fixture) { return fixture.body ? bodies : scenery; }

    Tree scenery;
    Tree bodies;
    int sceneryChanges = 0;
    int bodyChanges = 0;
};

} // namespace platform::simulation
