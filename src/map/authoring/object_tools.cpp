/*
 * Numbers the map object components found in the scene, has them fetch their map manager, and
 * copies the icon types of a bound map system into the creator.
 */
#include "map/map_creator.h"
#include "map/map_object_information.h"

namespace game {

// Tools over the scene's map objects.

void mapCreator::setMapObjectInformationID() {
    // Numbering restarts at 1 on each run, so an ID follows the order of the search and may differ
    // after objects are added or removed. Three components get 1, 2 and 3, and the field ends at
    // 4.
    lastMapObjectInformationIDAssigned = 1;
    for (const Ref<mapObjectInformation>& mapEntry : findAllComponents<mapObjectInformation>()) {
        logInfo(fmt::format("{} with ID: {}", mapEntry->object->name(), lastMapObjectInformationIDAssigned));
        mapEntry->assignID(lastMapObjectInformationIDAssigned);
        ++lastMapObjectInformationIDAssigned;
    }
    logInfo("\n Object ID assigned to every map object information component in the level");
}

void mapCreator::updateMapObjectInformationMapSystem() {
    for (const Ref<mapObjectInformation>& mapEntry : findAllComponents<mapObjectInformation>())
        mapEntry->getCurrentMapManager();
    logInfo("\n Map Object Information components in the level updated");
}

void mapCreator::setMapIconTypes(int bindingIndex) {
    // The index must name an existing entry whose mainMapSystem is set.
    mapIconTypes = mapSystemInfoList[bindingIndex].mainMapSystem->mapIconTypes;
}

} // namespace game
