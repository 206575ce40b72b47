// A rail's listing, how it takes and gives back a board, and the travel along its waypoints.

#include "vehicles/hover/hover_board_way_points.h"

namespace game {

COMPONENT(hoverBoardWayPoints,
          FIELDS(wayPoints, wayPointElement, (movementSpeed, "m/s", 0), moveInOneDirection,
                 (extraRotation, "degrees"), (forceAtEnd, "m/s"), (railsOffset, "m"), (extraScale, ""),
                 (triggerRadius, "m", 0), vehicleTag, modifyMovementSpeedEnabled, (maxMovementSpeed, "", 0),
                 (minMovementSpeed, "", 0), (modifyMovementSpeed, "1/s", 0), showGizmo, gizmoLabelColor,
                 (gizmoRadius, "m", 0), useHandleForVertex, (handleRadius, "m", 0), handleGizmoColor,
                 showVertexHandles),
          STATE(inside, i, currentVehicle, currentvehicleCamera, moving, currentVehicleHUDManager,
                currentHoverBoardController, currentVerticalDirection, speedMultiplier,
                (currentMovementSpeed, "m/s")),
          CODE_ONLY(movement),
          METHODS(addNewWayPoint, addNewWayPointAtIndex, removeWaypoint, renameAllWaypoints,
                  updateComponent, DrawGizmos));

RECORD(hoverBoardWayPoints::wayPointsInfo, FIELDS(Name, wayPoint, direction, trigger, railMesh));

void hoverBoardWayPoints::onTriggerEnter(Ref<Collider>) { notBuilt("hoverBoardWayPoints::onTriggerEnter"); }
void hoverBoardWayPoints::onTriggerExit(Ref<Collider>) { notBuilt("hoverBoardWayPoints::onTriggerExit"); }
void hoverBoardWayPoints::pickOrReleaseVehicle(bool, bool) { notBuilt("hoverBoardWayPoints::pickOrReleaseVehicle"); }
void hoverBoardWayPoints::addNewWayPoint() { notBuilt("hoverBoardWayPoints::addNewWayPoint"); }
void hoverBoardWayPoints::addNewWayPointAtIndex(int) { notBuilt("hoverBoardWayPoints::addNewWayPointAtIndex"); }
void hoverBoardWayPoints::removeWaypoint(int) { notBuilt("hoverBoardWayPoints::removeWaypoint"); }
void hoverBoardWayPoints::renameAllWaypoints() { notBuilt("hoverBoardWayPoints::renameAllWaypoints"); }
void hoverBoardWayPoints::DrawGizmos() { notBuilt("hoverBoardWayPoints::DrawGizmos"); }

} // namespace game
