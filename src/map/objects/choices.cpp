/*
 * Fills the name lists that a map object's building, floor, part and icon type are chosen from,
 * and draws its gizmos. Buildings, floors and icon types come from the map system, parts from the
 * model. The lists keep the order of their source, so a position chosen in one can be stored as
 * the index. A stored index that is out of range leaves the matching name as it was.
 */
#include "map/map_creator.h"
#include "map/map_object_information.h"
#include "platform/render/debug_draw.h"

namespace game {

// The lists that laying out chooses building, floor, part and icon type from, and the drawing of the object's radius.

void mapObjectInformation::getCurrentMapManager() {
    // Replaces both references even when they are set, while the list calls below search only when
    // theirs is empty.
    mapManager = findComponent<mapSystem>();
    mapCreatorManager = findComponent<mapCreator>();
}

// The floor step also fills the part list when the object belongs to a part.
void mapObjectInformation::getMapObjectInformation() {
    getBuildingList();
    getFloorList();
    getMapIconTypeList();
}

void mapObjectInformation::getBuildingList() {
    if (!mapManager) mapManager = findComponent<mapSystem>();
    if (!mapManager) return;
    // Clearing waits until a map system is found, so without one the earlier list survives.
    buildingList.clear();
    if (mapManager->buildingList.empty()) {
        logInfo("Not buildings were found. To use the map object information component, first add and configure "
                "different floors in the map creator component. Checkthe documentation of the asset related to the "
                "Map System for a better explanation");
        return;
    }
    for (const Shared<mapSystem::buildingInfo>& building : mapManager->buildingList)
        buildingList.add(building->Name);
    if (buildingList.hasIndex(buildingIndex)) currentBuilding = buildingName = buildingList[buildingIndex];
}

void mapObjectInformation::getFloorList() {
    if (!mapManager) mapManager = findComponent<mapSystem>();
    if (!mapManager) return;
    floorList.clear();
    if (mapManager->buildingList.empty()) {
        logInfo("Not floors were found. To use the map object information component, first add and configure "
                "different floors in the map creator component. Checkthe documentation of the asset related to the "
                "Map System for a better explanation");
        return;
    }
    if (!mapManager->buildingList.hasIndex(buildingIndex)) return;
    // A missing floor object still adds an empty name to hold its place: with floors A, missing
    // and B, B stays at index 2.
    for (const Shared<mapSystem::floorInfo>& floor : mapManager->buildingList[buildingIndex]->floors)
        floorList.add(floor->floor ? floor->floor->name() : std::string());
    if (floorList.hasIndex(floorIndex)) currentFloor = floorList[floorIndex];
    if (belongToMapPart) getMapPartList();
}

void mapObjectInformation::getMapPartList() {
    // Unlike the other lists, this one is emptied before the search, so without a model no parts
    // remain to choose.
    mapPartList.clear();
    if (!findMapCreator()) return;
    const auto& buildings = mapCreatorManager->buildingList;
    if (!buildings.hasIndex(buildingIndex) || !buildings[buildingIndex]->buildingFloorsList.hasIndex(floorIndex)) {
        // Falls back to the first floor when either index is outside the model. The part list
        // stays empty until the next call.
        floorIndex = 0;
        return;
    }
    for (const Ref<SceneObject>& part : buildings[buildingIndex]->buildingFloorsList[floorIndex]->mapPartsList)
        mapPartList.add(part ? part->name() : std::string());
    if (mapPartList.hasIndex(mapPartIndex)) mapPartName = mapPartList[mapPartIndex];
}

void mapObjectInformation::getMapIconTypeList() {
    if (!mapManager) mapManager = findComponent<mapSystem>();
    if (!mapManager) return;
    typeNameList.clear();
    for (const mapIconType& type : mapManager->mapIconTypes)
        typeNameList.add(type.typeName);
}

// `showGizmo` governs both spheres; the one at the offset needs `offsetShowGizmo` as well.
void mapObjectInformation::drawGizmos() const {
    if (!showGizmo) return;
    DebugDraw::sphere(object->position(), triggerRadius, triggerColor);
    if (offsetShowGizmo) DebugDraw::sphere(object->position() + offset, offsetRadius, offsetGizmoColor);
}

} // namespace game
