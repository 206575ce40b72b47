/*
 * Keeps this player's own list of markers, each with its own widget, and places them every step by
 * projecting the marked object onto the HUD. A marker made here gets its ID from the hub and is
 * then passed to it; one made elsewhere arrives through `addElementToList`. Removal runs both ways
 * too, matched by that ID: the methods ending in `ByPlayer` tell the hub, `removeElementFromList`
 * does not. The projected point, distance and angle are members shared by the placing methods, so
 * they hold the values of the marker handled last.
 */
#include "hud/markers/player_screen_objectives_system.h"

#include "foundation/menu/menu_pause.h"
#include "hud/screen_placement.h"
#include "map/map_creator.h"
#include "platform/render/camera.h"
#include "platform/scene/app.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "platform/ui/widget.h"

namespace game {

COMPONENT(playerScreenObjectivesSystem,
          FIELDS(showObjectivesActive, (iconOffset, "", 0, 1), objectiveIconParent, player, mainCamera,
                 screenObjectivesManager, pauseManager),
          STATE(showObjectivesPaused, objectiveList, mapCreatorManager, currenMapObjectPosition, (currentDistace, "m"),
                screenPoint, targetOnScreen, screenCenter, (angle, "radians"), cos, sin, m, screenBounds,
                mainCanvasSizeDelta, halfMainCanvasSizeDelta, usingScreenSpaceCamera),
          METHODS(pauseOrResumeShowObjectives));

// Joining the hub.

void playerScreenObjectivesSystem::onCreate() {
    // A hub set as a field is kept; the scene is searched only without one.
    if (!screenObjectivesManager) screenObjectivesManager = findComponent<screenObjectivesSystem>();
    if (screenObjectivesManager) screenObjectivesManager->addNewPlayer(Ref<playerScreenObjectivesSystem>(this));
}

// The canvas's size and kind are read once here, and all later placing relies on them, so
// `pauseManager` must be set by then.
void playerScreenObjectivesSystem::onStart() {
    mainCanvasSizeDelta = pauseManager->getMainCanvasSizeDelta();
    halfMainCanvasSizeDelta = mainCanvasSizeDelta / 2;
    usingScreenSpaceCamera = pauseManager->getMainCanvas()->isDrawnByCamera();
}

// Marking.

void playerScreenObjectivesSystem::addElementToPlayerList(Ref<SceneObject> obj, bool addMapIcon, bool useCloseDistance,
                                                          float radiusDistance, bool showOffScreen,
                                                          bool showMapWindowIcon, bool showDistanceInfo,
                                                          const std::string& objectiveIconName,
                                                          bool useCustomObjectiveColor, Color objectiveColor,
                                                          bool removeCustomObjectiveColor, int buildingIndex,
                                                          float iconOffset, bool addIconOnRestOfPlayers) {
    // An object already marked keeps its first marker and settings, and no ID is spent on the
    // repeat.
    if (objectAlreadyOnList(obj)) return;

    // The `iconOffset` here is the parameter, a height above the object; it hides the member of
    // the same name, the fraction that bounds the edge arrows.
    const auto record = screenObjectivesSystem::newRecord(obj, iconOffset, screenObjectivesManager->getCurrentID());
    screenObjectivesManager->increaseCurrentID(); // Spent also on a refused marker.

    const auto* kind = screenObjectivesManager->kindNamed(objectiveIconName);
    // With an unknown kind name nothing is added: no map icon, no widget and no record at the hub.
    if (!kind) return;
    screenObjectivesSystem::fillRecord(*record, *kind, useCloseDistance, radiusDistance, showOffScreen,
                                       showDistanceInfo, useCustomObjectiveColor, objectiveColor,
                                       removeCustomObjectiveColor);
    // Both flags are needed for a map icon. `this->` is required, as the bool parameter
    // `addMapIcon` hides the method.
    if (addMapIcon && showMapWindowIcon) this->addMapIcon(obj, buildingIndex);

    addElementToList(*record, kind->iconInfoElement, record->ID);
    screenObjectivesManager->addElementFromPlayerList(record, *kind, player, addIconOnRestOfPlayers);
}

/// Visible in every building and floor, as an "Objective", with no compass icon.
void playerScreenObjectivesSystem::addMapIcon(Ref<SceneObject> obj, int buildingIndex) {
    // Looked up again on each call until a map is found; without one the screen marker is still
    // made.
    if (!mapCreatorManager) mapCreatorManager = findComponent<mapCreator>();
    if (!mapCreatorManager) return;
    mapCreatorManager->addMapObject(true, true, false, obj, "Objective", -1, -1, 0, 0, 0, 0, 0, buildingIndex, false,
                                    false, false, {});
}

bool playerScreenObjectivesSystem::objectAlreadyOnList(Ref<SceneObject> objectToCheck) const {
    return objectiveList.any([&](const Shared<objectiveInfo>& marker) { return marker->mapObject == objectToCheck; });
}

void playerScreenObjectivesSystem::removeElementFromListByPlayer(Ref<SceneObject> objectToCheck) {
    const Shared<objectiveInfo> marker =
        objectiveList.find([&](const Shared<objectiveInfo>& each) { return each->mapObject == objectToCheck; });
    if (marker) removeElementFromListByPlayer(marker);
}

// The element is taken by value, so its ID can still be read after the list has let go of it. The
// hub is told last: if it calls `removeElementFromList` back with this ID, nothing is found and
// the removal ends there.
void playerScreenObjectivesSystem::removeElementFromListByPlayer(Shared<objectiveInfo> objectiveListElement) {
    if (objectiveListElement->iconTransform) destroy(objectiveListElement->iconTransform->object);
    objectiveList.remove(objectiveListElement);
    screenObjectivesManager->removeElementFromObjectiveListCalledByPlayer(objectiveListElement->ID, player);
}

// What the hub tells this player.

void playerScreenObjectivesSystem::addElementToList(const objectiveInfo& newObjectiveToAdd,
                                                    Ref<SceneObject> screenIconTemplate, int objectID) {
    const Ref<SceneObject> widget = clone(screenIconTemplate, Vec3::zero, Quat::identity, objectiveIconParent);
    widget->setLocalScale(Vec3::one);
    widget->setLocalPosition(Vec3::zero);
    const Ref<objectiveIconInfo> parts = widget->get<objectiveIconInfo>();

    // A separate record rather than the one passed in, because the widget parts belong to this
    // player. A setting that placing needs has to be copied here as well.
    auto marker = Shared<objectiveInfo>::make();
    marker->Name = newObjectiveToAdd.Name;
    marker->mapObject = newObjectiveToAdd.mapObject;
    marker->useCloseDistance = newObjectiveToAdd.useCloseDistance;
    marker->closeDistance = newObjectiveToAdd.closeDistance;
    marker->showOffScreenIcon = newObjectiveToAdd.showOffScreenIcon;
    marker->showDistance = newObjectiveToAdd.showDistance;
    marker->iconOffset = newObjectiveToAdd.iconOffset;
    marker->showIconPaused = newObjectiveToAdd.showIconPaused;
    marker->ID = objectID;
    marker->iconTransform = widget->get<Widget>();
    marker->onScreenIcon = parts->onScreenIcon;
    marker->offScreenIcon = parts->offScreenIcon;
    marker->iconText = parts->iconText;
    objectiveList.add(marker);
}

void playerScreenObjectivesSystem::removeElementFromList(int objectID) {
    const Shared<objectiveInfo> marker =
        objectiveList.find([&](const Shared<objectiveInfo>& each) { return each->ID == objectID; });
    if (!marker) return;
    // The widget may already be gone, which is one of the reasons `placeMarker` drops a marker.
    if (marker->iconTransform) destroy(marker->iconTransform->object);
    objectiveList.remove(marker);
}

// Hides the whole group at once and stops `onStep`, so a marker reached during the pause is
// removed only after it. Markers can still be added and removed meanwhile.
void playerScreenObjectivesSystem::pauseOrResumeShowObjectives(bool state) {
    showObjectivesPaused = state;
    if (objectiveIconParent) objectiveIconParent->setActive(!state);
}

// Placing, every step.

void playerScreenObjectivesSystem::onStep() {
    if (!showObjectivesActive || showObjectivesPaused) return;
    // Goes through a copy of the list, since `placeMarker` may remove the marker from
    // `objectiveList`.
    for (const Shared<objectiveInfo>& marker : List(objectiveList))
        if (!placeMarker(marker)) return; // A marker reached ends the step: the others wait for the next.
}

bool playerScreenObjectivesSystem::placeMarker(const Shared<objectiveInfo>& shared) {
    objectiveInfo& marker = *shared;
    // The object or the widget has gone: the marker is removed here and at the hub, and the step
    // carries on with the next.
    if (!marker.mapObject || !marker.iconTransform) {
        removeElementFromListByPlayer(shared);
        return true;
    }
    currenMapObjectPosition = marker.mapObject->position();
    // Raised along the object's own up direction, so the icon tilts with it; zero or less leaves
    // the point at the object's position.
    if (marker.iconOffset > 0) currenMapObjectPosition += marker.mapObject->up() * marker.iconOffset;
    // Measured to the raised point, which the distance shown and the check below both use. For a
    // player standing at the position of an object with an offset of 2, it is 2, and a
    // `closeDistance` of 2 does not yet count as reached.
    currentDistace = distance(player->position(), currenMapObjectPosition);
    if (marker.useCloseDistance && currentDistace < marker.closeDistance) {
        removeElementFromListByPlayer(shared);
        return false;
    }
    // Despite its name, true hides the marker. The check comes after the one for distance, so a
    // hidden marker still goes once it is reached.
    if (marker.showIconPaused) {
        if (marker.onScreenIcon->isActiveSelf() || marker.offScreenIcon->isActiveSelf()) {
            marker.onScreenIcon->setActive(false);
            marker.offScreenIcon->setActive(false);
            marker.iconText->object->setActive(false);
        }
        return true;
    }

    screenPoint = projectToHud(*mainCamera, currenMapObjectPosition, usingScreenSpaceCamera);
    targetOnScreen = insideHud(screenPoint, usingScreenSpaceCamera);
    if (targetOnScreen) {
        showOnScreen(marker);
    } else if (marker.showOffScreenIcon) {
        showAtEdge(marker);
    } else {
        // Switching the icon off also makes `showOnScreen` run its switch when the object comes
        // back into view, which brings the distance text back.
        marker.onScreenIcon->setActive(false);
        marker.iconText->object->setActive(false);
    }
    return true;
}

void playerScreenObjectivesSystem::showOnScreen(objectiveInfo& marker) {
    // Runs only on the change to this state. The rotation is reset because `showAtEdge` turns the
    // whole widget, and the icon would otherwise stay tilted.
    if (!marker.onScreenIcon->isActiveSelf()) {
        marker.onScreenIcon->setActive(true);
        marker.offScreenIcon->setActive(false);
        marker.iconText->object->setActive(marker.showDistance);
        marker.iconTransform->object->setRotation(Quat::identity);
    }
    placeOnHud(*marker.iconTransform, screenPoint, usingScreenSpaceCamera, mainCanvasSizeDelta,
               halfMainCanvasSizeDelta);
    // Whole metres, halves to the even neighbour.
    if (marker.showDistance) marker.iconText->setText(std::to_string(roundToInt(currentDistace)));
}

void playerScreenObjectivesSystem::showAtEdge(objectiveInfo& marker) {
    // The distance text is hidden along with the icon, so an arrow at the edge shows none.
    if (!marker.offScreenIcon->isActiveSelf()) {
        marker.onScreenIcon->setActive(false);
        marker.iconText->object->setActive(false);
        marker.offScreenIcon->setActive(true);
    }
    // A point behind the camera is projected mirrored; negating the centred point undoes that.
    if (usingScreenSpaceCamera) {
        // The projected point is a fraction of the canvas here: on one of 1920 by 1080, (0.75,
        // 0.5) becomes (1440, 540), and less the half canvas (480, 0).
        Vec2 centred = scaled(screenPoint.xy(), mainCanvasSizeDelta) - halfMainCanvasSizeDelta;
        if (screenPoint.z < 0) centred = -centred;
        marker.iconTransform->setOffset(edgePoint(centred, halfMainCanvasSizeDelta * iconOffset));
    } else {
        // Here the point is in screen pixels, and the screen's size is read on every call, so a
        // resized window is followed.
        screenCenter = {appSettings().screenWidth / 2.0f, appSettings().screenHeight / 2.0f, 0};
        Vec2 centred = screenPoint.xy() - screenCenter.xy();
        if (screenPoint.z < 0) centred = -centred;
        const Vec2 point = edgePoint(centred, screenCenter.xy() * iconOffset);
        // `edgePoint` answers relative to the centre, so the centre is added back.
        marker.iconTransform->object->setPosition(Vec3{point.x, point.y, 0} + screenCenter);
    }
    // Uses the `angle` that `edgePoint` has just set, turned from radians into degrees. A target
    // straight to the right gives -90, a quarter turn clockwise from up.
    marker.iconTransform->object->setRotation(Quat::euler(0, 0, angle * 57.29578f));
}

// Follows the line from the centre to the target until it meets the rectangle of half size
// `bounds`. It tries the top or bottom edge first and moves to a side if that point lies too far
// out. With bounds (864, 486), a target at (100, 300) has slope 3 and meets the top at (162, 486);
// one at (300, 100) has slope 1/3, would meet it at x = 1458, and so ends on the right side at
// (864, 288).
Vec2 playerScreenObjectivesSystem::edgePoint(Vec2 centred, Vec2 bounds) {
    // The arrow points up before it turns, hence the quarter turn back.
    angle = std::atan2(centred.y, centred.x) - pi / 2;
    // After the quarter turn, `cos` holds the sine of the target's direction and `sin`, with its
    // sign changed, the cosine, so `m` is the slope y/x and a positive `cos` means the upper half.
    // The members hide the functions of the same names, hence `std::`.
    cos = std::cos(angle);
    sin = -std::sin(angle);
    m = cos / sin;
    screenBounds = bounds;
    const float y = cos > 0 ? bounds.y : -bounds.y;
    Vec2 point{y / m, y};
    if (point.x > bounds.x)
        point = {bounds.x, bounds.x * m};
    else if (point.x < -bounds.x)
        point = {-bounds.x, -bounds.x * m};
    return point;
}

} // namespace game
