// The objects registered on this map: a record each, with its icon, label and compass icon, its building, floor and
// part, and the switches that other systems pull through the model.

#include "hud/markers/screen_objectives_system.h"
#include "map/map_object_information.h"
#include "map/map_system.h"

namespace game {

// Positions in this list aren't lasting handles, since a removal shifts the records behind it; the
// code finds a record again by its object or its ID.
CONCERN(mapSystem, STATE(mapObjects));

// A new object gets a record, its icons, a building and a floor. For one already registered, only
// the type and the compass arguments have an effect; its building, floor, part, ID and offsets
// stay as first given.
void mapSystem::addMapObject(bool visibleInAllBuildings, bool visibleInAllFloors, bool calculateFloorAtStart,
                             Ref<SceneObject> obj, const std::string& typeName, int ID, int mapPartIndex,
                             float offsetX, float offsetY, float offsetZ, float extraIconSizeOnMap,
                             float verticalOffset, int buildingIndex, bool followCameraRotation,
                             bool setCustomCompassSettings, bool useCompassIcon, Ref<SceneObject> compassIconTemplate) {
    // The lookup by object keeps a single record for each object however often it is registered.
    const int present = recordIndexOf(obj);
    Shared<mapObjectInfo> record =
        present >= 0 ? mapObjects[present]
                     : Shared<mapObjectInfo>::make({.name = typeName,
                                                    .buildingIndex = buildingIndex,
                                                    .offset = {offsetX, offsetY, offsetZ},
                                                    .visibleAllFloors = visibleInAllFloors,
                                                    .visibleAllBuildings = visibleInAllBuildings,
                                                    .extraIconSizeOnMap = extraIconSizeOnMap,
                                                    .followCameraRotation = followCameraRotation});
    if (present >= 0) dropIcons(*record); // Registering again changes only the icon, which comes on again.

    // An unknown type gives a warning and no icon, but a new object is still recorded, with its
    // floor and ID. One registered before has already lost its old icons at this point.
    const int kind = getIconTypeIndexByName(typeName);
    if (kind >= 0) {
        giveIcon(*record, mapIconTypes[kind], obj);
        // The caller's template is passed on only when both flags are set. Otherwise the null lets
        // the kind's own compass settings decide.
        giveCompassIcon(*record, obj, setCustomCompassSettings && useCompassIcon ? compassIconTemplate : nullptr,
                        verticalOffset, mapIconTypes[kind]);
        // The old label went with the old icon, so it is made again here. A new record gets its
        // label further down, after its name and floor have been settled.
        if (present >= 0 && useTextInIcons) addMapTextIcon(record);
    } else {
        logWarning("WARNING: the icon type " + typeName +
                   " is not configured in the map icon manager, check the configuration in the map system inspector");
    }
    if (present >= 0) return;

    // Set before the floor is worked out, because takeFloorByHeight measures from this object and
    // the warning in takeComponentSettings names it.
    record->mapObject = obj;
    const Ref<mapObjectInformation> information = obj->get<mapObjectInformation>();
    if (information) takeComponentSettings(record, information, calculateFloorAtStart);
    // Height decides for objects without the component, or when it is asked for. Otherwise the
    // floor set on the component counts, and an object visible on all floors is given none.
    if (!information || calculateFloorAtStart) takeFloorByHeight(*record);
    if (kind >= 0 && useTextInIcons) addMapTextIcon(record);
    record->ID = ID;
    record->mapPartIndex = mapPartIndex;
    // A new record joins the list only when its fields are filled in, so loops over mapObjects
    // don't meet it half done.
    mapObjects.add(record);
}

// A linear search that answers -1 when the object has no record.
int mapSystem::recordIndexOf(Ref<SceneObject> obj) const {
    for (int index = 0; index < mapObjects.size(); ++index) {
        if (mapObjects[index]->mapObject == obj) return index;
    }
    return -1;
}

// The pressed-icon marker may sit on the icon, and would go with it.
void mapSystem::dropIcons(mapObjectInfo& record) {
    checkCurrentMapIconPressedParent();
    if (record.mapIcon) destroy(record.mapIcon->object); // Its label goes with it.
    // The references are cleared along with the objects, because the record lives on and may not
    // be given new icons.
    record.mapIcon = nullptr;
    if (record.compassIcon && record.compassIcon->iconSceneObject) destroy(record.compassIcon->iconSceneObject);
    record.compassIcon = {};
}

// Clones the kind's icon into the map window and names it after both the template and the object.
void mapSystem::giveIcon(mapObjectInfo& record, const mapIconType& kind, Ref<SceneObject> obj) {
    const Ref<SceneObject> icon = clone(kind.icon->object, mapWindow->object->position(), Quat::identity,
                                        mapWindow->object);
    icon->setLocalScale(Vec3::one);
    icon->setName(kind.icon->object->name() + " (" + obj->name() + ")");
    // Stored again because a repeated registration may bring another type than the one the record
    // was made with.
    record.typeName = kind.typeName;
    record.mapIcon = icon->get<Widget>();
    // Both switches go on, so registering again also brings back an icon that was switched off by
    // ID or by map part.
    record.isActivated = record.mapPartOwnerFound = true;
}

// The object's own compass settings, when it has them, win over its kind's.
void mapSystem::giveCompassIcon(mapObjectInfo& record, Ref<SceneObject> obj, Ref<SceneObject> customTemplate,
                                float customOffset, const mapIconType& kind) {
    Ref<SceneObject> iconTemplate = customTemplate;
    // Template and offset belong together: the kind's offset is taken only along with the kind's
    // template, never with a custom one.
    float offset = customOffset;
    if (!iconTemplate && kind.useCompassIcon) {
        iconTemplate = kind.compassIconTemplate;
        offset = kind.verticalOffset;
    }
    // With neither template, the object simply has no compass icon and the record's entry stays
    // empty.
    if (!iconTemplate) return;
    const Ref<SceneObject> icon = clone(iconTemplate, compassElementsParent->object);
    icon->setLocalScale(Vec3::one);
    record.compassIcon = addCompassIcon(obj, icon, offset, true);
    // At its bearing at once, as the next pass would place it: until then it stood in the strip's middle, over the
    // letter there.
    if (compassEnabled && player) {
        followOnTheCompass();
        placeCompassIcon(*record.compassIcon);
    }
}

// Takes the floor and the name from the object's component, and links the two when the component
// reacts to floors or can change them. The record comes as a Shared because that handle is passed
// on to the component at the end.
void mapSystem::takeComponentSettings(const Shared<mapObjectInfo>& shared, Ref<mapObjectInformation> information,
                                      bool calculateFloorAtStart) {
    mapObjectInfo& record = *shared;
    if (!calculateFloorAtStart && !record.visibleAllFloors) {
        const int floor = information->floorIndex;
        // The building is tested before its floors are reached. If either index is out of range,
        // the record stays without an assigned floor.
        if (buildingList.hasIndex(record.buildingIndex) && buildingList[record.buildingIndex]->floors.hasIndex(floor)) {
            record.floorNumber = buildingList[record.buildingIndex]->floors[floor]->floorNumber;
            record.floorIndex = floor;
            record.hasFloorAssigned = true;
        } else {
            logWarning("WARNING: map object for " + record.mapObject->name() +
                       " hasn't been configured properly, please check its settings");
        }
    }
    // Replaces the type name that the record was created with.
    record.name = information->name;
    // A component with neither ability lends only its name; the record then keeps no reference to
    // it.
    if (!information->useEventsOnChangeFloor && !information->canChangeBuildingAndFloor) return;
    record.hasMapObjectInformation = true;
    record.mapObjectInformationManager = information;
    if (information->useEventsOnChangeFloor) record.useEventsOnChangeFloor = true;
    if (information->canChangeBuildingAndFloor) information->currentMapObjectInfo = shared;
}

// The floor whose height is nearest the object's, within its building; the first of equals wins.
void mapSystem::takeFloorByHeight(mapObjectInfo& record) {
    // Without a valid building there are no floors to compare, so the record keeps the floor
    // fields it came with.
    if (!buildingList.hasIndex(record.buildingIndex)) {
        logWarning("WARNING: the building index found is bigger than the actual list of buildings, check the settings "
                   "on the map are correct");
        return;
    }
    const List<Shared<floorInfo>>& candidates = buildingList[record.buildingIndex]->floors;
    const float height = record.mapObject->position().y;
    float closestDistance = 0;
    for (int index = 0; index < candidates.size(); ++index) {
        if (!candidates[index]->floor) continue;
        const float distance = std::abs(candidates[index]->floor->position().y - height);
        // hasFloorAssigned also tells whether a candidate has been taken, so it must be false on
        // entry: with the distance starting at 0, a true flag would reject every floor. For floors
        // at 0, 3 and 6 and an object at 4, the distances 4, 1 and 2 select index 1.
        if (record.hasFloorAssigned && distance >= closestDistance) continue;
        closestDistance = distance;
        record.floorIndex = index;
        record.floorNumber = candidates[index]->floorNumber;
        record.hasFloorAssigned = true;
    }
}

void mapSystem::removeMapObject(Ref<SceneObject> obj, bool isPathElement) {
    const int index = recordIndexOf(obj);
    if (index < 0) return;
    // This handle keeps the record alive past its removal from the list.
    const Shared<mapObjectInfo> record = mapObjects[index];
    const Ref<mapObjectInformation> information = obj ? obj->get<mapObjectInformation>() : nullptr;
    // The objective marker on screen is taken away only for an object that has the component,
    // isn't a path element and doesn't lose its component on being reached. In the other cases it
    // is left to stand.
    bool leaveMarker = isPathElement || !information;
    if (information && information->removeComponentWhenObjectiveReached) {
        leaveMarker = true;
        checkCurrentMapIconPressedParent();
        destroy(information);
    }
    // Has to run before the icon is destroyed, for the same reason as in dropIcons.
    checkCurrentMapIconPressedParent();
    if (record->mapIcon) destroy(record->mapIcon->object);
    // An object of the type "Mark" is destroyed together with its record; other objects outlive
    // their removal from the map.
    if (record->typeName == "Mark" && obj) destroy(obj);
    if (record->compassIcon && record->compassIcon->iconSceneObject) destroy(record->compassIcon->iconSceneObject);
    mapObjects.removeAt(index);
    if (!leaveMarker && screenObjectivesManager) screenObjectivesManager->removeSceneObjectFromList(obj);
}

// The search doesn't stop at the first match, so all records that share the ID are switched
// together.
void mapSystem::enableOrDisableSingleMapIconByID(int ID, bool state) {
    for (const Shared<mapObjectInfo>& record : mapObjects) {
        if (record->ID == ID) record->isActivated = record->mapPartOwnerFound = state;
    }
}

// Building, part and floor must all match, so switching part 2 on floor 0 leaves part 2 on floor 1
// alone.
void mapSystem::enableOrDisableSingleMapIconByMapPartIndex(int buildingIndex, int mapPartIndex, int floorIndex,
                                                           bool state) {
    for (const Shared<mapObjectInfo>& record : mapObjects) {
        if (record->mapPartIndex == mapPartIndex && record->floorIndex == floorIndex &&
            record->buildingIndex == buildingIndex)
            record->isActivated = record->mapPartOwnerFound = state;
    }
}

// Takes a floor number, not an index, and leaves floorIndex as it was.
// setnewBuilingAndFloorIndexToMapObject is the one that changes building, index and number
// together.
void mapSystem::changeMapObjectIconFloor(Ref<SceneObject> obj, int floorNumber) {
    for (const Shared<mapObjectInfo>& record : mapObjects) {
        if (record->mapObject == obj) record->floorNumber = floorNumber;
    }
}

// Elevators call this as they move: only the current building's floors are searched.
void mapSystem::changeMapObjectIconFloorByPosition(Ref<SceneObject> obj) {
    if (!mapEnabled) return;
    for (const Shared<mapObjectInfo>& record : mapObjects) {
        if (record->mapObject != obj || !record->mapObject) continue;
        // With no measurable floor the answer is -1, and the record keeps its number.
        const int floor = getClosestFloorToMapObject(obj);
        if (floor >= 0) record->floorNumber = floors[floor]->floorNumber;
    }
}

void mapSystem::setnewBuilingAndFloorIndexToMapObject(Shared<mapObjectInfo> record, int buildingIndex,
                                                      int floorIndex) {
    if (!record) return;
    // Both indices are checked before anything is written, so the record can't end up with a new
    // building and a floor that it lacks.
    if (!buildingList.hasIndex(buildingIndex) || !buildingList[buildingIndex]->floors.hasIndex(floorIndex)) {
        logWarning("WARNING: building " + std::to_string(buildingIndex) + " has no floor " +
                   std::to_string(floorIndex) + " on the map, so " + record->name + " keeps its floor");
        return;
    }
    record->buildingIndex = buildingIndex;
    record->floorIndex = floorIndex;
    record->floorNumber = buildingList[buildingIndex]->floors[floorIndex]->floorNumber;
    // The component is told the map's current building and floor, not the record's new ones.
    if (record->mapObjectInformationManager)
        record->mapObjectInformationManager->checkEventOnChangeFloor(currentBuildingIndex, currentFloorIndex);
}

// The name must match exactly, including case. The first of several equal names is used, and -1
// stands for an unknown type.
int mapSystem::getIconTypeIndexByName(const std::string& typeName) const {
    for (int index = 0; index < mapIconTypes.size(); ++index) {
        if (mapIconTypes[index].typeName == typeName) return index;
    }
    return -1;
}

// Runs at the end of updateCurrentFloorNumber. Only records marked for floor events and still
// linked to their component are told.
void mapSystem::checkEventOnChangeFloorForMapObjectInformation() {
    for (const Shared<mapObjectInfo>& record : mapObjects) {
        if (record->useEventsOnChangeFloor && record->mapObjectInformationManager)
            record->mapObjectInformationManager->checkEventOnChangeFloor(currentBuildingIndex, currentFloorIndex);
    }
}

} // namespace game
