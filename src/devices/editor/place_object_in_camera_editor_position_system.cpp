/*
 * Turns or straightens the listed objects as a group, each about itself.
 */
#include "devices/editor/place_object_in_camera_editor_position_system.h"

namespace game {

COMPONENT(placeObjectInCameraEditorPositionSystem,
          FIELDS(objectsToMoveList, positionOffset, (rotationAmount, "degrees"), layerToPlaceElements),
          METHODS(rotateObject, resetObjectRotation, moveObjects));

// The sign of the direction gives the sense: at 90 degrees, 1 turns by 90, -1 by -90 and 0 not at
// all.
void placeObjectInCameraEditorPositionSystem::rotateObject(int direction) {
    for (const Ref<Transform>& listed : objectsToMoveList)
        listed->turnLocally({0, rotationAmount * static_cast<float>(direction), 0});
}

// Discards the whole rotation, not just turns made by rotateObject.
void placeObjectInCameraEditorPositionSystem::resetObjectRotation() {
    for (const Ref<Transform>& listed : objectsToMoveList)
        listed->setRotation(Quat::identity);
}

} // namespace game
