/*
 * Describes a room as an outline of points seen from above plus a lowest and a highest height, and
 * edits and draws it. The tests read a flat copy of the outline, which updateComponent fills with
 * world x and z, so it must run after points are added, removed or moved.
 */
#include "movement/gravity/room/zero_gravity_room_system.h"

#include "platform/render/debug_draw.h"

namespace game {

/// By the even-odd rule: a ray from a point inside crosses the outline an odd number of times.
bool zeroGravityRoomSystem::ContainsPoint(Vec2 point) const {
    bool inside = false;
    // Starting from the last point includes the edge that closes the outline.
    for (int i = 0, previous = roomPoints2DList.size() - 1; i < roomPoints2DList.size(); previous = i++) {
        const Vec2 from = roomPoints2DList[previous];
        const Vec2 to = roomPoints2DList[i];
        // Skips edges that do not cross the point's height, level ones included, so the division
        // behind the next line is not by zero.
        if ((from.y >= point.y) == (to.y >= point.y)) continue;
        // In a square from 0 to 4, point (1, 1) lies left of the edge at 4 but not of the one at
        // 0: one flip, so inside.
        if (point.x < lerp(from.x, to.x, inverseLerp(from.y, to.y, point.y))) inside = !inside;
    }
    return inside;
}

bool zeroGravityRoomSystem::checkInsideFarthestPosition(Vec3 position) const {
    return position.y > lowestPointPosition->position().y && position.y < highestPointPoisition->position().y;
}

void zeroGravityRoomSystem::updateComponent() {
    roomPoints2DList.clear();
    roomCenter = {};
    for (const Ref<Transform>& point : roomPointsList) {
        roomPoints2DList.add({point->position().x, point->position().z});
        // Summing shares gives the mean of the corners; an empty list leaves the centre at zero.
        roomCenter += point->position() / static_cast<float>(roomPointsList.size());
    }
}

void zeroGravityRoomSystem::renameRoomPoints() {
    for (int i = 0; i < roomPointsList.size(); ++i)
        roomPointsList[i]->setName(std::to_string(i + 1));
}

// With an empty list the index is -1, so the point gets no offset and is inserted at 0.
void zeroGravityRoomSystem::addRoomPoint() { addRoomPoint(roomPointsList.size() - 1); }

void zeroGravityRoomSystem::addRoomPoint(int index) {
    const Ref<Transform> point = createObject("", object);
    if (roomPointsList.hasIndex(index))
        point->setLocalPosition(roomPointsList[index]->localPosition() +
                                (Vec3::right + Vec3::forward) * offsetOnNewRoomPoint);
    // Goes right after its neighbour: index 2 puts it at 3, and the renaming then shifts the later
    // numbers.
    roomPointsList.insert(index + 1, point);
    renameRoomPoints();
}

void zeroGravityRoomSystem::removeRoomPoint(int index) {
    destroyNow(roomPointsList[index]);
    roomPointsList.removeAt(index);
}

void zeroGravityRoomSystem::removeAllRoomPoints() {
    while (!roomPointsList.empty())
        removeRoomPoint(0);
}

void zeroGravityRoomSystem::drawShape() {
    const Vec3 markSize = Vec3::one * 0.3f;
    for (int i = 0; i < roomPointsList.size(); ++i) {
        const Vec3 corner = roomPointsList[i]->position();
        DebugDraw::line(corner, roomPointsList[(i + 1) % roomPointsList.size()]->position(), linesColor);
        if (useHandleForWaypoints) DebugDraw::box(Bounds::around(corner, markSize), gizmoLabelColor);
    }
    for (const Ref<Transform>& height : {lowestPointPosition, highestPointPoisition})
        if (height) DebugDraw::box(Bounds::around(height->position(), markSize), gizmoLabelColor);
    DebugDraw::box(Bounds::around(roomCenter, centerGizmoScale), roomCenterColor);
}

} // namespace game
