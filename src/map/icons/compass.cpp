// The compass strip: the direction letters and objects' compass icons, placed by their bearing from the followed
// object.

#include "common/references.h"
#include "map/map_creator.h"
#include "map/map_system.h"

namespace game {

// Slides icons along the strip by the signed angle between the player's forward and the direction
// to each icon's object. Letters and object icons share compassIconList: setCompassInitialState
// adds the letters, addCompassIcon adds an entry for any caller, and updateCompassIcons places the
// living entries and drops the dead ones. The player's position and forward are passed on in
// members, so followOnTheCompass must run before placeCompassIcon.
CONCERN(mapSystem,
        FIELDS(compassWindow, compassElementsParent, north, south, east, west, northEast, southWest, southEast,
               northWest, compassDirections, northSceneObject, southSceneObject, eastSceneObject, westSceneObject,
               northEastSceneObject, southWestSceneObject, southEastSceneObject, northwestSceneObject, compassScale,
               compassOffset, maximumLeftDistance, maximumRightDistance, compassEnabled, showIntermediateDirections,
               reverseCurrentCompassRotation, currentCompassRotation),
        STATE(compassIconList),
        CODE_ONLY(compassDirection, playerCompassPosition, compassTargetPosition, currentCompassOrientation,
                  compassTargetRotation, reversedCompassTargetRotation, currentCompassTargetRotation),
        METHODS(setCompassInitialState, updateCompassIcons));

Shared<mapSystem::compassIconInfo> mapSystem::addCompassIcon(Ref<SceneObject> objectToFollow,
                                                              Ref<SceneObject> iconSceneObject, float verticalOffset,
                                                              bool useCompassClamp) {
    auto entry = Shared<compassIconInfo>::make({objectToFollow->name(), iconSceneObject, iconSceneObject->get<Widget>(),
                                                objectToFollow, verticalOffset, useCompassClamp});
    compassIconList.add(entry);
    return entry;
}

// Destroys just the icon object; its entry stays in compassIconList until updateCompassIcons finds
// the icon gone. The record's compassIcon may be null, and then nothing happens.
void mapSystem::checkCompassIcon(int index) {
    const Shared<compassIconInfo>& entry = mapObjects[index]->compassIcon;
    if (entry && entry->iconSceneObject) destroy(entry->iconSceneObject);
}

void mapSystem::setCompassInitialState() {
    if (compassEnabled) {
        // With showIntermediateDirections off, these four are hidden here and not registered
        // below, so updateCompassIcons has no entry to place for them.
        for (const Ref<Widget>& letter : {northEast, southWest, southEast, northWest})
            letter->object->setActive(showIntermediateDirections);
        // The letters are not clamped, so they slide on past the distance limits instead of piling
        // up there.
        addCompassIcon(northSceneObject, north->object, compassOffset, false);
        addCompassIcon(southSceneObject, south->object, compassOffset, false);
        addCompassIcon(eastSceneObject, east->object, compassOffset, false);
        addCompassIcon(westSceneObject, west->object, compassOffset, false);
        if (showIntermediateDirections) {
            addCompassIcon(northEastSceneObject, northEast->object, compassOffset, false);
            addCompassIcon(southWestSceneObject, southWest->object, compassOffset, false);
            addCompassIcon(southEastSceneObject, southEast->object, compassOffset, false);
            addCompassIcon(northwestSceneObject, northWest->object, compassOffset, false);
        }
    } else {
        compassWindow->object->setActive(false);
    }
    // Registrations still find their kinds and compass icons without the map.
    if (mapEnabled) return;
    fillFromScene(mapCreatorManager);
    if (mapCreatorManager) mapIconTypes = mapCreatorManager->getMapIconTypes();
}

void mapSystem::updateCompassIcons() {
    followOnTheCompass();
    // The index moves on only past a kept entry, because a removal brings the next one into the
    // same slot.
    for (int index = 0; index < compassIconList.size();) {
        const compassIconInfo& entry = *compassIconList[index];
        if (!entry.iconSceneObject) {
            compassIconList.removeAt(index);
            continue;
        }
        if (!entry.iconTargetTransform) { // Its object is gone while the icon lives on.
            // The icon is destroyed first: entry refers into the record, which may go when the
            // list lets go of it.
            destroy(entry.iconSceneObject);
            compassIconList.removeAt(index);
            continue;
        }
        placeCompassIcon(entry);
        ++index;
    }
}

void mapSystem::followOnTheCompass() {
    compassDirections->setPose(player->position(), Quat::identity);
    playerCompassPosition = player->position();
    playerCompassPosition.y = 0;
    currentCompassOrientation = player->forward();
}

void mapSystem::placeCompassIcon(const compassIconInfo& entry) {
    compassTargetPosition = entry.iconTargetTransform->position();
    compassTargetPosition.y = 0;
    const Vec3 toTarget = compassTargetPosition - playerCompassPosition;
    if (toTarget.squaredLength() < 1e-8f) return; // Straight above or below: no bearing, so the icon stays put.
    compassDirection = toTarget.normalized();
    const Vec3 forward = currentCompassOrientation;
    compassTargetRotation = angleBetween(compassDirection, forward);
    // The side comes from the sign of a flat cross product. Facing (0, 0, 1) with the target
    // toward (1, 0, 0), it is 0 * 0 - 1 * 1 = -1, so the angle turns negative and the minus below
    // makes x positive for a positive compassScale.
    if (compassDirection.z * forward.x - compassDirection.x * forward.z < 0)
        compassTargetRotation = -compassTargetRotation;
    float x = -compassTargetRotation * compassScale;
    // The left limit must not exceed the right one. With limits of -200 and 200, an x of 350 is
    // held at 200; when the object passes directly behind the player the sign flips and the icon
    // jumps to the other end.
    if (entry.useCompassClamp) x = std::min(std::max(x, maximumLeftDistance), maximumRightDistance);
    entry.iconRectTransform->setOffset({x, entry.verticalOffset});
}

} // namespace game
