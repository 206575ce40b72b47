#pragma once

#include "game.h"

namespace game {

/// A zone that turns the entering player's map camera to another plane: its trigger box gives the player with
/// `setCurrentPlayer`, then calls `setMapOrientation`.
class setMapOrientationSystem : public Component {
public:
    /// The same values as the map's own.
    enum class mapCameraMovement { XY = 0, XZ = 1, YZ = 2 };

    mapCameraMovement mapCameraMovementType = mapCameraMovement::XY;
    Ref<Transform> mapOrientationTransform; ///< Its position gives the camera's offsets and its rotation the camera's.
    Ref<SceneObject> currentPlayer;

    void setCurrentPlayer(Ref<SceneObject> player) { currentPlayer = player; }
    void setMapOrientation();
};

} // namespace game
