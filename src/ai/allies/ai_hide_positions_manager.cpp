/*
 * Adds hide positions to the list and, while showGizmo is on, draws them every frame. The list is
 * shared by both, and its last entry decides where the next position goes.
 */
#include "ai/allies/ai_hide_positions_manager.h"

#include "platform/render/debug_draw.h"

#include <fmt/format.h>

namespace game {

COMPONENT(AIHidePositionsManager, FIELDS(hidePositionList, showGizmo, (gizmoRadius, "m", 0)),
          METHODS(addNewWayPoint));

void AIHidePositionsManager::addNewWayPoint() {
    const Vec3 position = hidePositionList.empty()
                              ? object->position()
                              : hidePositionList.last()->position() + hidePositionList.last()->forward();
    // The number is taken before the new point joins the list, so names start at 1: with two
    // entries, the new one is "3".
    const Ref<SceneObject> point = createObject(fmt::format("{}", hidePositionList.size() + 1), object);
    point->setPosition(position);
    hidePositionList.add(point);
}

// Drawn while gizmos are shown: a sphere at each position, and a line from it to the manager.

void AIHidePositionsManager::onFrame() {
    if (showGizmo) drawGizmos();
}

void AIHidePositionsManager::drawGizmos() const {
    for (const Ref<Transform>& point : hidePositionList) {
        // An empty entry is skipped, since its position is read below.
        if (!point) continue;
        DebugDraw::sphere(point->position(), gizmoRadius, Color::yellow);
        DebugDraw::line(point->position(), object->position(), Color::white);
    }
}

} // namespace game
