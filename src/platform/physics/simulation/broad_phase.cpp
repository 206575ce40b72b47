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

void BroadPhase::Tree::count(int layer, int change) {
    onLayer[layer] += change;
    const std::uint32_t bit = 1u << layer;
    layers = onLayer[layer] > 0 ? layers | bit : layers & ~bit;
}

void BroadPhase::insert(Fixture& fixture) {
    Tree& tree = treeOf(fixture);
    fixture.leaf = tree.dbvt.insert(grown(fixture.bounds, 2 * contactReach, {0, 0, 0}), &fixture);
    tree.count(fixture.layer, 1);
    ++(fixture.body ? bodyChanges : sceneryChanges);
}

void BroadPhase::remove(Fixture& fixture) {
    Tree& tree = treeOf(fixture);
    tree.dbvt.remove(fixture.leaf);
    tree.count(fixture.layer, -1);
    fixture.leaf = nullptr;
}

void BroadPhase::setLayer(Fixture& fixture, int layer) {
    if (fixture.isPlaced()) {
        treeOf(fixture).count(fixture.layer, -1);
        treeOf(fixture).count(layer, 1);
    }
    fixture.layer = layer;
}

bool BroadPhase::cover(Fixture& fixture, const btVector3& motion) {
    constexpr float slack = 0.15f;
    constexpr float stepsAhead = 4;
    if (fixture.leaf->volume.Contain(grown(fixture.bounds, contactReach, motion))) return false;
    Box loose = grown(fixture.bounds, slack, motion * stepsAhead);
    treeOf(fixture).dbvt.update(fixture.leaf, loose);
    if (fixture.body) ++bodyChanges;
    return true;
}

void BroadPhase::tidy() {
    rebuildIfWorn(scenery.dbvt, sceneryChanges, 0.25f);
    rebuildIfWorn(bodies.dbvt, bodyChanges, 20);
}

} // namespace platform::simulation
