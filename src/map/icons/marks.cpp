// Marks that the player drops on the map, under the centre of the view on the current floor.

#include "hud/markers/screen_objectives_system.h"
#include "map/map_object_information.h"
#include "map/map_system.h"
#include "platform/ui/image.h"

namespace game {

// Creates marks from markTemplate and removes the selected one. placeMark enters the mark in
// markList and has its mapObjectInformation make the map icon. getMapObjectInfo sets currentMark
// when a mark is selected, and removeMark works on that record.
CONCERN(mapSystem, FIELDS(markTemplate, setMarkOnCurrenBuilding, setMartOnCurrentFloor), STATE(markList, currentMark),
        METHODS(placeMark, removeMark));

void mapSystem::placeMark() {
    if (!floors.hasIndex(currentFloorIndex) || !floors[currentFloorIndex]->floor) return; // No floor to put it on.
    const Vec3 centre = mapCamera->position();
    const Vec3 place{centre.x, floors[currentFloorIndex]->floor->position().y, centre.z};
    const Ref<SceneObject> mark = clone(markTemplate, place, Quat::identity);
    const int number = markList.size() + 1;
    mark->setName("Mark_" + std::to_string(number));
    markList.add(Shared<markInfo>::make({mark->name(), number, mark}));
    const Ref<mapObjectInformation> information = mark->get<mapObjectInformation>();
    // Both indices are set before createMapIconInfo, so that they are in place when the icon is
    // made.
    if (setMarkOnCurrenBuilding) information->buildingIndex = currentBuildingIndex;
    if (setMartOnCurrentFloor) information->floorIndex = currentFloorIndex;
    information->createMapIconInfo();
}

void mapSystem::removeMark() {
    // Selecting something other than a mark leaves currentMark set, so the mark selected last is
    // the one removed.
    if (!currentMark) return;
    const Ref<SceneObject> mark = currentMark->mapObject;
    // Matched by scene object, not by name or number.
    markList.removeWhere([&](const Shared<markInfo>& entry) { return entry->mapObject == mark; });
    removeMapObject(mark, false);
    if (screenObjectivesManager) screenObjectivesManager->removeSceneObjectFromList(mark);
    checkCurrentMapIconPressedParent();
    currentMark = nullptr;
    removeMarkButtonImage->color = disabledRemoveMarkColor;
}

} // namespace game
