#pragma once

#include "game.h"

namespace game {

/// Turns a group of objects that the designer placed before the editor camera.
class placeObjectInCameraEditorPositionSystem : public Component {
public:
    List<Ref<Transform>> objectsToMoveList;
    Vec3 positionOffset;
    float rotationAmount = 90; ///< Degrees a turn.
    LayerMask layerToPlaceElements;

    /// About each object's own y, by `rotationAmount` times the direction.
    void rotateObject(int direction);
    void resetObjectRotation();
    /// The editor moves them; the running game does nothing.
    void moveObjects() {}
};

} // namespace game
