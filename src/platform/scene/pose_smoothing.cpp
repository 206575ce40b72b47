/*
 * Draws objects between their poses before and after the last physics step. beforeMove saves the
 * old pose, endStep turns it into the way back from the new one, and showDrawnPoses applies the
 * part of that way which the frame has not yet covered. The true poses are put aside meanwhile,
 * and showTruePoses must restore them before anything relies on the real positions.
 */
#include "platform/scene/pose_smoothing.h"

#include "platform/scene/world.h"

#include <ranges>

namespace platform {
namespace {

/// A change of more than this in one step is a cut, and is drawn as one.
constexpr float longestGlide = 3;  // metres
constexpr float sharpestTurn = 60; // degrees

} // namespace

void PoseSmoothing::endStep() {
    std::erase_if(moves, [](const Move& move) { return !move.object; });
    for (Move& move : moves) {
        // From 2 before the step to 5 after it, the way back is -3. At a step fraction of 0.25 the
        // frame draws 5 - 3 * 0.75 = 2.75.
        move.position -= move.object->localPosition_;
        move.rotation *= move.object->localRotation_.inverse();
        if (move.position.length() > longestGlide) move.position = Vec3::zero;
        if (angleBetween(move.rotation, Quat::identity) > sharpestTurn) move.rotation = Quat::identity;
    }
}

void PoseSmoothing::setLeader(Ref<SceneObject> follower, Ref<SceneObject> leader) {
    if (leader)
        followers[follower->id()] = {follower, leader};
    else
        followers.erase(follower->id());
}

void PoseSmoothing::cut(Ref<SceneObject> root) {
    std::erase_if(moves, [&](const Move& move) { return move.object && move.object->isInside(root); });
}

void PoseSmoothing::showDrawnPoses() {
    std::erase_if(followers, [](const auto& entry) { return !entry.second.object || !entry.second.leader; });
    // Measured before anything is displaced, while both poses are still the true ones.
    for (auto& [id, follower] : followers)
        follower.trueOffset = follower.object->position() - follower.leader->position();

    const float back = 1 - time.stepFraction();
    for (const Move& move : moves) {
        // The way back is in the old parent's space and means nothing under another parent.
        if (!move.object || move.object->parent_ != move.parent) continue;
        displace(*move.object, move.object->localPosition_ + move.position * back,
                 lerp(Quat::identity, move.rotation, back) * move.object->localRotation_);
    }

    for (const auto& [id, follower] : followers) {
        SceneObject& object = *follower.object;
        // It has already moved along with the leader above it.
        if (object.isInside(follower.leader)) continue;
        // From the true offset, so that a parent which carries both is not counted twice.
        const Vec3 drawn = follower.leader->position() + follower.trueOffset;
        displace(object, object.parent_ ? object.parent_->pointToLocal(drawn) : drawn, object.localRotation_);
    }
}

void PoseSmoothing::showTruePoses() {
    // Backwards, because an object can be displaced twice, by its own move and as a follower: the
    // pose saved first is the true one and has to be restored last.
    for (const Move& pose : truePoses | std::views::reverse)
        if (pose.object) place(*pose.object, pose.position, pose.rotation);
    truePoses.clear();
}

void PoseSmoothing::displace(SceneObject& object, Vec3 position, Quat rotation) {
    truePoses.push_back({&object, nullptr, object.localPosition_, object.localRotation_});
    place(object, position, rotation);
}

void PoseSmoothing::place(SceneObject& object, Vec3 position, Quat rotation) {
    object.localPosition_ = position;
    object.localRotation_ = rotation;
    object.markStale();
}

// Ties the drawn poses to a scope: the destructor brings the true ones back, also when an
// exception leaves it.
DrawnPoses::DrawnPoses() { appWide<PoseSmoothing>().showDrawnPoses(); }

DrawnPoses::~DrawnPoses() { appWide<PoseSmoothing>().showTruePoses(); }

} // namespace platform
