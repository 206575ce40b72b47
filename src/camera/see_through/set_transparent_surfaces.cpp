/*
 * Each frame, collects the objects inside a capsule between camera and character and brings the
 * shared registry into line with that list. Found objects are registered if new and marked with
 * this player's ID, the ID is taken off the rest, and entries left without players are then
 * dropped. It touches no other player's ID, so several of these components can work on one
 * registry.
 */
#include "camera/see_through/set_transparent_surfaces.h"

#include "camera/see_through/set_transparent_surfaces_system.h"
#include "foundation/motor/player_controller.h"
#include "platform/physics/physics.h"
#include "platform/scene/object_path.h"

namespace game {

COMPONENT(setTransparentSurfaces,
          FIELDS(checkSurfaceEnabled, layer, rayOriginPosition, rayTargetPosition, (capsuleCastRadius, "m", 0),
                 playerControllerManager, playerID),
          STATE(surfaceSceneObjectList), METHODS(setCheckSurfaceEnabled, checkSurfacesToRemove));

void setTransparentSurfaces::onStart() {
    setTransparentSurfacesManager = findComponent<setTransparentSurfacesSystem>();
    if (playerControllerManager) playerID = playerControllerManager->getPlayerID();
}

void setTransparentSurfaces::onFrame() {
    if (!checkSurfaceEnabled) return;
    if (!rayOriginPosition || !rayTargetPosition) {
        logWarning(fmt::format("WARNING: {}: setTransparentSurfaces.rayOriginPosition and rayTargetPosition must "
                               "both name a node",
                               placeInSceneFile(*object)));
        return;
    }
    findSurfaces();
    const Ref<setTransparentSurfacesSystem> registry = setTransparentSurfacesManager;
    for (const Ref<SceneObject> surface : surfaceSceneObjectList) {
        // addNewSurface does not look for an existing entry, so this check is what keeps an object
        // from being listed twice.
        if (!registry->listContainsSurface(surface)) registry->addNewSurface(surface);
        registry->addPlayerIDToSurface(playerID, surface);
    }
    // Has to come before the removal below, so that a surface this player alone was looking
    // through starts fading back in the same frame.
    releaseOtherSurfaces();
    registry->checkSurfacesToRemove();
}

void setTransparentSurfaces::findSurfaces() {
    const Vec3 camera = rayOriginPosition->position();
    const Vec3 character = rayTargetPosition->position();
    // The capsule's round ends reach one radius past its end points, so both are drawn in: at 4 m
    // apart and radius 0.3 the points lie 3.4 m apart and the capsule spans just the 4 m.
    const Vec3 inset = (camera - character).normalized() * capsuleCastRadius;
    surfaceSceneObjectList.clear();
    for (const Ref<Collider> hit : Physics::overlapCapsule(camera - inset, character + inset, capsuleCastRadius, layer))
        surfaceSceneObjectList.addOnce(hit->object);
}

void setTransparentSurfaces::releaseOtherSurfaces() {
    const auto& faded = setTransparentSurfacesManager->surfaceInfoList;
    // Only IDs are removed here, never entries, so the indices hold throughout the walk.
    for (int index = 0; index < faded.size(); ++index) {
        if (!surfaceSceneObjectList.contains(faded[index].surfaceSceneObject))
            setTransparentSurfacesManager->removePlayerIDToSurface(playerID, index);
    }
}

void setTransparentSurfaces::setCheckSurfaceEnabled(bool state) {
    checkSurfaceEnabled = state;
    if (state || !setTransparentSurfacesManager) return;
    // onFrame returns early from now on, so the release has to happen here.
    checkSurfacesToRemove();
    setTransparentSurfacesManager->checkSurfacesToRemove();
}

void setTransparentSurfaces::checkSurfacesToRemove() {
    // With the list empty, releaseOtherSurfaces takes every entry for one this player has left.
    surfaceSceneObjectList.clear();
    releaseOtherSurfaces();
}

} // namespace game
