/*
 * Keeps a clickable thing in step with the object it stands for, and tells the player's navigation
 * where to stand for it. The start looks up the collider and fixes which object is followed, so
 * the enabling call depends on it having run. Each frame then copies the followed position and, if
 * asked, draws the standing places. Pressing code asks for the place with the player's position at
 * that moment, so the answer can differ from one press to the next.
 */
#include "movement/point_and_click/point_and_click_element.h"

#include "movement/point_and_click/player_nav_mesh_system.h"
#include "platform/physics/collider.h"
#include "platform/render/debug_draw.h"

namespace game {

ENUM(pointAndClickElement::typeOfObject, device, vehicle, friend_, enemy);
COMPONENT(pointAndClickElement,
          FIELDS(elementEnabled, elementType, objectToUse, followObjectToUsePosition, activateElementEvent,
                 deactivateElementEvent, useElementTextInfo, elementTextInfo, useCustomElementName, customElementName,
                 useOnOffDeviceState, isPickup, activePanelAfterStopUse, disablePanelAfterUse, positionForNavMesh,
                 useFrontRearPositionForNavMesh, frontPositionForNavMesh, rearPositionForNavMesh,
                 useCustomElementMinDistance, customElementMinDistance, showGizmo, gizmoColor, gizmoRadius),
          STATE(usingElement), METHODS(setElementEnabledState, usePointAndClickElement, removeElement));

void pointAndClickElement::onStart() {
    mainCollider = object->get<Collider>();
    // Taken once, so a later change of objectToUse does not change what is followed.
    if (followObjectToUsePosition) objectToFollow = objectToUse;
    elementInstantiated = true;
}

void pointAndClickElement::onFrame() {
    if (followObjectToUsePosition && objectToFollow) object->setPosition(objectToFollow->position());
    if (!showGizmo) return;
    DebugDraw::sphere(object->position(), gizmoRadius, gizmoColor);
    if (useFrontRearPositionForNavMesh) {
        drawPlace(frontPositionForNavMesh);
        drawPlace(rearPositionForNavMesh);
    } else {
        drawPlace(positionForNavMesh);
    }
}

void pointAndClickElement::drawPlace(Ref<Transform> place) const {
    if (!place) return;
    DebugDraw::line(object->position(), place->position(), gizmoColor);
    DebugDraw::sphere(place->position(), gizmoRadius, gizmoColor);
}

void pointAndClickElement::setElementEnabledState(bool state) {
    // The collider is looked up in onStart(), and this guard keeps the call from using it earlier.
    // The panel is closed on enabling as well as on disabling.
    if (!elementInstantiated || !isEnabled()) return;
    elementEnabled = state;
    mainCollider->setEnabled(state);
    if (currentPlayerNavMeshSystem) currentPlayerNavMeshSystem->disablePanelInfo();
}

void pointAndClickElement::usePointAndClickElement() {
    // The flag flips first and the new state picks the event: the first call activates, the second
    // deactivates.
    usingElement = !usingElement;
    (usingElement ? activateElementEvent : deactivateElementEvent)();
}

Ref<Transform> pointAndClickElement::getPositionForNavMesh(Vec3 playerPosition) const {
    if (!useFrontRearPositionForNavMesh) return positionForNavMesh;
    // With the element at the origin facing +Z, a player at (1, 0, 2) gives 2 and is sent to the
    // front. One exactly at the side, at (3, 0, 0), gives 0 and is sent to the rear.
    const bool inFront = dot(object->forward(), playerPosition - object->position()) > 0;
    return inFront ? frontPositionForNavMesh : rearPositionForNavMesh;
}

} // namespace game
