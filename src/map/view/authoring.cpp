// Authoring calls: a model for a new level, the binding of this map to it, and the choice lists of names.

#include "common/references.h"
#include "map/map_creator.h"
#include "map/map_system.h"

namespace game {

// What the authoring tools show.
CONCERN(mapSystem,
        FIELDS(showMapComponents, showMapSettings, showCompassComponents, showCompassSettings, showMapFloorAndIcons,
               showMarkSettings, updateMapInfoEveryFrame),
        STATE(buildingListString, floorListString, currentFloorName, mapPartListString, currentMapPartName),
        METHODS(addNewMapCreator, addPlayerMapSystemToMapCreator, updateEditorMapInfo, updateComponent));

void mapSystem::addNewMapCreator() {
    const Ref<SceneObject> model = clone(mapCreatorTemplate, Vec3::zero, Quat::identity);
    model->setName("Map Creator");
    // Runs after the clone, so that the scene search in it can find the new model.
    addPlayerMapSystemToMapCreator();
}

void mapSystem::addPlayerMapSystemToMapCreator() {
    // The search may come back empty; then nothing is bound.
    fillFromScene(mapCreatorManager);
    if (mapCreatorManager) mapCreatorManager->addNewPlayer(Ref<mapSystem>(this), player);
}

void mapSystem::updateEditorMapInfo() {
    if (buildingList.empty()) {
        logWarning("Not buildings were found. To use the map object information component, first add and configure "
                   "different floors in the map creator component. Checkthe documentation of the asset related to the "
                   "Map System for a better explanation");
        logWarning("To disable this message in editor time, set to false the field Update Map Info Every Frame in the "
                   "Map System inspector");
        return;
    }
    // The order matters: the floor list may set currentFloorIndex back to 0, and the part list
    // then reads the corrected index. When there are no buildings, the early return above leaves
    // all three lists as they were.
    getEditorBuildingList();
    getEditorFloorList();
    getEditorMapPartList();
}

void mapSystem::getEditorBuildingList() {
    buildingListString.clear();
    for (const Shared<buildingInfo>& building : buildingList)
        buildingListString.add(building->Name);
}

void mapSystem::getEditorFloorList() {
    floorListString.clear();
    if (!buildingList.hasIndex(currentBuildingIndex)) return;
    // A missing floor still takes an entry, so a position in the list stays equal to the floor's
    // index.
    for (const Shared<floorInfo>& floor : buildingList[currentBuildingIndex]->floors)
        floorListString.add(floor->floor ? floor->floor->name() : std::string());
    // With three floors, an index of 3 or more falls back to 0 and 2 is kept. An unknown building
    // returns earlier and leaves the index alone.
    if (currentFloorIndex >= floorListString.size()) currentFloorIndex = 0;
}

void mapSystem::getEditorMapPartList() {
    mapPartListString.clear();
    fillFromScene(mapCreatorManager);
    const auto& model = mapCreatorManager->buildingList;
    // These are the model's buildings, not the map's own buildingList used for the other two
    // lists, so both indexes are checked again. The building is tested first because the floor
    // test reads through it.
    if (!model.hasIndex(currentBuildingIndex) ||
        !model[currentBuildingIndex]->buildingFloorsList.hasIndex(currentFloorIndex)) {
        currentFloorIndex = 0;
        return;
    }
    // Missing parts keep their place here too, so the list lines up with mapPartsList.
    for (const Ref<SceneObject>& part : model[currentBuildingIndex]->buildingFloorsList[currentFloorIndex]->mapPartsList)
        mapPartListString.add(part ? part->name() : std::string());
}

} // namespace game
