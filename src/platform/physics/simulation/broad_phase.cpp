#include "platform/physics/simulation/broad_phase.h"

namespace platform::simulation {
namespace {

Box grown(Box box, float margin, const btVector3& motion) {
    box.Expand(btVector3(margin, margin, margin));
    box.SignedExpand(motion);
    return box;
}

/// Rebuilds a tree once it has seen more changes than `patience` for each of its leaves.
void rebuildIfWorn(btDbvt& tree, int& changes, float patience) {
    constexpr int leavesPerCluster = 4;
    if (changes <= 16 + patience * static_cast<float>(tree.m_leaves)) return;
    tree.optimizeTopDown(leavesPerCluster);
    changes = 0;
}

} // namespace

void BroadPhase::Kind::insert(Fixture& fixture) {
    Tree& tree = onLayer[fixture.layer];
    fixture.leaf = tree.dbvt.insert(grown(fixture.bounds, 2 * contactReach, {0, 0, 0}), &fixture);
    ++tree.changes;
    layers |= 1u << fixture.layer;
}

void BroadPhase::Kind::remove(Fixture& fixture) {
    btDbvt& tree = onLayer[fixture.layer].dbvt;
    tree.remove(fixture.leaf);
    fixture.leaf = nullptr;
    if (tree.m_leaves == 0) layers &= ~(1u << fixture.layer);
}

void BroadPhase::insert(Fixture& fixture) { kindOf(fixture).insert(fixture); }

void BroadPhase::remove(Fixture& fixture) { kindOf(fixture).remove(fixture); }

void BroadPhase::setLayer(Fixture& fixture, int layer) {
    if (!fixture.isPlaced()) {
        fixture.layer = layer;
        return;
    }
    // The leaf moves to the new layer's tree, with bounds as tight as a new one's.
    remove(fixture);
    fixture.layer = layer;
    insert(fixture);
}

bool BroadPhase::cover(Fixture& fixture, const btVector3& motion) {
    constexpr float slack = 0.15f;
    constexpr float stepsAhead = 4;
    if (fixture.leaf->volume.Contain(grown(fixture.bounds, contactReach, motion))) return false;
    Box loose = grown(fixture.bounds, slack, motion * stepsAhead);
    Tree& tree = kindOf(fixture).onLayer[fixture.layer];
    tree.dbvt.update(fixture.leaf, loose);
    // Scenery seldom moves, and its trees are rebuilt for what is added.
    if (fixture.body) ++tree.changes;
    return true;
}

void BroadPhase::tidy() {
    for (Kind* kind : {&scenery, &bodies})
        for (std::uint32_t left = kind->layers; left != 0; left &= left - 1) {
            Tree& tree = kind->onLayer[std::countr_zero(left)];
            rebuildIfWorn(tree.dbvt, tree.changes, kind->patience);
        }
}

} // namespace platform::simulation
