// Each physics step: the player's icon and one icon per registered object, placed on the window from the map
// camera's picture, held at its border or on the rim of a round minimap, sized, turned and filtered; their labels; and
// the icon nearest the map cursor.

#include "map/map_system.h"
#include "platform/render/camera.h"
#include "platform/ui/text.h"
#include "platform/ui/widget.h"

namespace game {
namespace {

constexpr float labelGap = 4; // screen pixels between a name and what it keeps off

bool liesOnAny(const Rect& letters, const std::vector<Rect>& inTheWay) {
    return std::ranges::any_of(inTheWay, [&](const Rect& shown) { return shown.overlaps(letters); });
}

/// Screen pixels to a unit of the label's canvas.
float pixelsPerUnit(const Ref<Widget>& label) {
    return label->size().x > 0 ? label->screenRect().width / label->size().x : 1;
}

} // namespace

Rect mapSystem::lettersOf(const Ref<Widget>& label) {
    const Rect box = label->screenRect();
    const TextLayout& layout = label->object->get<Text>()->layout();
    const Vec2 size = Vec2{layout.width, layout.height} * pixelsPerUnit(label);
    return {box.center().x - size.x / 2, box.y, size.x, size.y};
}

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
    if (mapOpened && useTextInIcons) labelsPlaced = partLabelsShown();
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
    // Two objects side by side, such as a door and its keypad, would have their names over each other or under the
    // other's icon, and a name above an icon near the window's top would be cut off by it: such a name goes where it
    // can be read.
    std::vector<Rect> inTheWay = shownBesides(record);
    const Rect letters = lettersOf(record.textName);
    if (liesOnAny(letters, inTheWay) || leavesTheWindow(letters)) {
        inTheWay.push_back(record.mapIcon->screenRect());
        placeLabelClear(record, place, offset, inTheWay);
    }
    labelsPlaced.push_back(lettersOf(record.textName));
}

std::vector<Rect> mapSystem::partLabelsShown() const {
    std::vector<Rect> shown;
    const Rect picture = mapRender->screenRect();
    for (const Ref<WorldText>& label : findAllComponents<WorldText>()) {
        if (!label->isEnabled() || !mainMapCamera->layers.contains(label->object->layer())) continue;
        const Rect letters = label->area();
        Vec2 least{infinity, infinity};
        Vec2 most{-infinity, -infinity};
        // All four corners, as the map may be turned.
        for (const Vec2 corner :
             {letters.min(), Vec2{letters.max().x, letters.y}, letters.max(), Vec2{letters.x, letters.max().y}}) {
            const Vec3 seen = mainMapCamera->worldToViewport(label->object->pointToWorld({corner.x, corner.y, 0}));
            const Vec2 pixel = pointIn(picture, seen.xy());
            least = {std::min(least.x, pixel.x), std::min(least.y, pixel.y)};
            most = {std::max(most.x, pixel.x), std::max(most.y, pixel.y)};
        }
        shown.push_back({least.x, least.y, most.x - least.x, most.y - least.y});
    }
    return shown;
}

std::vector<Rect> mapSystem::shownBesides(const mapObjectInfo& record) const {
    std::vector<Rect> shown = labelsPlaced;
    if (playerIconChild && playerIconChild->object->isActive()) shown.push_back(playerIconChild->screenRect());
    for (const Shared<mapObjectInfo>& other : mapObjects)
        if (other->mapIcon && other->mapIcon != record.mapIcon && other->mapIcon->object->isActive())
            shown.push_back(other->mapIcon->screenRect());
    return shown;
}

// Above the icon, or below, right or left of it, the letters moved on up or down past any name or icon shown that
// they would lie on: of the places that keep them clear and in the window, the one nearest the icon is taken, the
// first of equals. A name pushed below the player's arrow beside it, say, read as the arrow's. Below, the letters hang
// from the icon's lower edge at least: mirrored about its centre, a name of several lines, as in French or German,
// reached up to that centre. Where no place will do, they stay where the offset puts them.
void mapSystem::placeLabelClear(const mapObjectInfo& record, IconPlace place, Vec2 offset,
                                const std::vector<Rect>& inTheWay) {
    const Ref<Widget>& label = record.textName;
    const TextLayout& layout = label->object->get<Text>()->layout();
    // The letters stand at the bottom of the label's box; beside the icon, their middle is level with its centre.
    const float belowY = std::min(-offset.y, -place.size / 2 - layout.height + label->size().y / 2);
    const float besideY = (label->size().y - layout.height) / 2;
    const float besideX = place.size / 2 + labelGap / pixelsPerUnit(label) + layout.width / 2;
    const ClearPlace places[] = {moveLabelClear(label, offset, 1, inTheWay),
                                 moveLabelClear(label, {offset.x, belowY}, -1, inTheWay),
                                 labelAt(label, {besideX, besideY}), labelAt(label, {-besideX, besideY})};
    const Rect icon = record.mapIcon->screenRect();
    // Screen pixels between the letters and the icon; none keep a place that leaves the window or lies on another.
    const auto gap = [&](const ClearPlace& clear) {
        if (liesOnAny(clear.letters, inTheWay) || leavesTheWindow(clear.letters)) return infinity;
        return std::max({clear.letters.y - icon.max().y, icon.y - clear.letters.max().y, clear.letters.x - icon.max().x,
                         icon.x - clear.letters.max().x});
    };
    const ClearPlace& nearest = *std::ranges::min_element(places, {}, gap);
    const Vec2 at = gap(nearest) == infinity ? offset : nearest.at;
    label->object->setLocalPosition(Vec3{at.x, at.y, 0});
}

mapSystem::ClearPlace mapSystem::labelAt(const Ref<Widget>& label, Vec2 at) {
    label->object->setLocalPosition(Vec3{at.x, at.y, 0});
    return {at, lettersOf(label)};
}

// Puts the label at `from`, then moves it down (`direction` -1) or up (1) past each rectangle its letters lie on.
mapSystem::ClearPlace mapSystem::moveLabelClear(const Ref<Widget>& label, Vec2 from, float direction,
                                                const std::vector<Rect>& inTheWay) {
    ClearPlace place = labelAt(label, from);
    for (std::size_t moves = 0; moves < inTheWay.size(); ++moves) {
        const auto under =
            std::ranges::find_if(inTheWay, [&](const Rect& shown) { return shown.overlaps(place.letters); });
        if (under == inTheWay.end()) break;
        const float pixels = direction < 0 ? place.letters.max().y - under->y : under->max().y - place.letters.y;
        place = labelAt(label, {from.x, place.at.y + direction * (pixels + labelGap) / pixelsPerUnit(label)});
    }
    return place;
}

bool mapSystem::leavesTheWindow(const Rect& letters) const {
    if (!mapWindowBorder) return false;
    const Rect window = mapWindowBorder->screenRect();
    return letters.max().y > window.max().y || letters.y < window.y || letters.max().x > window.max().x ||
           letters.x < window.x;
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
