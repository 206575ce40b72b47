/*
 * Walks the player to a chosen target with a navigation agent, while the mode is switched on. A
 * frame looks at the ground, then at device use, then at presses, and only after these does it
 * walk; a pause or a missing target ends the following. Calls from outside work through shared
 * state: pauseAI and removeTarget change what the next frame finds. The agent itself is switched
 * off by a pause and comes back either through pauseAI or, after a jump, through jumpEnded.
 */
#include "movement/point_and_click/player_nav_mesh_system.h"

#include "camera/rig/player_camera.h"
#include "foundation/devices/using_devices_system.h"
#include "foundation/menu/menu_pause.h"
#include "foundation/motor/player_controller.h"
#include "movement/point_and_click/point_and_click_element.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/collider.h"
#include "platform/render/debug_draw.h"
#include "platform/render/line_renderer.h"
#include "platform/ui/text.h"

namespace game {

COMPONENT(playerNavMeshSystem,
          FIELDS(playerNavMeshEnabled, layerToPress, layerForGround, layerForElements, layerToFindGround,
                 (maxSurfaceAngle, "degrees"), searchCorrectSurfaceOnHighAngle, useDoubleClickToMoveTowardDevices,
                 (timeBetweenClicks, "s", 0), (minDistanceToFriend, "m", 0), (minDistanceToEnemy, "m", 0),
                 (minDistanceToObjects, "m", 0), (minDistanceToSurface, "m", 0), smoothSpeedWhenCloseToTarget,
                 (maxDistanceToRecalculatePath, "m", 0), (updateNavMeshPositionRate, "s", 0),
                 (calculatePathRate, "s", 0), usePointAndClickPanel, disablePointAndClickPanelOnSurfacePressed,
                 pointAndClickPanel, useElementInfoText, elementInfoText, useElementNameText, elementNameText,
                 useDeviceButtons, startUseDeviceButton, stopToUseDeviceButton, startUseDeviceButtonText,
                 stopToUseDeviceButtonText, transformToFollow, particlesInTransformToFollow, showPathRenderer,
                 lineRenderer, showGizmo, playerCameraSceneObject, rayCastPosition, pauseManager, devicesManager,
                 playerControllerManager, playerCameraManager, mainCamera, agent),
          STATE(targetToReach, currentElementToUse, targetSelected, followingTarget, targetIsFriendly, targetIsObject,
                targetIsSurface, insideADeviceElement, playerIsUsingDevice, navMeshPaused, checkingToResumeNavmesh,
                lookingPathAfterJump, onGround, attacking, following, waiting, hiding),
          METHODS(setPlayerNavMeshEnabledState, setTarget, removeTarget, pauseAI, recalculatePath, setOnGroundState,
                  jumpEnded, lookAtTaget, startToUseDevice, stopToUseDevice, disablePanelInfo));

void playerNavMeshSystem::onStart() {
    if (showPathRenderer && !lineRenderer) {
        lineRenderer = object->add<LineRenderer>();
        lineRenderer->setWidth(0.5f);
    }
    if (!transformToFollow) transformToFollow = createObject("Transform To Follow (Nav Mesh)");
    // A camera that the scene starts with may have switched this on already.
    transformToFollow->setActive(playerNavMeshEnabled);
    agent->setEnabled(playerNavMeshEnabled);
}

// Keeps the agent, motor, camera and cursor in the same mode. Switching off also drops the target,
// so an old one is not walked to when the mode comes back.
void playerNavMeshSystem::setPlayerNavMeshEnabledState(bool state) {
    playerNavMeshEnabled = state;
    agent->setEnabled(state);
    playerControllerManager->setPlayerNavMeshEnabledState(state);
    playerCameraManager->setPlayerNavMeshEnabledState(state);
    pauseManager->showOrHideMouseCursorController(state);
    pauseManager->usingPointAndClickState(state);
    pauseManager->showOrHideCursor(state);
    pauseManager->changeCursorState(!state);
    if (!state) {
        removeTarget();
        disablePanelInfo(); // Without a cursor it could not be closed.
    }
    // This can run before onStart has made the marker, which then takes on the stored state
    // itself.
    if (transformToFollow) transformToFollow->setActive(state);
}

void playerNavMeshSystem::onFrame() {
    if (!playerNavMeshEnabled || pauseManager->gamePaused || pauseManager->playerMenuActive) return;
    if (showGizmo) DebugDraw::sphere(lastPathTargetPosition, 1, Color::red);
    watchGround();
    watchDeviceUse();
    if (!takePresses()) return;
    if (!navMeshPaused) walk();
    // Tested after walk(), so a target dropped during the walk would stop the following in the
    // same frame.
    if (navMeshPaused || !targetToReach) stopFollowing();
}

void playerNavMeshSystem::watchGround() {
    const bool wasOnGround = onGround;
    setOnGroundState(playerControllerManager->isPlayerOnGround());
    // A landing is the change from air to ground, so standing still does not count. The pause is
    // tested because jumpEnded would clear it.
    if (onGround && !wasOnGround && lookingPathAfterJump && !navMeshPaused) jumpEnded();
}

void playerNavMeshSystem::jumpEnded() {
    agent->setEnabled(true);
    // The agent is switched on first, since it must be active to be told that its link is done.
    agent->completeLink();
    agent->stopped = lookingPathAfterJump = navMeshPaused = false;
}

// Does not halt the agent itself. While the mode is on, a later onFrame finds no target and calls
// stopFollowing.
void playerNavMeshSystem::removeTarget() {
    followingTarget = targetSelected = false;
    setTargetType(false, false, false);
    targetToReach = nullptr;
    showLine(false);
    showParticles(false);
}

void playerNavMeshSystem::setTargetType(bool isFriendly, bool isObject, bool isSurface) {
    targetIsFriendly = isFriendly;
    targetIsObject = isObject;
    targetIsSurface = isSurface;
    // The other kinds of target leave the attack, follow, wait and hide states as they were.
    if (isFriendly) setCharacterStates(false, false, false, false);
}

void playerNavMeshSystem::setCharacterStates(bool attack, bool follow, bool wait, bool hide) {
    attacking = attack;
    following = follow;
    waiting = wait;
    hiding = hide;
}

// The agent is touched only when its switch has to change, so a repeated pause does not stop it
// again. On resuming, navMeshPaused clears at once, but the agent may move only after resumeSoon
// has run.
void playerNavMeshSystem::pauseAI(bool state) {
    navMeshPaused = state;
    if (state && agent->isEnabled()) {
        // Set while the agent is still enabled; recalculatePath keeps to the same rule.
        agent->stopped = true;
        agent->setEnabled(false);
        stand(); // The motor would go on with its last move.
    } else if (!state && !agent->isEnabled()) {
        agent->setEnabled(true);
        restart(waitToResumeRoutine, resumeSoon());
    }
    showLine(!state && showPathRenderer);
}

Sequence playerNavMeshSystem::resumeSoon() {
    // Far shorter than a usual frame, so in effect the rest is put off until the next one.
    co_await seconds(0.0001f);
    agent->stopped = false;
    checkingToResumeNavmesh = true;
}

// Computes no path itself, but lets a stopped agent go on. A disabled agent is left alone.
void playerNavMeshSystem::recalculatePath() {
    if (agent->isEnabled()) agent->stopped = false;
}

void playerNavMeshSystem::showParticles(bool state) {
    if (particlesInTransformToFollow) particlesInTransformToFollow->setActive(state);
}

void playerNavMeshSystem::showLine(bool state) {
    if (lineRenderer) lineRenderer->setEnabled(state);
}

void playerNavMeshSystem::onTriggerEnter(Ref<Collider> other) {
    if (!layerForElements.contains(other->object->layer())) return;
    // The layer alone decides this, even for an object without a pointAndClickElement.
    insideADeviceElement = true;
    if (const auto element = other->object->get<pointAndClickElement>()) element->setCurrentPlayerNavMeshSystem(this);
}

void playerNavMeshSystem::onTriggerExit(Ref<Collider> other) {
    if (layerForElements.contains(other->object->layer())) insideADeviceElement = false;
}

} // namespace game
