// The closed map following the player: the camera rig in its plane, its turn or the player icon's, and the floor by
// height; and the orientation zones that change the plane.

#include "map/map_system.h"
#include "platform/ui/slider.h"

namespace game {

// Following the player while closed.
CONCERN(mapSystem,
        FIELDS((playerIconMovementSpeed, "/s", 0), openMapSpeed, rotateMap, smoothRotationMap, (rotationSpeed, "/s", 0),
               mapCameraMovementType, getClosestFloorToPlayerByDistance),
        STATE((cameraOffset, "m"), (mapCameraRotation, "degrees")), CODE_ONLY(newCameraPosition),
        METHODS(setNewObjectToFollow, enableOrDisableMapRotation));

// The followed object supplies the position, the turn and the height read elsewhere in this class,
// and the following code uses it without a null test.
void mapSystem::setNewObjectToFollow(Ref<SceneObject> objectToFollow) { player = objectToFollow; }

// Two coordinates come from the player and the third from cameraOffset. In XY and YZ the offset is
// an absolute coordinate, in XZ it is added to the player's height. For a player at (10, 2, 30)
// and an offset of (0, 50, -20), XY gives (10, 2, -20) and XZ gives (10, 52, 30).
Vec3 mapSystem::getCameraPosition() const {
    const Vec3 p = player->position();
    switch (mapCameraMovementType) {
    case mapCameraMovement::XY: return {p.x, p.y, cameraOffset.z};
    case mapCameraMovement::XZ: return {p.x, p.y + cameraOffset.y, p.z};
    case mapCameraMovement::YZ: return {cameraOffset.x, p.y, p.z};
    }
    return p;
}

void mapSystem::followWhileClosed() {
    const Vec3 target = getCameraPosition();
    // Covers a share of the remaining distance each frame, so the camera slows as it nears: at
    // speed 5 and a frame of 0.02 s it goes a tenth of the way.
    mapCamera->setPosition(lerp(mapCamera->position(), target, Clock::frameTime() * playerIconMovementSpeed));
}

void mapSystem::turnWhileClosed() {
    const float yaw = player->eulerAngles().y;
    if (rotateMap) {
        // The camera keeps its own tilt and takes only the heading from the player.
        mapCameraRotation = mapCamera->eulerAngles();
        mapCameraRotation.y = yaw;
        const Quat target = Quat::euler(mapCameraRotation);
        if (smoothRotationMap) {
            playerMapIcon->object->setLocalRotation(Quat::identity);
            mapCamera->setRotation(slerp(mapCamera->rotation(), target, Clock::frameTime() * rotationSpeed));
        } else {
            mapCamera->setRotation(target);
        }
        return;
    }
    // The map stays put and the player's icon turns instead.
    mapCamera->setRotation(Quat::identity);
    // In the YZ plane a yaw of 90 leaves the icon upright; in the other planes a yaw of 0 does,
    // and a yaw of 90 turns it to -90.
    const float roll = mapCameraMovementType == mapCameraMovement::YZ ? yaw - 90 : -yaw;
    mapCameraRotation = {0, 0, roll};
    playerMapIcon->object->setEulerAngles(mapCameraRotation);
}

void mapSystem::trackFloorWhileClosed() {
    if (!getClosestFloorToPlayerByDistance) return;
    currentFloorIndex = getClosestFloorToPlayer();
    // The model is told only when the floor differs from the last one seen, not on each call.
    if (currentFloorIndex == previousCurrentFloorIndex) return;
    previousCurrentFloorIndex = currentFloorIndex;
    updateCurrentFloorEnabledState();
}

void mapSystem::enableOrDisableMapRotation(Ref<Slider> slider) {
    rotateMap = slider->value() != 0;
    // Switching rotation off straightens the camera at once. Zero on the slider means off and any
    // other value on.
    if (!rotateMap) mapCamera->setLocalRotation(Quat::identity);
}

// The number must be a value of mapCameraMovement, as the cast doesn't check it. Asking for the
// plane already in use leaves the camera alone.
void mapSystem::setMapOrientation(int mapOrientation, Ref<Transform> orientationTransform) {
    const auto plane = static_cast<mapCameraMovement>(mapOrientation);
    if (plane == mapCameraMovementType) return;
    logInfo("new orientation");
    mapCameraMovementType = plane;
    cameraOffset = orientationTransform->position();
    // The plane and the offset are set first because getCameraPosition reads both. The camera
    // jumps to its new place here instead of easing there.
    mapCamera->setPosition(getCameraPosition());
    mainMapCameraTransform->setEulerAngles(orientationTransform->eulerAngles());
}

} // namespace game
