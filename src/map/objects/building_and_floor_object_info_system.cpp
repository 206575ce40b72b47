/*
 * Hands the object last passed in, together with this trigger's building and floor, to the model,
 * which works out the indices and updates the object's map entry.
 */
#include "map/objects/building_and_floor_object_info_system.h"

#include "map/map_creator.h"

namespace game {

COMPONENT(buildingAndFloorObjectInfoSystem, FIELDS(mapCreatorManager, buildingParent, floorParent),
          STATE(currentObjectToChangeBuildingInfo),
          METHODS(setCurrentObjectToChangeBuildingInfo, setBuildingAndFloorInfoToObject));

void buildingAndFloorObjectInfoSystem::setBuildingAndFloorInfoToObject() {
    // Nothing has passed through yet.
    if (!currentObjectToChangeBuildingInfo) return;
    // The object stays stored, so a repeated call applies to it again.
    mapCreatorManager->setBuildingAndFloorInfoToObject(currentObjectToChangeBuildingInfo, buildingParent,
                                                       floorParent);
}

} // namespace game
