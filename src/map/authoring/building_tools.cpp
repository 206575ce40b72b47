/*
 * Edits a map's buildings, floors and map parts, in the scene and in buildingList together. The
 * add methods call each other downwards, so a new building comes with one floor, and a new floor
 * with one part. A part stores its building, floor and own index, and a removal shifts the indices
 * behind it; GetAllFloorParts restores them by reading the floor's children afresh. destroyNow
 * takes objects away at once, so that such a re-read no longer meets them. Indices passed in must
 * exist.
 */
#include "map/map_creator.h"
#include "map/tiles/map_tile_builder.h"

namespace game {

// Laying out buildings, floors and map parts. Objects go at once, and lists and indices follow the scene.

namespace {

// Pads to at least three digits: 7 gives 007, and 1000 stays 1000.
std::string threeDigits(int number) { return fmt::format("{:03}", number); }

Ref<SceneObject> childAtZero(const std::string& name, Ref<SceneObject> parent) {
    const Ref<SceneObject> child = createObject(name, parent);
    child->setLocalPose(Vec3::zero, Quat::identity);
    return child;
}

/// A part lies in its own x-y plane, turned to lie flat in the level.
const Quat flatOnTheFloor = Quat::euler(90, 0, 0);

/// The building and floor indices of the floor with that object; -1 and -1 for any other object.
std::pair<int, int> placeOfFloor(const List<Shared<mapCreator::buildingInfo>>& buildings, Ref<Transform> floorObject) {
    for (int b = 0; b < buildings.size(); ++b) {
        // Compares the scene objects and not the names, which renameFloor can change.
        const int f = buildings[b]->buildingFloorsList.indexWhere(
            [&](const Shared<mapCreator::floorInfo>& floor) { return floor->floor == floorObject; });
        if (f >= 0) return {b, f};
    }
    return {-1, -1};
}

} // namespace

void mapCreator::addNewBuilding() {
    auto building = Shared<buildingInfo>::make();
    const Ref<SceneObject> buildingObject = childAtZero("Building-" + threeDigits(buildingList.size() + 1), object);
    building->Name = buildingObject->name();
    building->buildingMapEnabled = true;
    building->buildingMapParent = buildingObject;
    building->buildingFloorsParent = childAtZero("Building Content", buildingObject);
    // Has to be in the list before addNewFloor looks it up by index.
    buildingList.add(building);
    addNewFloor(buildingList.size() - 1);
}

void mapCreator::addNewFloor(int buildingIndex) {
    buildingInfo& building = *buildingList[buildingIndex];
    auto floor = Shared<floorInfo>::make();
    // Floors count from 0, so the first is Floor-000, while buildings and parts start at 001.
    floor->floorNumber = building.buildingFloorsList.size();
    floor->floorEnabled = true;
    floor->floor = childAtZero("Floor-" + threeDigits(floor->floorNumber), building.buildingFloorsParent);
    floor->Name = floor->floor->name();
    // Listed first, for addNewMapPart finds its floor by searching the lists; otherwise the part
    // would get -1 as its building and floor.
    building.buildingFloorsList.add(floor);
    addNewMapPart(floor->floor);
}

Ref<SceneObject> mapCreator::addNewMapPart(Ref<Transform> mapPartParent) {
    const auto [buildingIndex, floorIndex] = placeOfFloor(buildingList, mapPartParent);
    const Shared<floorInfo> floor =
        floorIndex >= 0 ? buildingList[buildingIndex]->buildingFloorsList[floorIndex] : nullptr;
    // Under a parent that is no floor, the part is named 001, gets part index 0 and joins no list.
    const int partIndex = floor ? floor->mapPartsList.size() : 0;

    const Ref<SceneObject> part = createObject(threeDigits(partIndex + 1), mapPartParent);
    part->setLocalPose(Vec3::zero, flatOnTheFloor);
    const Ref<mapTileBuilder> builder = part->add<mapTileBuilder>();
    builder->setMapManager(Ref<mapCreator>(this));
    builder->setMapPartParent(mapPartParent);
    builder->setMapPartBuildingIndex(buildingIndex);
    builder->setMapPartFlooorIndex(floorIndex);
    builder->setMapPartIndex(partIndex);
    builder->internalName = part->name();
    if (floor) {
        // The two lists run in step: one index gives a part and its builder.
        floor->mapPartsList.add(part);
        floor->mapTileBuilderList.add(builder);
    }
    return part;
}

// addNewMapPart has already put the part at its parent's origin, so it can move only on floor 0,
// when that floor lies away from the world's origin.
Ref<SceneObject> mapCreator::addNewMapPartFromMapCreator(int buildingIndex, int floorIndex) {
    const Ref<SceneObject> part = addNewMapPart(buildingList[buildingIndex]->buildingFloorsList[floorIndex]->floor);
    // The first floor's new part stays at the world's origin.
    if (floorIndex >= 1)
        part->setLocalPosition(Vec3::zero);
    else
        part->setPosition(Vec3::zero);
    return part;
}

Ref<SceneObject> mapCreator::duplicateMapPart(Ref<Transform> mapPartParent, Ref<SceneObject> mapPart) {
    const Ref<SceneObject> copy = clone(mapPart, mapPartParent);
    // Takes the source's local pose, so under the same parent the copy lies exactly on the source.
    copy->setLocalPose(mapPart->localPosition(), mapPart->localRotation());
    const auto [buildingIndex, floorIndex] = placeOfFloor(buildingList, mapPartParent);
    // Its building and floor indices and its internal name stay the source's.
    const Ref<mapTileBuilder> builder = copy->get<mapTileBuilder>();
    if (floorIndex >= 0) {
        const Shared<floorInfo> floor = buildingList[buildingIndex]->buildingFloorsList[floorIndex];
        // Name and index are taken before the copy is added: with four parts in the lists it
        // becomes 005 with index 4.
        copy->setName(threeDigits(floor->mapPartsList.size() + 1));
        builder->setMapPartIndex(floor->mapTileBuilderList.size());
        floor->mapPartsList.add(copy);
        floor->mapTileBuilderList.add(builder);
    }
    return copy;
}

// The re-read numbers the floor afresh: when 002 of three parts goes, the old 003 becomes 002 with
// index 1.
void mapCreator::removeMapPart(int buildingIndex, int floorIndex, int mapPartIndex) {
    floorInfo& floor = *buildingList[buildingIndex]->buildingFloorsList[floorIndex];
    destroyNow(floor.mapPartsList[mapPartIndex]);
    floor.mapPartsList.removeAt(mapPartIndex);
    GetAllFloorParts(buildingIndex, floorIndex);
}

void mapCreator::removeMapPart(Ref<Transform> mapPartParent, Ref<SceneObject> mapPart) {
    const auto [buildingIndex, floorIndex] = placeOfFloor(buildingList, mapPartParent);
    if (floorIndex >= 0) buildingList[buildingIndex]->buildingFloorsList[floorIndex]->mapPartsList.remove(mapPart);
    destroyNow(mapPart);
    // Under any other parent it belongs to no floor's lists.
    if (floorIndex >= 0) GetAllFloorParts(buildingIndex, floorIndex);
}

void mapCreator::removeAllMapParts(int buildingIndex, int floorIndex) {
    floorInfo& floor = *buildingList[buildingIndex]->buildingFloorsList[floorIndex];
    // A part may already have been deleted in the scene, which leaves an empty reference.
    for (const Ref<SceneObject>& part : floor.mapPartsList)
        if (part) destroyNow(part);
    // The builder list follows at the next re-read.
    floor.mapPartsList.clear();
}

// Clears the content from the scene and the lists, but leaves the floor's own object and its entry
// to the caller.
void mapCreator::destroyFloorContent(floorInfo& floor) {
    for (const Ref<SceneObject>& part : floor.mapPartsList)
        if (part) destroyNow(part);
    floor.mapPartsList.clear();
    floor.mapTileBuilderList.clear();
    for (const Ref<SceneObject>& trigger : floor.triggerToChangeFloorList)
        if (trigger) destroyNow(trigger);
    floor.triggerToChangeFloorList.clear();
    if (floor.currentFloorParent) destroyNow(floor.currentFloorParent);
}

void mapCreator::removeFloor(int buildingIndex, int floorIndex) {
    List<Shared<floorInfo>>& floors = buildingList[buildingIndex]->buildingFloorsList;
    // A copy of the shared pointer, which keeps the floor alive after removeAt.
    const Shared<floorInfo> floor = floors[floorIndex];
    destroyFloorContent(*floor);
    floors.removeAt(floorIndex);
    if (floor->floor) destroyNow(floor->floor);
    // The floors behind have moved down: when 1 of 0, 1 and 2 goes, the old 2 is now 1, and its
    // parts must store that. Names and floorNumber stay as they were.
    for (int f = 0; f < floors.size(); ++f)
        GetAllFloorParts(buildingIndex, f);
}

void mapCreator::removeAllFloors(int buildingIndex) {
    List<Shared<floorInfo>>& floors = buildingList[buildingIndex]->buildingFloorsList;
    for (const Shared<floorInfo>& floor : floors) {
        destroyFloorContent(*floor);
        if (floor->floor) destroyNow(floor->floor);
    }
    // Cleared after the loop that reads it. With no floor left, there is nothing to re-read.
    floors.clear();
}

// Goes from the entry to the scene: set Name first, then call this.
void mapCreator::renameFloor(int buildingIndex, int floorIndex) {
    const floorInfo& floor = *buildingList[buildingIndex]->buildingFloorsList[floorIndex];
    floor.floor->setName(floor.Name);
}

void mapCreator::renameBuilding(int buildingIndex) {
    const buildingInfo& building = *buildingList[buildingIndex];
    building.buildingMapParent->setName(building.Name);
}

void mapCreator::removeBuilding(int buildingIndex) {
    const Shared<buildingInfo> building = buildingList[buildingIndex];
    // The floors' own objects are not destroyed singly, as addNewBuilding and addNewFloor put them
    // below buildingMapParent.
    for (const Shared<floorInfo>& floor : building->buildingFloorsList)
        destroyFloorContent(*floor);
    buildingList.removeAt(buildingIndex);
    if (building->buildingMapParent) destroyNow(building->buildingMapParent);
    // Later buildings have moved down one, so their parts need the new building index.
    getAllBuildings();
}

void mapCreator::removeAllBuildings() {
    for (const Shared<buildingInfo>& building : buildingList) {
        for (const Shared<floorInfo>& floor : building->buildingFloorsList) {
            destroyFloorContent(*floor);
            if (floor->floor) destroyNow(floor->floor);
        }
        if (building->buildingMapParent) destroyNow(building->buildingMapParent);
    }
    buildingList.clear();
}

void mapCreator::addCameraPositionOnMapMenu(int buildingIndex) {
    buildingInfo& building = *buildingList[buildingIndex];
    building.cameraPositionOnMapMenu =
        childAtZero(building.Name + "-Camera Position On Map Menu", building.buildingMapParent);
    // Set in world space, so the marker lies flat even when its building is turned.
    building.cameraPositionOnMapMenu->setRotation(flatOnTheFloor);
}

// Goes by the lists alone: a building or floor object without an entry is not picked up.
void mapCreator::getAllBuildings() {
    for (int b = 0; b < buildingList.size(); ++b)
        for (int f = 0; f < buildingList[b]->buildingFloorsList.size(); ++f)
            GetAllFloorParts(b, f);
}

// The scene's child order decides: the fourth child becomes 004 with index 3, whatever it was
// called. A part moved here from another floor is taken over with new indices, but the old floor
// keeps it listed until that one is re-read too.
void mapCreator::GetAllFloorParts(int buildingIndex, int floorIndex) {
    const buildingInfo& building = *buildingList[buildingIndex];
    floorInfo& floor = *building.buildingFloorsList[floorIndex];
    floor.mapPartsList.clear();
    floor.mapTileBuilderList.clear();
    logInfo(fmt::format("Updating info of building {} {}", buildingIndex, building.Name));
    const List<Ref<SceneObject>> parts = floor.floor->children();
    for (int k = 0; k < parts.size(); ++k) {
        logInfo(fmt::format("Updating info of floor {} {}", k, floor.Name));
        const Ref<SceneObject> part = parts[k];
        part->setName(threeDigits(k + 1));
        // Every child of a floor object is a map part.
        const Ref<mapTileBuilder> builder = part->get<mapTileBuilder>();
        builder->setMapManager(Ref<mapCreator>(this));
        builder->setInternalName(part->name());
        builder->setMapPartParent(floor.floor);
        builder->setMapPartBuildingIndex(buildingIndex);
        builder->setMapPartFlooorIndex(floorIndex);
        builder->setMapPartIndex(k);
        floor.mapPartsList.add(part);
        floor.mapTileBuilderList.add(builder);
    }
}

} // namespace game
