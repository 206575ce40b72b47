/*
 * Passes one setting or mesh job on to many map parts, from the whole model down to a single part.
 * The whole-model tools walk through forEachPart, while the narrower ones index straight into the
 * building, floor and part lists. The parts' own methods do the work; the only state changed here
 * is the creator's generate3dMapPartMesh flag.
 */
#include "map/map_creator.h"
#include "map/tiles/map_tile_builder.h"

namespace game {

// Tools that act on many parts at once.

void mapCreator::enableOrDisableAllBuildings(bool state) {
    forEachPart([&](mapTileBuilder& part) { part.setMapPartEnabledState(state); });
}

// The building index must exist and the floors' part entries must be set, as both are used
// directly.
void mapCreator::enableOrDisableBuilding(bool state, int buildingIndex) {
    for (const Shared<floorInfo>& floor : buildingList[buildingIndex]->buildingFloorsList)
        for (const Ref<mapTileBuilder>& part : floor->mapTileBuilderList)
            part->setMapPartEnabledState(state);
}

void mapCreator::enableOrDisableAllFloorParts(bool state, int buildingIndex, int floorIndex) {
    for (const Ref<mapTileBuilder>& part : buildingList[buildingIndex]->buildingFloorsList[floorIndex]->mapTileBuilderList)
        part->setMapPartEnabledState(state);
}

void mapCreator::enableOrDisableFloorPart(bool state, int buildingIndex, int floorIndex, int mapPartIndex) {
    buildingList[buildingIndex]->buildingFloorsList[floorIndex]->mapTileBuilderList[mapPartIndex]->setMapPartEnabledState(
        state);
}

void mapCreator::updateMapPart3dMeshPosition() {
    forEachPart([&](mapTileBuilder& part) { part.updateMapPart3dMeshPosition(mapPart3dOffset); }, true);
}

void mapCreator::enableOrDisableMapPart3dMesh(bool state) {
    forEachPart([&](mapTileBuilder& part) { part.enableOrDisableMapPart3dMesh(state); }, true);
}

void mapCreator::removeMapPart3dMesh() {
    forEachPart([](mapTileBuilder& part) { part.removeMapPart3dMesh(); }, true);
}

void mapCreator::generateMapPart3dMesh() {
    forEachPart([&](mapTileBuilder& part) { part.generateMapPart3dMesh(mapPart3dHeight); }, true);
}

void mapCreator::setGenerate3dMapPartMeshState() {
    // The flag is flipped once and its new value sent out, so parts are not flipped one by one.
    // When it goes from false to true, a part already set to true by the floor tool is sent true
    // as well.
    generate3dMapPartMesh = !generate3dMapPartMesh;
    forEachPart([&](mapTileBuilder& part) { part.setGenerate3dMapPartMeshState(generate3dMapPartMesh); });
}

// The creator's own flag is left as it was, so the next whole-model switch still flips from that
// flag and not from this value.
void mapCreator::setGenerate3dMapPartMeshStateToFloor(bool value, int buildingIndex, int floorIndex) {
    for (const Ref<mapTileBuilder>& part : buildingList[buildingIndex]->buildingFloorsList[floorIndex]->mapTileBuilderList)
        part->setGenerate3dMapPartMeshState(value);
}

void mapCreator::calculateAllMapTileMesh() {
    forEachPart([](mapTileBuilder& part) { part.calculateMapTileMesh(); });
}

void mapCreator::removeAllMapTileMesh() {
    forEachPart([](mapTileBuilder& part) { part.removeMapTileRenderer(); });
}

} // namespace game
