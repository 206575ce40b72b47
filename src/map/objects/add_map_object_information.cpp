/*
 * Gives its object a map entry, a screen marker or both while the game runs, at start or when
 * called. Without a map icon it goes straight to the screen marker system. Otherwise it adds a map
 * entry component and fills it in at once, because the entry reads these values when it registers
 * itself later.
 */
#include "map/objects/add_map_object_information.h"

#include "hud/markers/screen_objectives_system.h"
#include "map/map_creator.h"
#include "map/map_object_information.h"

namespace game {

COMPONENT(addMapObjectInformation,
          FIELDS(addMapIcon, mapObjectName, mapObjectTypeName, description, visibleInAllBuildings, visibleInAllFloors,
                 calculateFloorAtStart, setFloorNumber, buildingIndex, floorNumber, activateAtStart, addIconOnScreen,
                 (triggerRadius, "m", 0), showOffScreenIcon, useCloseDistance, showMapWindowIcon, showDistance,
                 objectiveIconName, (objectiveOffset, "m"), useCustomObjectiveColor, objectiveColor,
                 removeCustomObjectiveColor),
          STATE(mapObjectInformationManager, mapCreatorManager), METHODS(activateMapObject));

void addMapObjectInformation::onStart() {
    if (activateAtStart) activateMapObject();
}

void addMapObjectInformation::activateMapObject() {
    if (!addMapIcon) {
        // With both the map icon and the screen icon off there is nothing to add.
        if (!addIconOnScreen) return;
        if (const Ref<screenObjectivesSystem> hub = findComponent<screenObjectivesSystem>())
            hub->addElementToScreenObjectiveList(object, useCloseDistance, triggerRadius, showOffScreenIcon,
                                                 showDistance, objectiveIconName, useCustomObjectiveColor,
                                                 objectiveColor, removeCustomObjectiveColor, objectiveOffset);
        return;
    }
    mapCreatorManager = findComponent<mapCreator>();
    if (!mapCreatorManager) {
        // Stops before the component is added, so a scene without a map gets no half-configured
        // entry.
        logWarning("Warning: there is no map system configured, so the object " + object->name() +
                   " won't use a new map object icon");
        return;
    }
    // It registers itself before its first frame.
    mapObjectInformationManager = object->add<mapObjectInformation>();
    mapObjectInformation& mapEntry = *mapObjectInformationManager;
    // The number has to be in place before the entry registers, as the maps later find the icon by
    // it.
    mapEntry.assignID(mapCreatorManager->getAndIncreaselastMapObjectInformationIDAssigned());
    mapEntry.name = mapObjectName;
    // This also sets the entry's `useCustomValues`, which is what makes it add the screen marker
    // when it registers.
    if (addIconOnScreen)
        mapEntry.setCustomValues(visibleInAllBuildings, visibleInAllFloors, calculateFloorAtStart, useCloseDistance,
                                 showOffScreenIcon, showMapWindowIcon, showDistance, triggerRadius, objectiveColor,
                                 objectiveIconName, useCustomObjectiveColor, removeCustomObjectiveColor);
    // The indices come before the lists are read, since the building and floor names are picked by
    // them.
    if (setFloorNumber) {
        mapEntry.floorIndex = floorNumber;
        mapEntry.buildingIndex = buildingIndex;
    }
    // This finds the map system as well, and the icon type lookup on the next line does nothing
    // without it.
    mapEntry.getMapObjectInformation();
    mapEntry.getIconTypeIndexByName(mapObjectTypeName);
    mapEntry.description = description;
}

} // namespace game
