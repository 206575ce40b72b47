// Turning a press on the screen into a destination.

#include "damage/router/apply_damage.h"
#include "foundation/devices/using_devices_system.h"
#include "foundation/motor/player_controller.h"
#include "foundation/touch/touch_joystick.h"
#include "movement/point_and_click/player_nav_mesh_system.h"
#include "movement/point_and_click/point_and_click_element.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/ui/pointer.h"

namespace game {
namespace {

bool isBody(const RayHit& hit) { return hit.object->get<RigidBody>() || applyDamage::isVehicle(hit.object); }

} // namespace

// The first refused press ends the loop, so later touches of the same frame are not looked at.
bool playerNavMeshSystem::takePresses() {
    // With timeBetweenClicks at 0.5, a first press at 10.0 s is dropped on the first frame after
    // 10.5 s, and the next press on that device counts as a first one again.
    if (useDoubleClickToMoveTowardDevices && Clock::now() > lastTimePressed + timeBetweenClicks) {
        previousElementToUse = nullptr;
        lastTimePressed = 0;
    }
    for (const Touch& touch : touchJoystick::touchesAndMouse())
        if (touch.phase == TouchPhase::began && !takePress(touch.position)) return false;
    return true;
}

bool playerNavMeshSystem::takePress(Vec2 screenPoint) {
    if (isOnPanel(screenPoint)) return false;
    RayHit hit = Physics::castRay(mainCamera->screenToRay(screenPoint), infinity, layerToPress);
    // Neither case is a refusal: the destination stays as it was and the rest of the frame goes
    // on.
    if (!hit || playerIsUsingDevice) return true;
    // This has to come before the layer is read. A press on a body is then judged by the layer of
    // the surface under it, not by that of the body.
    if (isBody(hit)) hit = surfaceBelowBody(hit);
    // A default: pressGround() and pressDevice() may replace it with a point found by
    // dropToGround().
    positionToReach = hit.point;

    const int layer = hit.object->layer();
    if (layerForGround.contains(layer)) {
        if (!pressGround(hit)) return false;
    } else if (layerForElements.contains(layer)) {
        if (!pressElement(hit.object->get<pointAndClickElement>())) return false;
    }
    acceptDestination();
    return true;
}

bool playerNavMeshSystem::isOnPanel(Vec2 screenPoint) const {
    return pointAndClickPanel && hitTest(screenPoint).any([&](const PointerHit& hit) {
        return hit.widget && hit.object->isInside(pointAndClickPanel);
    });
}

/// The first solid thing under it that does not move; the press itself when there is none.
RayHit playerNavMeshSystem::surfaceBelowBody(const RayHit& pressed) const {
    // The ray starts a metre above the pressed point, so it reaches 99 metres below it.
    RayHit below =
        Physics::castRayAll(pressed.point + Vec3::up, Vec3::down, 100, layerToPress).find([](const RayHit& hit) {
            return !hit.body && !isBody(hit) && !hit.collider->isTrigger();
        });
    if (!below) return pressed;
    below.point += below.normal * 0.1f;
    return below;
}

bool playerNavMeshSystem::pressGround(const RayHit& hit) {
    // Done even if the press is refused below, so a ground press between two presses on a device
    // stops them from counting as a pair.
    forgetDevicePress();
    if (playerControllerManager->isPlayerAiming()) {
        logInfo("player is aiming, so he can't move");
        return false;
    }
    // At the default of 80, a floor gives 0 and passes, while an upright wall gives 90 and is
    // either refused or searched for its foot.
    if (angleBetween(object->up(), hit.normal) >= maxSurfaceAngle) {
        if (!searchCorrectSurfaceOnHighAngle) {
            logInfo("not valid surface");
            return false;
        }
        constexpr float clearOfWall = 0.5f;
        // Stepping out along the normal keeps the downward ray off the wall itself. A hit at (4,
        // 2, 0) with normal (-1, 0, 0) is searched from (3.5, 2.1, 0).
        dropToGround(hit.point + hit.normal * clearOfWall + Vec3::up * positionOffset);
    }
    if (disablePointAndClickPanelOnSurfacePressed) showPanel(false);
    setTargetType(false, false, true);
    showParticles(true);
    return true;
}

bool playerNavMeshSystem::pressElement(Ref<pointAndClickElement> element) {
    currentPointAndClickElement = element;
    // A thing on the element layer without the component is still walked to, at the point that was
    // hit.
    if (!element) return true;
    if (element->isDevice()) return pressDevice(element);
    if (element->isFriend() || element->isEnemy()) {
        forgetDevicePress();
        setTargetType(element->isFriend(), false, false);
    }
    return true;
}

// True only if the player has to walk. A device that can be offered at once, the first of two
// presses, or a device already in reach without a distance of its own all end here.
bool playerNavMeshSystem::pressDevice(Ref<pointAndClickElement> element) {
    setTargetType(false, true, false);
    const Vec3 place = element->getPositionForNavMesh(object->position())->position();
    // Height is left out: with a limit of 2, a place 1.5 metres away and 3 metres higher is in
    // reach.
    const bool inReach = (place - object->position()).withY(0).length() <= minDistanceToObjects;
    if (!inReach) {
        dropToGround(place);
        showParticles(true);
    }
    currentElementToUse = element->getElementToUse();
    describeElement(*element);

    if (offerDevice()) return false;
    if (!devicesManager->existInDeviceList(currentElementToUse)) {
        showButtons(false, false);
        if (useDoubleClickToMoveTowardDevices && !isSecondPress()) return false;
    }
    useCustomElementMinDistance = element->useCustomElementMinDistance;
    customElementMinDistance = element->customElementMinDistance;
    // An element's own distance can be shorter than minDistanceToObjects, so even a player in
    // reach may have to go closer.
    return !inReach || useCustomElementMinDistance;
}

/// A first press that came too long ago is already forgotten.
bool playerNavMeshSystem::isSecondPress() {
    // The pair must be on the same device: after A, B, B only the third press is a second one.
    if (currentElementToUse == previousElementToUse) return true;
    previousElementToUse = currentElementToUse;
    lastTimePressed = Clock::now();
    return false;
}

void playerNavMeshSystem::forgetDevicePress() {
    lastTimePressed = Clock::now();
    previousElementToUse = nullptr;
    useCustomElementMinDistance = false;
}

void playerNavMeshSystem::dropToGround(Vec3 from) {
    // If nothing is below, positionToReach keeps the point that was pressed.
    if (const RayHit ground = Physics::castRay(from, Vec3::down, infinity, layerToFindGround))
        positionToReach = ground.point;
}

void playerNavMeshSystem::acceptDestination() {
    // An empty path makes updateCurrentNavMeshPath() plan on its next call, without waiting for
    // calculatePathRate.
    currentNavMeshPath = {};
    agent->setEnabled(true);
    if (!agent->calculatePath(positionToReach).exists()) {
        // With the agent off, walk() just stands, even if an earlier target is still set.
        agent->setEnabled(false);
        return;
    }
    agent->clearPath(); // Or a destination near the last one would have to wait for its turn.
    targetSelected = true;
    // The marker is moved rather than replaced, so walk() follows a pressed point the same way as
    // any other transform.
    transformToFollow->setPosition(positionToReach);
    setTarget(transformToFollow);
}

} // namespace game
