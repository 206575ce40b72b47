/*
 * Keeps one list of marked objects in step with the widget lists of the players' managers. A
 * marker comes in from the scene through addElementToScreenObjectiveList, or from one manager
 * through addElementFromPlayerList, and goes to the managers under one ID. A single removal deals
 * with the map first, lets a tint fade back, then has the managers and the list drop the marker.
 * beingRemoved is set before the map step, because the map may call back in here. Loops that call
 * out walk a copy, since those calls may change the list.
 */
#include "hud/markers/screen_objectives_system.h"

#include "hud/markers/player_screen_objectives_system.h"
#include "map/map_creator.h"
#include "map/map_object_information.h"
#include "platform/render/renderer.h"
#include "platform/ui/text.h"
#include "platform/ui/widget.h"

namespace game {

COMPONENT(objectiveIconInfo, FIELDS(onScreenIcon, offScreenIcon, iconText));
RECORD(screenObjectivesSystem::objectiveIconElement,
       FIELDS(name, iconInfoElement, changeObjectiveColors, objectiveColor, (minDefaultDistance, "m", 0)));
RECORD(screenObjectivesSystem::objectiveInfo,
       STATE(Name, mapObject, iconTransform, onScreenIcon, offScreenIcon, iconText, ID, useCloseDistance,
             (closeDistance, "m"), showOffScreenIcon, showDistance, (iconOffset, "m"), showIconPaused, originalColor,
             beingRemoved),
       CODE_ONLY(materials));
COMPONENT(screenObjectivesSystem, FIELDS(objectiveIconList),
          STATE(objectiveList, playerScreenObjectivesList, mapCreatorManager, currentID),
          METHODS(removeSceneObjectFromList));

namespace {

/// A colour fade moves a third of the way back for each share of the second gone by.
constexpr float fadeShare = 3;

} // namespace

void screenObjectivesSystem::onStart() {
    // A map creator set beforehand is kept. The search may find none, so the places that use it
    // test it first.
    if (!mapCreatorManager) mapCreatorManager = findComponent<mapCreator>();
}

const screenObjectivesSystem::objectiveIconElement*
screenObjectivesSystem::kindNamed(const std::string& objectiveIconName) const {
    const objectiveIconElement* kind = nullptr;
    // There is no early exit on a match, so of two kinds with the same name the later one wins.
    // The result points into objectiveIconList and holds only while that entry stays in place.
    for (const objectiveIconElement& candidate : objectiveIconList)
        if (candidate.name == objectiveIconName) kind = &candidate;
    if (!kind) logInfo("Element not found in objective icon list");
    return kind;
}

Shared<screenObjectivesSystem::objectiveInfo> screenObjectivesSystem::newRecord(Ref<SceneObject> obj, float iconOffset,
                                                                                int id) {
    auto record = Shared<objectiveInfo>::make();
    record->Name = obj->name();
    record->mapObject = obj;
    record->iconOffset = iconOffset;
    record->ID = id;
    return record;
}

void screenObjectivesSystem::fillRecord(objectiveInfo& record, const objectiveIconElement& kind, bool useCloseDistance,
                                        float radiusDistance, bool showOffScreen, bool showDistanceInfo,
                                        bool useCustomObjectiveColor, Color objectiveColor,
                                        bool removeCustomObjectiveColor) {
    // Only a negative radius asks for the kind's default: with a minDefaultDistance of 10, -1
    // gives 10, while 0 stays 0.
    record.closeDistance = radiusDistance < 0 ? kind.minDefaultDistance : radiusDistance;
    record.useCloseDistance = useCloseDistance;
    record.showOffScreenIcon = showOffScreen;
    record.showDistance = showDistanceInfo;
    // Leaving here keeps materials empty, which dropAfterFade takes as the sign that there is no
    // tint to undo.
    if (!kind.changeObjectiveColors || removeCustomObjectiveColor) return;

    const Color tint = useCustomObjectiveColor ? objectiveColor : kind.objectiveColor;
    for (const Ref<Renderer>& renderer : record.mapObject->getAllInChildren<Renderer>()) {
        // The first material decides for the whole renderer: without a _Color there, none of its
        // materials is tinted.
        if (!renderer->materialAt(0).has("_Color")) continue;
        for (const Asset<Material>& material : renderer->ownMaterials()) {
            // The two lists grow in pairs, so one index fits both in fadeBack. The colour must be
            // stored before the tint overwrites it.
            record.materials.add(material);
            record.originalColor.add(material->color);
            material->color = tint;
        }
    }
}

void screenObjectivesSystem::addElementToScreenObjectiveList(Ref<SceneObject> obj, bool useCloseDistance,
                                                             float radiusDistance, bool showOffScreen,
                                                             bool showDistanceInfo,
                                                             const std::string& objectiveIconName,
                                                             bool useCustomObjectiveColor, Color objectiveColor,
                                                             bool removeCustomObjectiveColor, float iconOffset) {
    const int id = currentID++; // Spent also on a refused marker.
    const objectiveIconElement* kind = kindNamed(objectiveIconName);
    if (!kind) return;

    const Shared<objectiveInfo> record = newRecord(obj, iconOffset, id);
    // The record is filled before it is handed out, because managers keep the copy they take and
    // later changes here do not reach it.
    fillRecord(*record, *kind, useCloseDistance, radiusDistance, showOffScreen, showDistanceInfo,
               useCustomObjectiveColor, objectiveColor, removeCustomObjectiveColor);
    objectiveList.add(record);
    const Ref<SceneObject> widgetTemplate = kind->iconInfoElement;
    for (const Ref<playerScreenObjectivesSystem>& manager : List(playerScreenObjectivesList))
        if (manager) manager->addElementToList(*record, widgetTemplate, id);
}

void screenObjectivesSystem::addElementFromPlayerList(Shared<objectiveInfo> newObjectiveInfo,
                                                      const objectiveIconElement& currentObjectiveIconElement,
                                                      Ref<SceneObject> currentPlayer, bool addIconOnRestOfPlayers) {
    // The record arrives with its ID already set and currentID is not advanced here, so numbers
    // stay unique only if the manager draws them through getCurrentID and increaseCurrentID.
    objectiveList.add(newObjectiveInfo);
    if (!addIconOnRestOfPlayers) return;
    const Ref<SceneObject> widgetTemplate = currentObjectiveIconElement.iconInfoElement;
    for (const Ref<playerScreenObjectivesSystem>& manager : List(playerScreenObjectivesList))
        if (manager && manager->player != currentPlayer)
            manager->addElementToList(*newObjectiveInfo, widgetTemplate, newObjectiveInfo->ID);
}

void screenObjectivesSystem::removeSceneObjectFromList(Ref<SceneObject> objectToSearch) {
    // A record already on its way out is skipped: removing a map object makes the map call here again, and a second
    // pass would run the reached event twice.
    for (const Shared<objectiveInfo>& record : List(objectiveList))
        if (record->mapObject == objectToSearch && !record->beingRemoved) removeElementFromList(record);
}

void screenObjectivesSystem::removeSceneObjectListFromList(const List<Ref<SceneObject>>& list) {
    for (const Ref<SceneObject>& object : list) {
        for (const Shared<objectiveInfo>& record : List(objectiveList)) {
            if (record->mapObject != object) continue;
            // Passing true has the map treat the object as a path element, which keeps it from
            // calling back to remove the object here; that path would bring in the fade and the
            // reached event.
            if (mapCreatorManager) mapCreatorManager->removeMapObject(object, true);
            removeElementFromObjectiveList(record);
        }
    }
}

void screenObjectivesSystem::removeElementFromList(Shared<objectiveInfo> objectiveListElement) {
    // Set before the map check, because the map can ask for the same object's removal during it,
    // and removeSceneObjectFromList skips records with this flag.
    objectiveListElement->beingRemoved = true;
    checkMapObject(*objectiveListElement);
    // If something run by the map check has already taken the record off the list, there is
    // nothing left to fade or drop.
    if (objectiveList.contains(objectiveListElement)) dropAfterFade(objectiveListElement);
}

void screenObjectivesSystem::removeElementFromObjectiveList(Shared<objectiveInfo> objectiveListElement) {
    for (const Ref<playerScreenObjectivesSystem>& manager : List(playerScreenObjectivesList))
        if (manager) manager->removeElementFromList(objectiveListElement->ID);
    objectiveList.remove(objectiveListElement);
}

void screenObjectivesSystem::removeElementFromObjectiveListCalledByPlayer(int objectId,
                                                                          Ref<SceneObject> currentPlayer) {
    const Shared<objectiveInfo> record = objectiveList.find([&](const auto& each) { return each->ID == objectId; });
    if (!record) return;
    record->beingRemoved = true;
    checkMapObject(*record);
    if (objectiveList.contains(record)) {
        dropAfterFade(record);
        logInfo("Screen Icon removed without the map system");
    } else {
        logInfo("Screen Icon removed with the map system");
    }
    // Without a tint, removeElementFromObjectiveList has told the managers already. With one, this
    // loop takes the other players' markers off at once instead of after the fade.
    for (const Ref<playerScreenObjectivesSystem>& manager : List(playerScreenObjectivesList))
        if (manager && manager->player != currentPlayer) manager->removeElementFromList(objectId);
}

void screenObjectivesSystem::setScreenObjectiveVisibleState(bool state, Ref<SceneObject> mapObject) {
    for (const Shared<objectiveInfo>& record : objectiveList)
        if (record->mapObject == mapObject) record->showIconPaused = state;
}

void screenObjectivesSystem::checkMapObject(const objectiveInfo& record) {
    bool isPathElement = false;
    if (record.mapObject) {
        if (const Ref<mapObjectInformation> information = record.mapObject->get<mapObjectInformation>()) {
            isPathElement = information->typeName == "Path Element";
            // Called for whichever object carries the component; the type name decides only the
            // flag handed to the map.
            information->checkPointReachedEvent();
        }
    }
    // The map drops its own entry first; for anything but a path element it then removes the object here again.
    if (mapCreatorManager) mapCreatorManager->removeMapObject(record.mapObject, isPathElement);
}

void screenObjectivesSystem::dropAfterFade(Shared<objectiveInfo> record) {
    if (record->materials.empty())
        removeElementFromObjectiveList(record);
    else
        startSequence(fadeBack(record));
}

Sequence screenObjectivesSystem::fadeBack(Shared<objectiveInfo> record) {
    for (float t = 0; t < 1;) {
        t += Clock::frameTime();
        for (int each = 0; each < record->materials.size(); ++each) {
            Color& color = record->materials[each]->color;
            // Blends from the colour the last frame left, not from the full tint: at t = 0.5 a
            // step covers a sixth of the gap that still remains.
            color = lerp(color, record->originalColor[each], t / fadeShare);
        }
        co_await nextFrame();
    }
    // Until here the record stays on the hub's list. The sequence holds a Shared of its own, so
    // the record lives through the whole fade.
    removeElementFromObjectiveList(record);
}

} // namespace game
