// The current building and floor: choosing them, showing their floor objects through the model, and the copy of the
// model's buildings that the view keeps.

#include "common/references.h"
#include "map/map_creator.h"
#include "map/map_object_information.h"
#include "map/map_system.h"
#include "platform/ui/text.h"
#include "platform/ui/text/translation.h"

#include <cctype>

namespace game {

// The current building and floor, and the copy of the model.
CONCERN(mapSystem,
        FIELDS(changeFloorWithTriggers, currentBuildingName, currentBuildingIndex, currentFloorIndex, currentFloorNumber),
        STATE(floorsConfiguredByTriggers, currenttBuilding, floors, buildingList, currentMapPartIndex,
              previousBuildingIndex, previousCurrentFloorIndex),
        METHODS(searchBuildingList, checkNextFloor, checkPrevoiusFloor, checkNextBuilding, checkPrevoiusBuilding,
                updateCurrentBuilding, updateCurrentFloorNumber, setCurrentFloorIndex, setCurrentFloorNumber,
                setCurrentBuildingName, setCurrentMapPartIndex, updateCurrentFloorEnabledState,
                updateCurrentBuildingEnabledState, inputNextFloor, inputPreviousFloor));
namespace {

/// In capitals, the accented letters of the game's Latin languages too (UTF-8 "\xC3\xA0" to "\xC3\xBE", less the
/// division sign, are those of "\xC3\x80" to "\xC3\x9E" shifted by 0x20); other scripts have no case to change.
std::string upperCase(std::string text) {
    // The walk goes by bytes, not characters. For "é", the bytes 0xC3 0xA9, the pass at 0xC3 sees
    // 0xA9 next and writes 0x89, which gives "É".
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto letter = static_cast<unsigned char>(text[i]);
        // Past the last byte the lookahead is 0, which lies outside the accented range, so a text
        // that ends on a lone 0xC3 is left as it is and nothing beyond the string is read.
        const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
        // toupper is undefined for negative values, and a plain char may be signed, hence the
        // unsigned copy.
        if (letter < 0x80) {
            text[i] = static_cast<char>(std::toupper(letter));
        } else if (letter == 0xC3 && next >= 0xA0 && next <= 0xBE && next != 0xB7) {
            // The increment also steps over the second byte, so the loop doesn't take it for the
            // start of a letter. The range ends at 0xBE because the capital of "ÿ" (0xC3 0xBF)
            // isn't encoded under 0xC3.
            text[++i] = static_cast<char>(next - 0x20);
        }
    }
    return text;
}

} // namespace

// Makes one building of the copied list the current one and takes the floor nearest the player's
// height, whatever floor was shown before. An index outside the list changes nothing.
void mapSystem::updateCurrentBuilding(int buildingIndex) {
    if (!buildingList.hasIndex(buildingIndex)) {
        logWarning("WARNING: building index doesn't exist in the list, make sure the map system is configured correctly");
        return;
    }
    currenttBuilding = buildingList[buildingIndex];
    floors = currenttBuilding->floors;
    // The search runs over floors, so the new building's list has to be in place first. When none
    // of its floors has an object, the old index comes back unchanged.
    currentFloorIndex = getClosestFloorToPlayer();
    currentBuildingIndex = buildingIndex;
    currentBuildingName = currenttBuilding->Name;
    // Comes last because it reads the building's index for the model and the map objects, and its
    // name for the zone label.
    updateCurrentFloorNumber();
}

// To be called after currentFloorIndex changes: it passes the floor to the model, refreshes the
// number and the label, then notifies the map objects. With an index outside the building, the
// number and label keep their old values, but the model and the map objects are still told.
void mapSystem::updateCurrentFloorNumber() {
    updateCurrentFloorEnabledState();
    if (floors.hasIndex(currentFloorIndex)) {
        const floorInfo& floor = *floors[currentFloorIndex];
        // The index is a position in floors, while the number is whatever that floor carries, so
        // the two needn't agree.
        currentFloorNumber = floor.floorNumber;
        if (currentMapZoneText)
            currentMapZoneText->text =
                upperCase(Translation::of(currentBuildingName)) + " - " + upperCase(Translation::of(floor.Name));
    } else {
        logWarning("WARNING: the system is trying to acces to a floor index too high to the current building, make sure "
                   "the triggers to change floor and building are placed properly");
    }
    checkEventOnChangeFloorForMapObjectInformation();
}

// Compares heights only; the horizontal distance plays no part. With floors at heights 0, 4 and 8
// and the player at 5, the distances are 5, 1 and 3, so index 1 wins. It also sets
// currentFloorNumber to the winner's number, but leaves storing the index to the caller.
int mapSystem::getClosestFloorToPlayer() {
    int closest = -1;
    float closestDistance = 0;
    for (int index = 0; index < floors.size(); ++index) {
        const floorInfo& floor = *floors[index];
        if (!floor.floor) {
            logWarning("WARNING: Field floor is empty in the map creator, make sure every floor of every building is "
                       "properly configured");
            // A skipped floor still counts in the numbering, so the result remains a valid
            // position in floors.
            continue;
        }
        const float distance = std::abs(floor.floor->position().y - player->position().y);
        if (closest >= 0 && distance >= closestDistance) continue; // A later floor must be strictly closer.
        closest = index;
        closestDistance = distance;
    }
    // Without a single usable floor, both the current index and the current number stay as they
    // are.
    if (closest < 0) return currentFloorIndex;
    currentFloorNumber = floors[closest]->floorNumber;
    return closest;
}

// The same search by height for another object, over the current building's floors. It changes no
// field and answers -1 when the object is empty or no floor has one to measure against, so callers
// must test the result before indexing with it.
int mapSystem::getClosestFloorToMapObject(Ref<Transform> objectToCheck) {
    if (!objectToCheck) {
        logWarning("WARNING: floor to check sent to the map is empty, make sure the map system is properly configured");
        return -1;
    }
    int closest = -1;
    float closestDistance = 0;
    for (int index = 0; index < floors.size(); ++index) {
        if (!floors[index]->floor) continue;
        const float distance = std::abs(floors[index]->floor->position().y - objectToCheck->position().y);
        // The first of equals wins here too: for floors at 0 and 4 and an object at 2, the second
        // distance isn't smaller, so index 0 stays.
        if (closest >= 0 && distance >= closestDistance) continue;
        closest = index;
        closestDistance = distance;
    }
    return closest;
}

// The model leaves indices to its callers, and a floor index of another building simply shows none of this one's.
void mapSystem::updateCurrentFloorEnabledState() {
    if (mapCreatorManager->buildingList.hasIndex(currentBuildingIndex))
        mapCreatorManager->setCurrentFloorByFloorIndex(currentBuildingIndex, currentFloorIndex);
}

// Passes currentBuildingIndex on without a check, so it must already name a building;
// moveToBuilding clamps it just before calling this.
void mapSystem::updateCurrentBuildingEnabledState() {
    mapCreatorManager->setCurrentBuildingByBuildingIndex(currentBuildingIndex);
}

// Resolves the configured building name to an index in the model and uses the same index in the
// view's copy. This relies on searchBuildingList having filled the copy beforehand, in the model's
// order. The flag is raised even when triggers don't choose the floor or the name isn't found.
void mapSystem::takeStartBuilding() {
    floorsConfiguredByTriggers = true;
    if (!changeFloorWithTriggers) return;
    const int index = mapCreatorManager->getBuldingIndexByName(currentBuildingName);
    if (index < 0) {
        logWarning("WARNING: Building with name " + currentBuildingName +
                   " not found, make sure it is correctly configured on map creator");
        return;
    }
    // The configured floor number has to be used before updateCurrentBuilding runs, since that
    // replaces it with the number of the floor nearest the player.
    mapCreatorManager->setCurrentFloorByFloorNumber(index, currentFloorNumber);
    updateCurrentBuilding(index);
    mapCreatorManager->setCurrentBuildingByBuildingIndex(index);
}

// Floors and buildings on the open map.

void mapSystem::checkNextFloor() {
    if (!mapViewIn2dActive) return;
    // Stops at the top instead of wrapping: of three floors, index 2 gives min(3, 2) and stays 2.
    // A building with no floors gives -1.
    currentFloorIndex = std::min(currentFloorIndex + 1, floors.size() - 1);
    updateCurrentFloorNumber();
}

void mapSystem::checkPrevoiusFloor() {
    if (!mapViewIn2dActive) return;
    // Stops at index 0, the first floor in the list.
    currentFloorIndex = std::max(currentFloorIndex - 1, 0);
    updateCurrentFloorNumber();
}

void mapSystem::inputNextFloor() {
    // The input needs an enabled and open map as well; the test for the 2D view is left to
    // checkNextFloor.
    if (mapEnabled && mapOpened) checkNextFloor();
}

void mapSystem::inputPreviousFloor() {
    if (mapEnabled && mapOpened && mapViewIn2dActive) checkPrevoiusFloor();
}

void mapSystem::checkNextBuilding() { moveToBuilding(1); }

void mapSystem::checkPrevoiusBuilding() { moveToBuilding(-1); }

// Steps through the buildings without wrapping. At either end the index stays the same, but the
// rest still runs, so the floor nearest the player is chosen again and the camera is put back in
// place.
void mapSystem::moveToBuilding(int step) {
    if (buildingList.empty()) return;
    if (!mapViewIn2dActive) {
        // The 3D map of the building being left is switched off while currentBuildingIndex still
        // names it; after the step below, the index belongs to the new one.
        mapCreatorManager->enableOrDisabled3dMap(false, currentBuildingIndex);
        enableOrDisableAllFloorsFoundMapIcon(false);
    }
    currentBuildingIndex = std::clamp(currentBuildingIndex + step, 0, buildingList.size() - 1);
    updateCurrentBuildingEnabledState();
    updateCurrentBuilding(currentBuildingIndex);
    placeCameraForBuilding();
    if (mapViewIn2dActive) return;
    mapCreatorManager->enableOrDisabled3dMap(true, currentBuildingIndex);
    enableOrDisableAllFloorsFoundMapIcon(true);
    // Must follow updateCurrentBuilding, which has by now chosen currentFloorIndex within the new
    // building.
    mapCreatorManager->setFloorActiveState(currentBuildingIndex, currentFloorIndex, false);
}

// Reads currenttBuilding, so updateCurrentBuilding has to come first. A building without its own
// camera position leaves the camera where it was.
void mapSystem::placeCameraForBuilding() {
    const buildingInfo& building = *currenttBuilding;
    if (!building.useCameraPositionOnMapMenu) return;
    const Ref<Transform> place = building.cameraPositionOnMapMenu;
    if (mapViewIn2dActive) {
        mainMapCameraTransform->setRotation(place->rotation());
        // For a place at height 3 and a cameraOffset.y of 20, the camera goes to 23 with the
        // offset in use and to 3 without it.
        const float raise = building.useCameraOffset ? cameraOffset.y : 0;
        mapCamera->setPosition(place->position() + Vec3::up * raise);
    } else {
        // Outside the 2D view the pivot takes the building's place, and the camera only gets its
        // height as a local position.
        mapCamera->setLocalPosition(Vec3::up * cameraOffset.y);
        mapSystemPivotTransform->setPosition(place->position());
    }
}

// The copy of the model.

void mapSystem::searchBuildingList() {
    fillFromScene(mapCreatorManager);
    if (!mapCreatorManager) {
        logWarning("WARNING: there is no Map Creator in the scene, add one to use the map");
        return;
    }
    // Both lists are emptied before the rebuild, so a second call doesn't double the entries.
    floors.clear();
    buildingList.clear();
    bool currentFound = false;
    for (const Shared<mapCreator::buildingInfo>& source : mapCreatorManager->buildingList) {
        // Buildings and floors are added in the model's order, which is what lets one index serve
        // for both the model and this copy.
        auto building = Shared<buildingInfo>::make({source->Name, {}, source->isCurrentMap, source->isInterior,
                                                    source->useCameraPositionOnMapMenu, {},
                                                    source->buildingFloorsParent, source->useCameraOffset});
        // Left empty for a building that doesn't use it; placeCameraForBuilding tests the same
        // flag before reading it.
        if (building->useCameraPositionOnMapMenu) building->cameraPositionOnMapMenu = source->cameraPositionOnMapMenu;
        for (const Shared<mapCreator::floorInfo>& floor : source->buildingFloorsList)
            building->floors.add(Shared<floorInfo>::make({floor->Name, floor->floorNumber, floor->floor}));
        buildingList.add(building);
        // If several buildings are marked as current, the last one wins, because each later match
        // overwrites the index, the building and the floors.
        if (!building->isCurrentMap) continue;
        currentBuildingIndex = buildingList.size() - 1;
        currenttBuilding = building;
        floors = building->floors;
        currentFound = true;
    }
    if (!currentFound && !buildingList.empty()) {
        // The index may come from another layout: the first building stands in.
        const int index = buildingList.hasIndex(currentBuildingIndex) ? currentBuildingIndex : 0;
        floors = buildingList[index]->floors;
    }
    mapCreatorManager->addNewPlayer(Ref<mapSystem>(this), player);
}

} // namespace game
