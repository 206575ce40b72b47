// Each physics step: the player's icon and one icon per registered object, placed on the window from the map
// camera's picture, held at its border or on the rim of a round minimap, sized, turned and filtered; their labels; and
// the icon nearest the map cursor.

#include "map/map_system.h"
#include "platform/render/camera.h"
#include "platform/ui/text.h"
#include "platform/ui/widget.h"

namespace game {
namespace {

/// The screen pixels that a label's letters cover: its box is larger, and the letters stand at its bottom.
/// Screen pixels to a unit of the label's canvas.
float pixelsPerUnit(const Ref<Widget>& label) {
    return label->size().x > 0 ? label->screenRect().width / label->size().x : 1;
}

Rect lettersOf(const Ref<Widget>& label) {
    const Rect box = label->screenRect();
    const TextLayout& layout = label->object->get<Text>()->layout();
    const Vec2 size = Vec2{layout.width, layout.height} * pixelsPerUnit(label);
    return {box.center().x - size.x / 2, box.y, size.x, size.y};
}

} // namespace

// Icon drawing.
CONCERN(mapSystem,
        FIELDS(mapIconTypes, showOffScreenIcons, borderOffScreen, (iconSize, "", 0), (maxIconSize, "", 0),
               (offScreenIconSize, "", 0), (openMapIconSizeMultiplier, "", 0), (changeIconSizeSpeed, "/s", 0),
               showIconsByFloor, showIconsOn3dView, hideOffscreenIconsOn3dView, playerIconOffset),
        STATE(currenIconSize, currentIconSizeMultiplier, originalPlayerMapIconSize),
        CODE_ONLY(zoomToActivateIconsValue, zoomToActivateTextIconsValue, canEnableCurrentIcon, mapObjectPosition,
                  mapWindowSizeDeltaX, mapWindowSizeDeltaY, mapWindowBorderSizeDeltaX, mapWindowBorderSizeDeltaY,
                  currentMapIcon, currentMapObjectInfo, playerPosition, playerIconPositionX, playerIconPositionY,
                  fromOriginToObject, currentMapObjectDistance, labelsPlaced));

void mapSystem::placeIcons() {
    const float stepTime = Clock::stepTime();
    const Vec2 window = mapWindow->rect().size();
    mapWindowSizeDeltaX = window.x;
    mapWindowSizeDeltaY = window.y;
    const Vec2 border = mapWindowBorder->rect().size();
    mapWindowBorderSizeDeltaX = border.x;
    mapWindowBorderSizeDeltaY = border.y;
    if (!playerUseMapObjectInformation) placePlayerIcon(stepTime);
    labelsPlaced.clear();
    if (showInfoIconInsideCursor) {
        currentMapObjectIndexOnMapCursor = -1;
        currentDistanceToMapCursor = 10000;
    }
    for (int index = 0; index < mapObjects.size();) {
        if (!mapObjects[index]->mapObject) {
            dropRecord(index);
            continue;
        }
        placeRecord(index, stepTime);
        ++index;
    }
    if (mapOpened && useMapCursor && showInfoIconInsideCursor) chooseIconUnderCursor();
}

// An anchored position from the window's centre, for a point of the world.
Vec2 mapSystem::project(Vec3 point) const {
    const Vec3 viewport = mainMapCamera->worldToViewport(point);
    return {viewport.x * mapWindowSizeDeltaX - mapWindowSizeDeltaX * 0.5f,
            viewport.y * mapWindowSizeDeltaY - mapWindowSizeDeltaY * 0.5f};
}

void mapSystem::placePlayerIcon(float stepTime) {
    playerPosition = player->position() + playerIconOffset;
    const Vec2 place = project(playerPosition);
    playerIconPositionX = place.x;
    playerIconPositionY = place.y;
    playerMapIcon->setOffset(place);
    const Vec2 size = originalPlayerMapIconSize * currentIconSizeMultiplier;
    playerIconChild->setSize(lerp(playerIconChild->size(), size, stepTime * changeIconSizeSpeed));
}

void mapSystem::dropRecord(int index) {
    checkCurrentMapIconPressedParent();
    if (mapObjects[index]->mapIcon) destroy(mapObjects[index]->mapIcon->object);
    checkCompassIcon(index);
    mapObjects.removeAt(index);
}

bool mapSystem::onShownBuildingAndFloor(const mapObjectInfo& record) const {
    if (record.buildingIndex != currentBuildingIndex && !record.visibleAllBuildings) return false;
    return (record.hasFloorAssigned && record.floorNumber == currentFloorNumber) || !showIconsByFloor ||
           record.visibleAllFloors || record.canBeShowTemporaly;
}

bool mapSystem::zoomShowsIcons() const {
    if (mapViewIn2dActive) return currentCameraSize <= zoomToActivateIcons;
    return showIconsOn3dView && currentCameraSize <= zoomToActivateIcons3d;
}

void mapSystem::placeRecord(int index, float stepTime) {
    currentMapObjectInfo = mapObjects[index];
    const mapObjectInfo& record = *currentMapObjectInfo;
    currentMapIcon = record.mapIcon;
    if (!currentMapIcon) {
        logWarning("Map Icon for object " + record.name +
                   " wasn't found, make sure the map icon is configured correcly in the map creator");
        return;
    }
    if (!onShownBuildingAndFloor(record)) {
        setMapSceneObjectState(currentMapIcon->object, false);
        return;
    }
    IconPlace place;
    canEnableCurrentIcon = record.isActivated && zoomShowsIcons();
    if (canEnableCurrentIcon)
        place = placeIcon(index, stepTime);
    else
        setMapSceneObjectState(currentMapIcon->object, false);
    if (record.textName) placeLabel(record, place);
}

mapSystem::IconPlace mapSystem::placeIcon(int index, float stepTime) {
    const mapObjectInfo& record = *mapObjects[index];
    setMapSceneObjectState(currentMapIcon->object, true);
    mapObjectPosition = record.mapObject->position() + record.offset;
    Vec2 p = project(mapObjectPosition);
    const float bx = mapWindowBorderSizeDeltaX * 0.5f - borderOffScreen;
    const float by = mapWindowBorderSizeDeltaY * 0.5f - borderOffScreen;
    if (showOffScreenIcons) p = {std::clamp(p.x, -bx, bx), std::clamp(p.y, -by, by)};

    bool outside = false;
    if (usingCircleMap && !mapOpened) {
        const Vec2 centre = mapRender->offset();
        currentMapObjectDistance = distance(p, centre);
        if (currentMapObjectDistance > circleMapRadius) {
            p = centre + (p - centre) * (circleMapRadius / currentMapObjectDistance);
            outside = true;
        }
    } else {
        outside = std::abs(p.x) == bx || std::abs(p.y) == by; // Exactly on the clamp's line.
    }
    const float base = outside ? offScreenIconSize : iconSize;
    const float size = currentIconSizeMultiplier * base + record.extraIconSizeOnMap;
    currentMapIcon->setOffset(p);
    currentMapIcon->setSize(lerp(currentMapIcon->size(), Vec2{size, size}, stepTime * changeIconSizeSpeed));
    currentMapIcon->object->setEulerAngles(record.followCameraRotation ? mapCameraRotation : Vec3::zero);
    if (outside && !mapViewIn2dActive && hideOffscreenIconsOn3dView)
        setMapSceneObjectState(currentMapIcon->object, false);
    if (mapOpened && useMapCursor && showInfoIconInsideCursor) {
        const float toCursor = distance(mapCursorRectTransform->object->position(), currentMapIcon->object->position());
        if (toCursor < currentDistanceToMapCursor) {
            currentDistanceToMapCursor = toCursor;
            currentMapObjectIndexOnMapCursor = index;
        }
    }
    return {true, outside, size};
}

// A label shows only on the open map, close enough in and not during a zoom; it is its icon's child.
void mapSystem::placeLabel(const mapObjectInfo& record, IconPlace place) {
    const Ref<SceneObject> label = record.textName->object;
    if (!useTextInIcons) {
        if (mapOpened) setMapSceneObjectState(label, false);
        return;
    }
    zoomToActivateTextIconsValue = mapViewIn2dActive ? zoomToActivateTextIcons : zoomToActivateTextIcons3d;
    const bool shown = mapOpened && !changingCameraSize && currentCameraSize <= zoomToActivateTextIconsValue &&
                       place.placed && !place.outside;
    setMapSceneObjectState(label, shown);
    if (!shown) return;
    // The offsets are given for an icon of the largest size; with none given they stand as they are.
    const float scale = maxIconSize > 0 ? place.size / maxIconSize : 1;
    const Vec2 offset = textIconsOffset * scale;
    label->setLocalPosition(Vec3{offset.x, offset.y, 0});
    // Two objects side by side, such as a door and its keypad, would have their names over each other, and a name
    // above an icon near the window's top would be cut off by it: such a name goes to the other side of its icon,
    // where it can be read.
    const Rect letters = lettersOf(record.textName);
    if (liesOnAPlacedLabel(letters) || risesOutOfTheWindow(letters)) placeLabelBelowIcon(record.textName, place, offset);
    labelsPlaced.push_back(lettersOf(record.textName));
}

// Mirrored about its icon's centre, a name of several lines, as in French or German, reached up to that centre, and
// the icon beside covered it: below, the letters hang from the icon's lower edge at least, and under any name or icon
// shown that they would lie on.
void mapSystem::placeLabelBelowIcon(const Ref<Widget>& label, IconPlace place, Vec2 offset) {
    // The letters stand at the bottom of the label's box.
    const float letters = label->object->get<Text>()->layout().height;
    float y = std::min(-offset.y, -place.size / 2 - letters + label->size().y / 2);
    label->object->setLocalPosition(Vec3{offset.x, y, 0});
    std::vector<Rect> inTheWay = labelsPlaced;
    for (const Shared<mapObjectInfo>& record : mapObjects)
        if (record->mapIcon && record->mapIcon->object->isActive()) inTheWay.push_back(record->mapIcon->screenRect());
    for (std::size_t moves = 0; moves < inTheWay.size(); ++moves) {
        const Rect now = lettersOf(label);
        const auto under = std::ranges::find_if(inTheWay, [&](const Rect& shown) { return shown.overlaps(now); });
        if (under == inTheWay.end()) return;
        constexpr float gap = 4; // screen pixels between them
        y -= (now.max().y - under->y + gap) / pixelsPerUnit(label);
        label->object->setLocalPosition(Vec3{offset.x, y, 0});
    }
}

bool mapSystem::liesOnAPlacedLabel(const Rect& letters) const {
    return std::ranges::any_of(labelsPlaced, [&](const Rect& placed) { return placed.overlaps(letters); });
}

bool mapSystem::risesOutOfTheWindow(const Rect& letters) const {
    return mapWindowBorder && letters.max().y > mapWindowBorder->screenRect().max().y;
}

void mapSystem::chooseIconUnderCursor() {
    if (currentMapObjectIndexOnMapCursor >= 0 && currentDistanceToMapCursor < maxDistanceToMapIcon) {
        currentIconOnMapCursor = mapObjects[currentMapObjectIndexOnMapCursor]->mapIcon;
        if (currentIconOnMapCursor == previousIconOnMapCursor) return;
        previousIconOnMapCursor = currentIconOnMapCursor;
        if (!currentIconOnMapCursor) return;
        getMapObjectInfo(currentMapObjectIndexOnMapCursor);
        checkCurrentIconPressed(true, currentIconOnMapCursor->object);
    } else if (currentIconOnMapCursor) {
        removeMapObjectInfo();
        currentIconOnMapCursor = nullptr;
    }
}

void mapSystem::setMapSceneObjectState(Ref<SceneObject> sceneObject, bool state) {
    if (sceneObject->isActiveSelf() != state) sceneObject->setActive(state);
}

} // namespace game
