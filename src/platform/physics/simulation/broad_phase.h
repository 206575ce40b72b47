#pragma once

#include "platform/physics/simulation/fixture.h"

#include <array>
#include <bit>
#include <cmath>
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

    // The visits pass over every layer that is not among the `layers`, by bit: each layer has trees of its own, so
    // that a cast among many large triggers of another layer, as a crowd's sight is, never walks their bounds.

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
        const Sweep sweep(ray, halfSize);
        walk([&](const Box& bounds) { return sweep.crosses(bounds); }, visit, layers);
    }

    /// The way of a box along a ray, which may be shortened as it is tested.
    class Sweep {
    public:
        Sweep(const Ray& ray, const btVector3& halfSize)
            : ray(ray), inverse(invert(ray.direction.x()), invert(ray.direction.y()), invert(ray.direction.z())),
              front(ray.origin + halfSize), back(ray.origin - halfSize),
              bounded(std::isfinite(ray.length)), way(bounded ? wayOf(ray, halfSize) : Box()) {}

        /// Whether the box passes through these bounds within the ray's length as it stands now.
        bool crosses(const Box& bounds) const {
            // Most bounds that a short way is tested against lie well aside from it.
            if (bounded && !Intersect(way, bounds)) return false;
            float enter = 0;
            float leave = ray.length;
            for (int axis = 0; axis < 3; ++axis) {
                const float low = (bounds.Mins()[axis] - front[axis]) * inverse[axis];
                const float high = (bounds.Maxs()[axis] - back[axis]) * inverse[axis];
                enter = std::max(enter, std::min(low, high));
                leave = std::min(leave, std::max(low, high));
            }
            return enter <= leave;
        }

    private:
        static float invert(float value) { return std::abs(value) < 1e-20f ? 1e20f : 1 / value; }
        /// Somewhat larger than the way, so that rounding never makes it leave out what the exact test would take.
        static Box wayOf(const Ray& ray, const btVector3& halfSize) {
            const float slack = 1e-4f + ray.length * 1e-5f;
            btVector3 low = ray.origin, high = ray.origin;
            low.setMin(ray.at(ray.length));
            high.setMax(ray.at(ray.length));
            const btVector3 margin = halfSize + btVector3(slack, slack, slack);
            return Box::FromMM(low - margin, high + margin);
        }

        const Ray& ray;
        btVector3 inverse;
        btVector3 front;
        btVector3 back;
        bool bounded;
        Box way; ///< All that the box passes over at the ray's first length.
    };

private:
    static constexpr int layerCount = 32;

    /// A tree, and how many changes it has seen since it was last rebuilt.
    struct Tree {
        btDbvt dbvt;
        int changes = 0;
    };

    /// Fixtures of one kind, a tree for each layer.
    struct Kind {
        std::array<Tree, layerCount> onLayer;
        std::uint32_t layers = 0; ///< The bits of the layers whose trees hold any.
        float patience;           ///< Changes for each leaf that a tree takes before it is rebuilt.

        explicit Kind(float patience) : patience(patience) {}
        void insert(Fixture& fixture);
        void remove(Fixture& fixture);
    };

    template <class Test, class Visit>
    void walk(const Test& test, Visit& visit, std::uint32_t layers) const {
        for (const Kind* kind : {&scenery, &bodies})
            for (std::uint32_t left = kind->layers & layers; left != 0; left &= left - 1)
                walk(*kind->onLayer[std::countr_zero(left)].dbvt.m_root, test, visit);
    }

    template <class Test, class Visit>
    static void walk(const btDbvtNode& node, const Test& test, Visit& visit) {
        if (!test(node.volume)) return;
        if (node.isleaf()) return visit(*static_cast<Fixture*>(node.data));
        walk(*node.childs[0], test, visit);
        walk(*node.childs[1], test, visit);
    }

    Kind& kindOf(const Fixture& fixture) { return fixture.body ? bodies : scenery; }

    Kind scenery{0.25f};
    Kind bodies{20};
};

} // namespace platform::simulation
