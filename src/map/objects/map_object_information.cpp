/*
 * Registers its object on the players' maps and adds its screen marker, from settings laid out in
 * the scene or filled in by other code before the start step. `createMapIconInfo` picks one of two
 * roles, a marker that ends when reached or an ordinary map object, and both go through the same
 * two helpers. The model and the screen marker system are looked up when first needed and then
 * kept. Either may be absent, and the other half still works.
 */
#include "map/map_object_information.h"

#include "hud/markers/screen_objectives_system.h"
#include "map/map_creator.h"

namespace game {

// The chosen names and the lists they came from are saved next to the indices. The one-time part
// check and the shared map record are state, as they belong to the running scene.
COMPONENT(mapObjectInformation,
          FIELDS(name, description, (offsetRadius, "m", 0), showOffScreenIcon, showMapWindowIcon, showDistance,
                 isActivate, visibleInAllBuildings, visibleInAllFloors, calculateFloorAtStart, useCloseDistance,
                 (triggerRadius, "m", 0), triggerColor, gizmoLabelOffset, gizmoLabelColor, typeIndex, typeName,
                 typeNameList, floorIndex, currentFloor, floorList, extraIconSizeOnMap, followCameraRotation,
                 (offset, "m"), mapManager, useCustomObjectiveColor, objectiveColor, removeCustomObjectiveColor,
                 (objectiveOffset, "m"), removeComponentWhenObjectiveReached, disableWhenPlayerHasReached,
                 buildingIndex, buildingName, buildingList, currentBuilding, belongToMapPart, mapPartName, mapPartList,
                 mapPartIndex, mapCreatorManager, useCustomValues, ID, callEventWhenPointReached, pointReachedEvent,
                 useEventsOnChangeFloor, useEventOnEnabledFloor, evenOnEnabledFloor, useEventOnDisabledFloor,
                 evenOnDisabledFloor, canChangeBuildingAndFloor, activateAtStart, offsetGizmoColor, offsetShowGizmo,
                 showGizmo, objectiveIconName, setCustomCompassSettings, useCompassIcon, compassIconTemplate,
                 verticalOffset, screenObjectivesManager),
          STATE(checkMapPart, currentMapObjectInfo),
          METHODS(createMapIconInfo, addMapObject, removeMapObject, getIconTypeIndexByName, changeMapObjectIconFloor,
                  changeMapObjectIconFloorByPosition, enableSingleMapIconByID, checkPointReachedEvent,
                  setNewBuildingAndFloorIndexByInspector, setNewBuildingIndex, setNewFloorIndex, assignID,
                  getBuildingIndex, getFloorIndex, removeComponentWhenObjectiveReachedEnabled, getCurrentMapManager,
                  getMapObjectInformation, getBuildingList, getFloorList, getMapPartList, getMapIconTypeList,
                  updateComponent, drawGizmos));

// With the option off the object stays off the maps until `createMapIconInfo` is called.
void mapObjectInformation::onStart() {
    if (activateAtStart) createMapIconInfo();
}

// Searches again on each call while nothing has been found, so a model that appears later is still
// picked up. The result tells the caller whether the reference can be used.
bool mapObjectInformation::findMapCreator() {
    if (!mapCreatorManager) mapCreatorManager = findComponent<mapCreator>();
    return static_cast<bool>(mapCreatorManager);
}

bool mapObjectInformation::findScreenObjectives() {
    if (!screenObjectivesManager) screenObjectivesManager = findComponent<screenObjectivesSystem>();
    return static_cast<bool>(screenObjectivesManager);
}

void mapObjectInformation::createMapIconInfo() {
    // The maps take -1 as belonging to no part, so a leftover index from laying out must not reach
    // them.
    if (!belongToMapPart) mapPartIndex = -1;
    // The icon is chosen by type name, so an object without one gets neither a map icon nor a
    // screen marker.
    if (typeName.empty()) {
        logWarning("Object without map object information configurated " + object->name());
        return;
    }
    if (disableWhenPlayerHasReached) {
        // Reached-marker role: the map icon has no number and no part, and keeps its configured floor.
        if (showMapWindowIcon && findMapCreator()) registerOnMaps(typeName, false, -1, -1);
        // Added whether or not the map icon was wanted or a model was found. The marker takes its
        // icon from the type name here, and this is the role that uses `objectiveOffset`.
        addScreenMarker(typeName, objectiveOffset);
        return;
    }
    if (findMapCreator()) registerOnMaps(typeName, calculateFloorAtStart, ID, mapPartIndex);
    // In the ordinary role the marker is optional, with an icon name of its own and no offset.
    if (useCustomValues) addScreenMarker(objectiveIconName, 0);
}

// Holds the arguments both roles share; the four parameters are what differs between them. It uses
// `mapCreatorManager` without a test, so callers make sure of it first.
void mapObjectInformation::registerOnMaps(const std::string& iconTypeName, bool calculateFloor, int iconID,
                                          int partIndex) {
    mapCreatorManager->addMapObject(visibleInAllBuildings, visibleInAllFloors, calculateFloor, object, iconTypeName,
                                    iconID, partIndex, offset.x, offset.y, offset.z, extraIconSizeOnMap,
                                    verticalOffset, buildingIndex, followCameraRotation, setCustomCompassSettings,
                                    useCompassIcon, compassIconTemplate);
}

void mapObjectInformation::addScreenMarker(const std::string& markerName, float iconOffset) {
    // A scene without screen markers shows the object on the map only.
    if (!findScreenObjectives()) return;
    screenObjectivesManager->addElementToScreenObjectiveList(object, useCloseDistance, triggerRadius,
                                                             showOffScreenIcon, showDistance, markerName,
                                                             useCustomObjectiveColor, objectiveColor,
                                                             removeCustomObjectiveColor, iconOffset);
}

// Registers under the given type without storing it in `typeName`. It does not search for the
// model, so it does nothing until some earlier call has found one.
void mapObjectInformation::addMapObject(const std::string& newTypeName) {
    if (mapCreatorManager) registerOnMaps(newTypeName, calculateFloorAtStart, ID, mapPartIndex);
}

// The screen marker system is searched for if need be, but the map side relies on the reference
// that registering has already set. `false` says that the object is not a path element.
void mapObjectInformation::removeMapObject() {
    if (findScreenObjectives()) screenObjectivesManager->removeSceneObjectFromList(object);
    if (mapCreatorManager) mapCreatorManager->removeMapObject(object, false);
}

// Changes settings only. They take effect when the icon is created, so this has to be called
// before that.
void mapObjectInformation::setPathElementInfo(bool showOffScreen, bool showMapWindow, bool showDistanceInfo) {
    showGizmo = true;
    showOffScreenIcon = showOffScreen;
    showMapWindowIcon = showMapWindow;
    showDistance = showDistanceInfo;
    typeName = "Path Element";
}

// An unknown type leaves index and name untouched: with type 2 set, a name that is not found keeps
// type 2. Index and name change together, so they stay in step.
void mapObjectInformation::getIconTypeIndexByName(const std::string& iconTypeName) {
    if (!mapManager) return;
    const int index = mapManager->getIconTypeIndexByName(iconTypeName);
    if (index == -1) return;
    typeIndex = index;
    typeName = iconTypeName;
}

// Overwrites the laid-out settings in one go, and has to run before the icon is created, which is
// when they are read.
void mapObjectInformation::setCustomValues(bool newVisibleInAllBuildings, bool newVisibleInAllFloors,
                                           bool newCalculateFloorAtStart, bool newUseCloseDistance,
                                           bool newShowOffScreenIcon, bool newShowMapWindowIcon, bool newShowDistance,
                                           float newTriggerRadius, Color newObjectiveColor,
                                           const std::string& newObjectiveIconName, bool newUseCustomObjectiveColor,
                                           bool newRemoveCustomObjectiveColor) {
    visibleInAllBuildings = newVisibleInAllBuildings;
    visibleInAllFloors = newVisibleInAllFloors;
    calculateFloorAtStart = newCalculateFloorAtStart;
    useCloseDistance = newUseCloseDistance;
    showOffScreenIcon = newShowOffScreenIcon;
    showMapWindowIcon = newShowMapWindowIcon;
    showDistance = newShowDistance;
    triggerRadius = newTriggerRadius;
    objectiveColor = newObjectiveColor;
    objectiveIconName = newObjectiveIconName;
    useCustomObjectiveColor = newUseCustomObjectiveColor;
    removeCustomObjectiveColor = newRemoveCustomObjectiveColor;
    // Without this flag an ordinary map object would show on the map but get no screen marker.
    useCustomValues = true;
}

} // namespace game
