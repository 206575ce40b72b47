/*
 * Makes and removes the trigger boxes for floors, buildings and dynamic objects. The add tools
 * share one path: find or make a parent, clone a template under it, name the clone and append it
 * to a list. Floor triggers are kept on the floor, the other two kinds on the building. When the
 * last box of a list is removed its parent goes too, and the cleared reference lets the next add
 * make a fresh one.
 */
#include "foundation/events/event_trigger_system.h"
#include "map/map_creator.h"
#include "map/objects/building_and_floor_object_info_system.h"

namespace game {

// Trigger boxes that change the current building and floor, or move a map object, made from the model's templates.

namespace {

// The parent is taken by reference, so one made here is stored in the caller's field and shared by
// later triggers. The zero local pose puts it exactly where `under` is.
Ref<Transform> parentOrMake(Ref<Transform>& parent, const std::string& name, Ref<Transform> under) {
    if (!parent) {
        parent = createObject(name, under);
        parent->setLocalPose(Vec3::zero, Quat::identity);
    }
    return parent;
}

// The index must lie within the list. The entry is dropped before the test for emptiness, so
// removing the only trigger takes the parent with it, while removing one of two leaves it.
void destroyTrigger(List<Ref<SceneObject>>& triggers, int triggerIndex, Ref<Transform>& parent) {
    destroyNow(triggers[triggerIndex]);
    triggers.removeAt(triggerIndex);
    if (triggers.empty() && parent) {
        destroyNow(parent);
        parent = nullptr;
    }
}

// Null entries are skipped, and the parent is destroyed even when the list was empty to begin
// with.
void destroyTriggers(List<Ref<SceneObject>>& triggers, Ref<Transform>& parent) {
    for (const Ref<SceneObject>& trigger : triggers)
        if (trigger) destroyNow(trigger);
    triggers.clear();
    if (parent) destroyNow(parent);
    parent = nullptr;
}

} // namespace

Ref<SceneObject> mapCreator::triggerFromTemplate(Ref<SceneObject> templateObject, Ref<Transform> parent,
                                                 Ref<SceneObject> argument, const std::string& name) {
    const Ref<SceneObject> trigger = clone(templateObject, Vec3::zero, Quat::identity, parent);
    trigger->setName(name);
    // A zero scale leaves the clone at its own size.
    if (mapPartEnabledTriggerScale != Vec3::zero) trigger->setLocalScale(mapPartEnabledTriggerScale);
    // Its first entry tells this model which object the player walked into.
    if (argument) {
        // The entry is held by reference so that the writes land in the clone's list. A template
        // used with an argument must therefore carry an eventTriggerSystem with at least one
        // entry.
        eventTriggerSystem::eventInfo& entry = trigger->get<eventTriggerSystem>()->eventList[0];
        entry.objectToCall = object;
        entry.objectToSend = argument;
    }
    return trigger;
}

// floor.currentFloorParent holds the parent of this floor's triggers; the floor's own object is
// floor.floor, which is sent as the argument. The name uses floorNumber, not the place in the
// list, and then the count before adding: floor 2 gets "Trigger To Change Floor 2-0" and then
// "2-1".
void mapCreator::addTriggerToChangeFloor(int buildingIndex, int floorIndex) {
    buildingInfo& building = *buildingList[buildingIndex];
    floorInfo& floor = *building.buildingFloorsList[floorIndex];
    const std::string number = std::to_string(floor.floorNumber);
    const Ref<Transform> parent =
        parentOrMake(floor.currentFloorParent, "Trigger Parent Floor " + number, building.buildingMapParent);
    floor.triggerToChangeFloorList.add(triggerFromTemplate(
        triggerToChangeFloorTemplate, parent, floor.floor,
        fmt::format("Trigger To Change Floor {}-{}", number, floor.triggerToChangeFloorList.size())));
}

// buildingMapParent serves twice here: the trigger parent hangs under it, and it is the argument
// that says which building was entered.
void mapCreator::addTriggerToChangeBuilding(int buildingIndex) {
    buildingInfo& building = *buildingList[buildingIndex];
    const Ref<Transform> parent = parentOrMake(building.triggerToChangeBuildingParent,
                                               "Trigger Parent Building " + building.Name, building.buildingMapParent);
    building.triggerToChangeBuildingList.add(triggerFromTemplate(
        triggerToChangeBuildingTemplate, parent, building.buildingMapParent,
        fmt::format("Trigger To Change Building-{}-{}", building.Name, building.triggerToChangeBuildingList.size())));
}

// One list and one parent per building serve the triggers of all its floors, so the number runs on
// across floors and starts at 1. After two triggers on one floor, the first on another floor ends
// in 3.
void mapCreator::addTriggerToDynamicObject(int buildingIndex, int floorIndex) {
    buildingInfo& building = *buildingList[buildingIndex];
    const floorInfo& floor = *building.buildingFloorsList[floorIndex];
    const Ref<Transform> parent =
        parentOrMake(building.triggerToChangeDynamicObjectsParent, "Trigger Dynamic Objects " + building.Name,
                     building.buildingMapParent);
    // Its entries call its own component, which the template wires, so none is rebound here.
    const Ref<SceneObject> trigger = triggerFromTemplate(
        triggerToChangeDynamicObjectTemplate, parent, nullptr,
        fmt::format("Trigger Dynamic Object-{}-{} {}", building.Name, floor.Name,
                    building.triggerForDynamicObjectsList.size() + 1));
    // The template must carry this component, since it is used at once. Building, floor and model
    // are filled in on the clone because they differ from trigger to trigger.
    const Ref<buildingAndFloorObjectInfoSystem> mover = trigger->get<buildingAndFloorObjectInfoSystem>();
    mover->buildingParent = building.buildingMapParent;
    mover->floorParent = floor.floor;
    mover->mapCreatorManager = Ref<mapCreator>(this);
    building.triggerForDynamicObjectsList.add(trigger);
}

void mapCreator::removeTriggerToChangeFloor(int buildingIndex, int floorIndex, int triggerIndex) {
    floorInfo& floor = *buildingList[buildingIndex]->buildingFloorsList[floorIndex];
    destroyTrigger(floor.triggerToChangeFloorList, triggerIndex, floor.currentFloorParent);
}

void mapCreator::removeTriggerToChangeBuilding(int buildingIndex, int triggerIndex) {
    buildingInfo& building = *buildingList[buildingIndex];
    destroyTrigger(building.triggerToChangeBuildingList, triggerIndex, building.triggerToChangeBuildingParent);
}

// No floor index is needed: the list belongs to the building, so triggerIndex counts across its
// floors.
void mapCreator::removeTriggerToDynamicObject(int buildingIndex, int triggerIndex) {
    buildingInfo& building = *buildingList[buildingIndex];
    destroyTrigger(building.triggerForDynamicObjectsList, triggerIndex, building.triggerToChangeDynamicObjectsParent);
}

void mapCreator::removeTriggerToChangeFloorList(int buildingIndex, int floorIndex) {
    floorInfo& floor = *buildingList[buildingIndex]->buildingFloorsList[floorIndex];
    destroyTriggers(floor.triggerToChangeFloorList, floor.currentFloorParent);
}

void mapCreator::removeTriggerToChangeBuildingList(int buildingIndex) {
    buildingInfo& building = *buildingList[buildingIndex];
    destroyTriggers(building.triggerToChangeBuildingList, building.triggerToChangeBuildingParent);
}

void mapCreator::removeTriggerToDynamicObjectList(int buildingIndex) {
    buildingInfo& building = *buildingList[buildingIndex];
    destroyTriggers(building.triggerForDynamicObjectsList, building.triggerToChangeDynamicObjectsParent);
}

} // namespace game
