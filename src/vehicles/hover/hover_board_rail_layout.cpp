// Authoring a rail: adding, inserting, removing and numbering its waypoints, and the layout pass that points each
// direction marker at the next waypoint.

#include "platform/physics/collider.h"
#include "platform/render/debug_draw.h"
#include "platform/render/renderer.h"
#include "vehicles/hover/hover_board_way_points.h"

namespace game {

namespace {

// Builds and edits the wayPoints list, whose order is the order of travel, and shapes each
// waypoint's parts to fit its neighbours. A new waypoint is cloned from wayPointElement, then
// recordOf looks up its marker, trigger and mesh once so that later code can use the record alone.
// Numbers are the list index plus one, padded to three digits: 7 becomes 007. DrawGizmos does more
// than draw, since layOut also rewrites marker rotations, scales, trigger radii and rail heights.
std::string threeDigits(int number) { return fmt::format("{:03}", number); }

/// Where a new waypoint goes after `wayPoint`: a metre along its forward.
Vec3 oneAhead(Ref<Transform> wayPoint) { return wayPoint->position() + wayPoint->forward(); }

} // namespace

void hoverBoardWayPoints::addNewWayPoint() {
    // The first waypoint of an empty rail sits at the rail's own position.
    const Vec3 position = wayPoints.empty() ? object->position() : oneAhead(wayPoints.last().wayPoint);
    const int number = wayPoints.size() + 1;
    wayPoints.add(recordOf(createWayPoint(position, number), number));
}

// The index must name an existing waypoint unless the list is empty, because the position is read
// from that entry.
void hoverBoardWayPoints::addNewWayPointAtIndex(int index) {
    const Vec3 position = wayPoints.empty() ? object->position() : oneAhead(wayPoints[index].wayPoint);
    wayPoints.insert(index, recordOf(createWayPoint(position, index + 1), index + 1));
    // The insert shifts later entries up by one, so inserting at index 1 of 001, 002, 003 leaves
    // two waypoints called 002 until this runs.
    renameAllWaypoints();
}

void hoverBoardWayPoints::removeWaypoint(int index) {
    // Destroyed before the record goes, as afterwards the same index would name the following
    // waypoint. Later waypoints keep their old numbers until renameAllWaypoints is called.
    destroyNow(wayPoints[index].wayPoint);
    wayPoints.removeAt(index);
}

void hoverBoardWayPoints::renameAllWaypoints() {
    for (int k = 0; k < wayPoints.size(); ++k) {
        wayPointsInfo& record = wayPoints[k];
        // An entry whose waypoint is gone is passed over but still uses up its number.
        if (!record.wayPoint) continue;
        record.Name = std::to_string(k + 1);
        record.wayPoint->setName(threeDigits(k + 1));
        // Keeps the scene hierarchy in the same order as the list.
        record.wayPoint->setSiblingIndex(k);
    }
}

Ref<Transform> hoverBoardWayPoints::createWayPoint(Vec3 position, int number) {
    const Ref<SceneObject> created = clone(wayPointElement, position, Quat::identity, object);
    created->setName(threeDigits(number));
    return created;
}

hoverBoardWayPoints::wayPointsInfo hoverBoardWayPoints::recordOf(Ref<Transform> wayPoint, int number) const {
    wayPointsInfo record;
    record.Name = threeDigits(number);
    record.wayPoint = wayPoint;
    // The template must have the direction marker as its first child.
    record.direction = wayPoint->children()[0];
    // Hidden children are searched too, so a template with its trigger or mesh switched off still
    // gives a complete record.
    record.trigger = wayPoint->getInChildren<CapsuleCollider>(Search::includeHidden);
    const Ref<MeshRenderer> mesh = wayPoint->getInChildren<MeshRenderer>(Search::includeHidden);
    if (mesh) record.railMesh = mesh->object;
    return record;
}

void hoverBoardWayPoints::DrawGizmos() {
    if (!showGizmo) return;
    for (int k = 0; k < wayPoints.size(); ++k)
        if (wayPoints[k].wayPoint && wayPoints[k].direction) layOut(k);
}

void hoverBoardWayPoints::layOut(int index) {
    const wayPointsInfo& point = wayPoints[index];
    const Vec3 here = point.wayPoint->position();
    DebugDraw::sphere(here, gizmoRadius, Color::yellow);
    if (index + 1 < wayPoints.size()) {
        const Vec3 next = wayPoints[index + 1].wayPoint->position();
        DebugDraw::line(here, next);
        point.direction->lookAt(next);
        const float span = distance(here, next);
        // The marker is stretched along its forward only: a span of 4 with extraScale 0.25 gives a
        // length of 5.
        point.direction->setLocalScale({1, 1, span + span * extraScale});
        DebugDraw::ray(here, point.direction->forward(), Color::green);
    } else if (index > 0) {
        // The last waypoint has no next one to face, so its marker continues the line from the
        // previous waypoint. The ride runs out along that forward. A lone waypoint takes neither
        // branch and keeps its marker as it is.
        const Vec3 previous = wayPoints[index - 1].wayPoint->position();
        point.direction->setRotation(Quat::look(point.direction->position() - previous));
        DebugDraw::ray(point.direction->position(), point.direction->forward(), Color::green);
        point.direction->setLocalScale(Vec3::one);
    }
    point.trigger->setRadius(triggerRadius);
    const Vec3 rail = point.railMesh->localPosition();
    // Only the height changes; sideways and lengthwise offsets of the mesh are kept.
    point.railMesh->setLocalPosition({rail.x, railsOffset, rail.z});
}

} // namespace game
