/*
 * Tells a headTrack where to look and whether that point can be seen from its head. Entering the
 * trigger with a listed tag only registers the target; distance and line of sight are tested anew
 * at each query.
 */
#include "movement/ik/head_track_target.h"

#include "movement/ik/head_track.h"
#include "platform/physics/physics.h"
#include "platform/render/debug_draw.h"

namespace game {

ENUM(headTrackTarget::targetVisibilityTypes, None, Raycast);
COMPONENT(headTrackTarget,
          FIELDS(targetToLook, positionOffset, minDistanceToLook, visibilityTypes, tagsToLocate, useCustomLayer,
                 customLayer, showGizmo, gizmoColor, targetEnabled),
          METHODS(setEnableState, disableState));

Vec3 headTrackTarget::getLookPositon() const {
    return targetToLook ? targetToLook->position() + positionOffset : object->pointToWorld(positionOffset);
}

bool headTrackTarget::lookTargetVisible(Vec3 headPosition, LayerMask layer) const {
    const Vec3 point = getLookPositon();
    // A disabled target stays in the trackers' lists and merely fails here, so enabling it again
    // needs no new trigger entry.
    if (!targetEnabled || distance(headPosition, point) > minDistanceToLook) return false;
    if (visibilityTypes == targetVisibilityTypes::None) return true;

    const RayHit hit = Physics::castLine(headPosition, point, useCustomLayer ? customLayer : layer);
    // The look point may lie inside this object's own collider, so a hit on the object itself
    // counts as a clear view.
    const bool visible = !hit || hit.object == object;
    if (showGizmo) DebugDraw::line(headPosition, point, visible ? Color::green : Color::red);
    return visible;
}

void headTrackTarget::onFrame() {
    if (showGizmo) DebugDraw::sphere(getLookPositon(), 0.1f, gizmoColor);
}

void headTrackTarget::onTriggerEnter(Ref<Collider> other) {
    if (const auto tracker = headTrackOf(other)) tracker->checkHeadTrackTarget(this);
}

void headTrackTarget::onTriggerExit(Ref<Collider> other) {
    if (const auto tracker = headTrackOf(other)) tracker->removeHeadTrackTarget(this);
}

Ref<headTrack> headTrackTarget::headTrackOf(Ref<Collider> other) const {
    // The result is null for a tag that is not listed, which is why both trigger handlers test it.
    return tagsToLocate.contains(other->object->tag()) ? other->object->get<headTrack>() : nullptr;
}

} // namespace game
