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

void BroadPhase::insert(Fixture& fixture) {
    fixture.leaf = treeOf(fixture).insert(grown(fixture.bounds, 2 * contactReach, {0, 0, 0}), &fixture);
    ++(fixture.body ? bodyChanges : sceneryChanges);
}

void BroadPhase::remove(Fixture& fixture) {
    treeOf(fixture).remove(fixture.leaf);
    fixture.leaf = nullptr;
}

bool BroadPhase::cover(Fixture& fixture, const btVector3& motion) {
    constexpr float slack = 0.15f;
    constexpr float stepsAhead = 4;
    if (fixture.leaf->volume.Contain(grown(fixture.bounds, contactReach, motion))) return false;
    Box loose = grown(fixture.bounds, slack, motion * stepsAhead);
    treeOf(fixture).update(fixture.leaf, loose);
    if (fixture.body) ++bodyChanges;
    return true;
}

void BroadPhase::tidy() {
    rebuildIfWorn(scenery, sceneryChanges, 0.25f);
    rebuildIfWorn(bodies, bodyChanges, 20);
}

} // namespace platform::simulation
