// Quick travel from the open map to the station whose icon was selected last.

#include "devices/travel/quick_travel_station_system.h"
#include "foundation/motor/player_controller.h"
#include "map/map_object_information.h"
#include "map/map_system.h"
#include "platform/ui/image.h"

namespace game {

CONCERN(mapSystem, METHODS(activateQuickTravel));

// A driving player travels with the vehicle.
Ref<SceneObject> mapSystem::traveller() const {
    if (playerControllerManager->isPlayerDriving()) return playerControllerManager->getCurrentVehicle();
    return player;
}

void mapSystem::activateQuickTravel() {
    if (!currentQuickTravelStation) return;
    const Ref<SceneObject> station = currentQuickTravelStation;
    const Ref<mapObjectInformation> stationPlace = station->get<mapObjectInformation>();
    const bool driving = playerControllerManager->isPlayerDriving();
    station->get<quickTravelStationSystem>()->travelToThisStation(traveller());
    quickTravelButtonImage->color = disabledQuickTravelColor;
    currentQuickTravelStation = nullptr;
    if (stationPlace) arriveInBuilding(stationPlace->getBuildingIndex(), driving);
    openOrCloseMap(false);
    if (playerMapObjectInformation && stationPlace)
        playerMapObjectInformation->setNewBuildingAndFloorIndex(stationPlace->getBuildingIndex(),
                                                                stationPlace->getFloorIndex());
}

// Closing goes back to the station's building, not to the one the map was opened in. The model tells only the maps
// bound to the traveller, which a vehicle is not, and a driver's map may stay open, so it takes the building itself.
void mapSystem::arriveInBuilding(int buildingIndex, bool driving) {
    previousBuildingIndex = buildingIndex;
    if (!driving) return;
    updateCurrentBuilding(buildingIndex);
    updateCurrentFloorNumber();
}

} // namespace game
