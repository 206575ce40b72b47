/*
 * Registers the model's data and callable methods, and prepares the map when the scene starts.
 * Creation copies the bound maps into the list used for passing on changes and marks the parts of
 * switched-off floors as unrevealed. The start step then has the parts build their map tiles, so
 * the unrevealed state is already set by that time. Both steps and the general walk over parts go
 * through buildings, then floors, then parts, in list order.
 */
#include "map/map_creator.h"

#include "map/tiles/map_tile_builder.h"

namespace game {

// `mapPartsList` and `mapTileBuilderList` run in parallel: one part index addresses the scene
// object in the first and its tile builder in the second, so add, remove and reorder them
// together. `floorNumber` is independent of the floor's position in its building.
RECORD(mapCreator::floorInfo, FIELDS(Name, floorNumber, floor, floorEnabled, currentFloorParent, mapPart3dMeshesParent,
                                     triggerToChangeFloorList, mapPartsList, mapTileBuilderList));
// `buildingMapParent` is what triggers identify a building by, and the holders of 3D blocks are
// created under it. `buildingFloorsParent` is the object switched on and off to show or hide the
// building's flat map.
RECORD(mapCreator::buildingInfo,
       FIELDS(Name, buildingMapParent, buildingFloorsParent, buildingFloorsList, triggerToChangeBuildingList,
              triggerToChangeBuildingParent, useCameraPositionOnMapMenu, cameraPositionOnMapMenu, useCameraOffset,
              isCurrentMap, isInterior, buildingMapEnabled, triggerForDynamicObjectsList,
              triggerToChangeDynamicObjectsParent));
// Pairs one player with one map. An entry whose player has gone is dropped the next time a player
// is added.
RECORD(mapCreator::mapSystemInfo, FIELDS(Name, playerSceneObject, mainMapSystem));
// Bundles the place and the on or off state into one value, so that the tool overloads registered
// below take a single argument.
RECORD(mapCreator::toolPlace, FIELDS(building, floor, index, state));
// The bindings in `mapSystemInfoList` are a field, while `mapSystemList` is state, rebuilt from
// them on creation. Members are listed by name, so renaming one in the class means renaming it
// here too. A method whose name has several signatures is listed with the parameter type of the
// one meant, as with `changeCurrentBuilding`, which also exists with an index and a character.
COMPONENT(mapCreator,
          FIELDS(buildingList, layerToPlaceElements, useRaycastToPlaceElements, mapPartEnabledTriggerScale,
                 enabledTriggerGizmoColor, floorMaterial, triggerToChangeBuildingTemplate, triggerToChangeFloorTemplate,
                 triggerToChangeDynamicObjectTemplate, mapLayer, showGizmo, showMapPartsGizmo, showMapPartsTextGizmo,
                 showMapPartEnabledTrigger, useSameLineColor, mapLinesColor, showBuildingTriggersLine,
                 buildingTriggersLineColor, showBuildingTriggers, buildingTriggersColor, showBuildingTriggersCubes,
                 buildingTriggersCubesColor, showFloorTriggersLine, floorTriggersLineColor, showFloorTriggers,
                 floorTriggersColor, showFloorTriggersCubes, floorTriggersCubesColor, gizmoLabelColor,
                 useHandleForVertex, (handleRadius, "m", 0), showVertexHandles, generate3dMeshesActive,
                 generate3dMeshesShowGizmo, generateFull3dMapMeshes, mapPart3dMeshMaterial, mapPart3dMaterialColor,
                 (mapPart3dOffset, "m"), (mapPart3dHeight, "m"), mapSystemInfoList, mapIconTypes,
                 floorsConfiguredByTriggers, updateAllMapTilesEveryFrame, generate3dMapPartMesh,
                 lastMapObjectInformationIDAssigned),
          STATE(mapSystemList, currentBuildingInfoToUse, currentFloorInfoToUse, currentCharacterToUse,
                currentPlayerDetected),
          METHODS(getAndIncreaselastMapObjectInformationIDAssigned, setlastMapObjectInformationIDAssignedValue,
                  setCurrentMapPartIndex, setCurrentObjectToChangeBuildingInfo, getPlayerSceneObject,
                  changeCurrentFloor, setCurrentBuildingByBuildingIndex, addNewBuilding, addNewFloor, addNewMapPart,
                  removeAllFloors, renameBuilding, removeBuilding, removeAllBuildings, addCameraPositionOnMapMenu,
                  getAllBuildings, addTriggerToChangeBuilding, removeTriggerToChangeBuildingList,
                  removeTriggerToDynamicObjectList, selectChangeBuildingTrigger, selectDynamicObjectsTrigger,
                  selectCurrentFloorTrigger, enableOrDisableAllBuildings, updateMapPart3dMeshPosition,
                  enableOrDisableMapPart3dMesh, removeMapPart3dMesh, generateMapPart3dMesh,
                  setGenerate3dMapPartMeshState, calculateAllMapTileMesh, removeAllMapTileMesh,
                  setMapObjectInformationID, updateMapObjectInformationMapSystem, setMapIconTypes, updateComponent,
                  drawGizmos),
          OVERLOAD(changeCurrentBuilding, Ref<SceneObject>),
          OVERLOAD(addNewMapPartFromMapCreator, const mapCreator::toolPlace&), OVERLOAD(removeMapPart, const mapCreator::toolPlace&),
          OVERLOAD(removeAllMapParts, const mapCreator::toolPlace&), OVERLOAD(removeFloor, const mapCreator::toolPlace&),
          OVERLOAD(renameFloor, const mapCreator::toolPlace&), OVERLOAD(GetAllFloorParts, const mapCreator::toolPlace&),
          OVERLOAD(addTriggerToChangeFloor, const mapCreator::toolPlace&), OVERLOAD(addTriggerToDynamicObject, const mapCreator::toolPlace&),
          OVERLOAD(enableOrDisableBuilding, const mapCreator::toolPlace&), OVERLOAD(enableOrDisableAllFloorParts, const mapCreator::toolPlace&),
          OVERLOAD(setGenerate3dMapPartMeshStateToFloor, const mapCreator::toolPlace&));

void mapCreator::onCreate() {
    // Copies the maps in binding order, empty ones included; those are the entries that passing on
    // a registration later warns about.
    for (const mapSystemInfo& binding : mapSystemInfoList)
        mapSystemList.add(binding.mainMapSystem);
    // Without a binding there is no map to serve, so it returns before the pass over the floors,
    // and their parts keep the state they were saved with.
    if (mapSystemInfoList.empty()) {
        logWarning("The Map System and the Map Creator are not configured correctly. If both objects are in the scene, go "
                "to Map System inspector, Map Floor And Icons, and press Search Floor List, to assign the created map "
                "floors to the map system");
        return;
    }
    // A floor that is off starts with every part unrevealed.
    for (const Shared<buildingInfo>& building : buildingList)
        for (const Shared<floorInfo>& floor : building->buildingFloorsList)
            if (!floor->floorEnabled)
                for (const Ref<mapTileBuilder>& part : floor->mapTileBuilderList)
                    if (part) part->setMapPartEnabledState(false); // The start step warns of a missing one.
}

// Builds the tiles floor by floor. A missing builder is logged and skipped, so the parts after it
// are still built.
void mapCreator::onStart() {
    for (const Shared<buildingInfo>& building : buildingList)
        for (const Shared<floorInfo>& floor : building->buildingFloorsList)
            for (int index = 0; index < floor->mapTileBuilderList.size(); ++index) {
                // The index restarts at 0 on every floor, so the number in the warning is a
                // position within one floor's list, not a count over the whole map.
                const Ref<mapTileBuilder> part = floor->mapTileBuilderList[index];
                if (part)
                    part->createMapTileElement();
                else
                    logWarning(fmt::format("Warning: there is a map tile builder element in the list which is not "
                                           "assigned correctly with index {}, use the button to get all floor parts",
                                           index));
            }
}

// With `onlyFloorsOff` set, it visits just the parts of floors whose `floorEnabled` is off;
// otherwise it visits them all. Each part is dereferenced without a test, so the lists must hold
// no empty entries when this is called, whereas the creation and start steps step over them.
void mapCreator::forEachPart(const std::function<void(mapTileBuilder&)>& call, bool onlyFloorsOff) const {
    for (const Shared<buildingInfo>& building : buildingList)
        for (const Shared<floorInfo>& floor : building->buildingFloorsList)
            if (!onlyFloorsOff || !floor->floorEnabled)
                for (const Ref<mapTileBuilder>& part : floor->mapTileBuilderList)
                    call(*part);
}

} // namespace game
