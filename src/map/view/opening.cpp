// Opening and closing the full map through the player's menu switch, and the window's move between minimap and full
// map.

#include "foundation/menu/menu_pause.h"
#include "foundation/motor/player_controller.h"
#include "foundation/scene/game_manager.h"
#include "map/map_system.h"
#include "platform/ui/placement.h"

namespace game {

// The window and the full map.
CONCERN(mapSystem,
        FIELDS(miniMapWindowEnabledInGame, miniMapWindowSmoothOpening, miniMapWindowWithMask, mapWindowMask,
               useBlurUIPanel, usingCircleMap, (circleMapRadius, "", 0), mapCircleTransform),
        STATE(mapOpened, originalMapPosition, targetMapPosition, originalMapScale, targetScale, mapWindowBorder),
        CODE_ONLY(moveMapRoutine),
        METHODS(openOrCloseMap, inputOpenOrCloseMapMenu, openOrCLoseMapFromTouch, assignMapWindowBorder));

void mapSystem::inputOpenOrCloseMapMenu() {
    if (mapEnabled) openOrCloseMap(!mapOpened);
}

void mapSystem::openOrCLoseMapFromTouch() { openOrCloseMap(!mapOpened); }

// Opening an open map again would take the building browsed on it for the one to go back to.
bool mapSystem::canOpenOrClose(bool state) const {
    if (!mapEnabled || state == mapOpened) return false;
    if (pauseManager->playerMenuActive && !mapOpened) return false; // Another menu is open.
    return !playerControllerManager->isUsingDevice() && !mainGameManager->gamePaused;
}

void mapSystem::openOrCloseMap(bool state) {
    if (!canOpenOrClose(state)) return;
    mapOpened = state;
    assignMapWindowBorder();
    // The window grows into the full map's picture: over the HUD's buttons while open, as the panel beside it is, and
    // beneath them again as the minimap.
    state ? bringToFront(mapWindow->object) : sendToBack(mapWindow->object);
    pauseManager->openOrClosePlayerMenu(state, mapMenu, useBlurUIPanel);
    pauseManager->setIngameMenuOpenedState("Map System", state);
    if (state) {
        currentIconSizeMultiplier = openMapIconSizeMultiplier;
        targetMapPosition = mapWindowTargetPosition->object->position();
        targetScale = mapWindowTargetPosition->size();
        removeMapObjectInfo();
    } else {
        currentIconSizeMultiplier = 1;
        targetMapPosition = originalMapPosition;
        targetScale = originalMapScale;
    }
    handOverControl(state);
    setQuick2dMap();
    restart(moveMapRoutine, moveWindow());
    if (state)
        afterOpening();
    else
        afterClosing();
    if (useMapCursor && mapCursor) {
        mapCursor->setActive(state);
        if (state) mapCursor->setSiblingIndex(mapCursor->parent()->children().size() - 1);
    }
}

/// While the map is open the input goes to it: the player and the camera stand still and the cursor shows.
void mapSystem::handOverControl(bool state) {
    pauseManager->showOrHideCursor(state);
    pauseManager->checkTouchControls(!state);
    pauseManager->changeCameraState(!state);
    pauseManager->usingSubMenuState(state);
    pauseManager->enableOrDisableDynamicElementsOnScreen(!state);
    pauseManager->showOrHideMouseCursorController(state);
    playerControllerManager->changeScriptState(!state);
    mapMenu->setActive(state);
}

void mapSystem::afterOpening() {
    setCameraSize(zoomWhenOpen);
    previousBuildingIndex = currentBuildingIndex;
}

// The building browsed on the open map is dropped, for the one the player is in.
void mapSystem::afterClosing() {
    setCameraSize(zoomWhenClose);
    if (mapIndexEnabled) showOrHideMapIndexWindow(false);
    updateCurrentBuilding(previousBuildingIndex);
    currentFloorIndex = getClosestFloorToPlayer();
    updateCurrentFloorEnabledState();
    updateCurrentBuildingEnabledState();
    if (useCurrentMapIconPressed && currenMapIconPressed) currenMapIconPressed->object->setActive(false);
}

// The window.

Sequence mapSystem::moveWindow() {
    if (!miniMapWindowEnabledInGame) {
        mapWindow->object->setActive(mapOpened);
        snapWindow();
        reparentWindow();
    } else if (!miniMapWindowSmoothOpening) {
        snapWindow();
        if (miniMapWindowWithMask) reparentWindow();
    } else {
        // Closing, the picture takes its round cut at once and shrinks within it, as it grows within it on opening:
        // it had been drawn square until the window landed, and then snapped round.
        if (usingCircleMap && !mapOpened) placeRenderForCircle();
        co_await blendWindow();
    }
    if (usingCircleMap) placeRenderForCircle();
}

// Over a second of frame time; the last blend lands on the target.
Sequence mapSystem::blendWindow() {
    const Vec3 target{targetMapPosition.x, targetMapPosition.y, 0};
    for (float t = 0;;) {
        t += Clock::frameTime();
        const Vec3 position = mapWindow->object->position();
        mapWindow->object->setPosition(lerp(Vec3{position.x, position.y, 0}, target, t));
        mapWindow->setSize(lerp(mapWindow->size(), targetScale, t));
        mapRender->setSize(lerp(mapRender->size(), targetScale, t));
        if (t >= 1) co_return;
        co_await nextFrame();
    }
}

void mapSystem::snapWindow() {
    mapWindow->object->setPosition(targetMapPosition);
    mapWindow->setSize(targetScale);
    mapRender->setSize(targetScale);
}

void mapSystem::reparentWindow() {
    const Ref<SceneObject> parent = mapOpened ? mapWindowTargetPosition->object->parent() : mapMenu->parent();
    mapWindow->object->setParent(parent);
}

void mapSystem::placeRenderForCircle() {
    mapRender->object->setParent(mapOpened ? mapWindow->object : Ref<SceneObject>(mapCircleTransform));
    mapRender->object->setSiblingIndex(0);
}

void mapSystem::assignMapWindowBorder() {
    mapWindowBorder = mapOpened && miniMapWindowWithMask ? mapWindowMask : mapWindow;
}

} // namespace game
