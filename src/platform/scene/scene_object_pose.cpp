#include "platform/scene/component.h"
#include "platform/scene/lifecycle.h"
#include "platform/scene/pose_smoothing.h"

#include <bit>
#include <cstddef>
#include <cstring>

namespace platform {
namespace {

/// A scale of 0 cannot be undone: the result is then `otherwise`.
float divided(float value, float scale, float otherwise) {
    return std::abs(scale) > 1e-12f ? value / scale : otherwise;
}

Vec3 divided(Vec3 value, Vec3 scale, Vec3 otherwise = {}) {
    return {divided(value.x, scale.x, otherwise.x), divided(value.y, scale.y, otherwise.y),
            divided(value.z, scale.z, otherwise.z)};
}

/// How much a matrix with these first three columns stretches along each axis of `rotation`.
Vec3 stretchAlong(Quat rotation, Vec3 x, Vec3 y, Vec3 z) {
    return {dot(rotation * Vec3::right, x), dot(rotation * Vec3::up, y), dot(rotation * Vec3::forward, z)};
}

Vec3 stretchAlong(Quat rotation, const Mat4& matrix) {
    return stretchAlong(rotation, matrix.column(0), matrix.column(1), matrix.column(2));
}

/// Column `index` of the product of a world matrix, given by the first three rows of its columns, and `local`: the
/// same sums, term by term, as those of a product of whole matrices, so that the poses are the same to the bit.
Vec3 productColumn(const Vec3 (&world)[4], const Mat4& local, int index) {
    const float* terms = &local.m[index * 4];
    const auto row = [&](int axis) {
        return world[0][axis] * terms[0] + world[1][axis] * terms[1] + world[2][axis] * terms[2] +
               world[3][axis] * terms[3];
    };
    return {row(0), row(1), row(2)};
}

/// Bit for bit, signs of zeros included, so that keeping one for the other changes nothing at all. Made of floats only.
template <class T>
bool isIdentical(const T& one, const T& other) {
    return std::memcmp(&one, &other, sizeof(T)) == 0;
}

} // namespace

void SceneObject::refreshWorld() const {
    static_assert(offsetof(SceneObject, componentChanges_) + sizeof(componentChanges_) <= 64 &&
                      offsetof(SceneObject, localPosition_) == 64 && offsetof(SceneObject, worldColumns) == 128 &&
                      offsetof(SceneObject, worldRotation) == 176,
                  "the lines of an object are as its header says");
    const Mat4 local = Mat4::fromPose(localPosition_, localRotation_, localScale_);
    const SceneObject* parent = parent_.get();
    const SceneObject* above = parent ? &parent->refreshed() : nullptr;
    for (int i = 0; i < 4; ++i)
        worldColumns[i] = above ? productColumn(above->worldColumns, local, i) : local.column(i);
    worldRotation = above ? above->worldRotation * localRotation_ : localRotation_;
    if (above) {
        // Tested first, so that the parent's line is written only when that changes.
        const std::uint32_t bit = indexInParent < readBits ? 1u << indexInParent : 0;
        if (moveAnnounced && !(above->readChildren & bit)) above->readChildren |= bit;
    }
    worldStale = false;
    moveAnnounced = false;
}

Mat4 SceneObject::worldMatrix() const {
    const SceneObject& fresh = refreshed();
    Mat4 matrix;
    for (int i = 0; i < 4; ++i) {
        const Vec3 column = fresh.worldColumns[i];
        matrix.at(0, i) = column.x;
        matrix.at(1, i) = column.y;
        matrix.at(2, i) = column.z;
    }
    return matrix;
}

void SceneObject::markMoved() {
    if (std::exchange(moveAnnounced, true)) return;
    worldStale = true;
    tellChildrenOfMove();
    if (!(heardCallbacks_ >> static_cast<int>(Callback::onMoved) & 1)) return;
    for (Ref<Component> component : movedHearers)
        if (component->isLive()) component->onMoved();
}

void SceneObject::tellChildrenOfMove() {
    // Without reading the list of children, which lies in another line, when none of them needs telling.
    if (!readChildren && !manyChildren) return;
    // In order, and with the bits read afresh at each child, since a callback on the way may read a later one's pose.
    for (int i = nextReadChild(0); i < children_.size(); i = nextReadChild(i + 1)) {
        if (i < readBits) readChildren &= ~(1u << i);
        children_[i]->markMoved();
    }
}

int SceneObject::nextReadChild(int from) const {
    if (from >= readBits) return from;
    const std::uint32_t later = readChildren >> from;
    return later ? from + std::countr_zero(later) : readBits;
}

void SceneObject::renumberChildren(int from) {
    manyChildren = children_.size() > readBits;
    for (int i = from; i < children_.size(); ++i) {
        children_[i]->indexInParent = static_cast<std::uint8_t>(std::min(i, readBits));
        if (i < readBits) readChildren |= 1u << i;
    }
}

void SceneObject::markStale() {
    if (std::exchange(worldStale, true)) return;
    for (Ref<SceneObject> child : children_)
        child->markStale();
}

Vec3 SceneObject::worldScale() const {
    if (!parent_) return localScale_;
    const SceneObject& fresh = refreshed();
    return stretchAlong(fresh.worldRotation, fresh.worldColumns[0], fresh.worldColumns[1], fresh.worldColumns[2]);
}

Vec3 SceneObject::pointToWorld(Vec3 point) const {
    const Vec3(&columns)[4] = refreshed().worldColumns;
    return columns[0] * point.x + columns[1] * point.y + columns[2] * point.z + columns[3];
}

Vec3 SceneObject::pointToLocal(Vec3 point) const {
    if (parent_) point = parent_->pointToLocal(point);
    return divided(localRotation_.inverse() * (point - localPosition_), localScale_);
}

void SceneObject::setLocalPose(Vec3 position, Quat rotation) {
    if (!position.isFinite() || !std::isfinite(dot(rotation, rotation))) throwFault("a pose is not finite");
    // Dividing again would let an unchanged rotation drift.
    const Quat kept = std::abs(dot(rotation, rotation) - 1) < 5e-7f ? rotation : rotation.normalized();
    // The pose that it has moves nothing, and is not told as a move: a guard who stands turns by nothing at every
    // step, and the move went down to every bone whose pose had been read since, and to their colliders.
    if (isIdentical(position, localPosition_) && isIdentical(kept, localRotation_)) return;
    appWide<PoseSmoothing>().beforeMove(*this);
    localPosition_ = position;
    localRotation_ = kept;
    markMoved();
}

void SceneObject::setLocalScale(Vec3 scale) {
    if (!scale.isFinite()) throwFault("a scale is not finite");
    localScale_ = scale;
    markMoved();
}

void SceneObject::setPosition(Vec3 position) { setLocalPosition(parent_ ? parent_->pointToLocal(position) : position); }

void SceneObject::setRotation(Quat rotation) {
    setLocalRotation(parent_ ? parent_->rotation().inverse() * rotation.normalized() : rotation);
}

void SceneObject::setPose(Vec3 position, Quat rotation) {
    if (!parent_) return setLocalPose(position, rotation);
    setLocalPose(parent_->pointToLocal(position), parent_->rotation().inverse() * rotation.normalized());
}

void SceneObject::orbit(Vec3 center, Vec3 worldAxis, float degrees) {
    const Quat turn = Quat::angleAxis(degrees, worldAxis);
    setPose(center + turn * (position() - center), turn * rotation());
}

void SceneObject::lookAt(Vec3 target, Vec3 worldUp) {
    if (target != position()) setRotation(Quat::look(target - position(), worldUp));
}

void SceneObject::setParent(Ref<SceneObject> newParent) {
    if (newParent == parent_) return;
    if (newParent && newParent->isInside(this)) throwFault("an object cannot be put inside itself");
    // The new local pose is in place before the move, which may show the object and so run callbacks.
    const Vec3 scale = worldScale();
    const Quat turn = rotation();
    localPosition_ = newParent ? newParent->pointToLocal(position()) : position();
    localRotation_ = (newParent ? newParent->rotation().inverse() * turn : turn).normalized();
    const Mat4 unscaled = newParent ? newParent->worldMatrix() * Mat4::fromPose({}, localRotation_) : Mat4{};
    const Vec3 kept = newParent ? divided(scale, stretchAlong(turn, unscaled), localScale_) : scale;
    if (kept != localScale_) localScale_ = kept; // Rounding noise would make the physics rebuild its shapes.
    appWide<Lifecycle>().attach(*this, newParent);
}

void SceneObject::setSmoothingLeader(Ref<SceneObject> leader) { appWide<PoseSmoothing>().setLeader(this, leader); }

} // namespace platform
