#pragma once

#include "game.h"

namespace game {

class playerCamera;
class playerController;

/// A part of a level that sets the camera of whoever enters it. It keeps the last to enter.
class CameraZone : public Component {
public:
    Ref<SceneObject> currentPlayer;
    Ref<playerController> playerControlerManager;
    Ref<playerCamera> playerCameraManager;

protected:
    /// A driven vehicle stands for its driver. Anything else that is no character leaves the rig as it was.
    void rememberPlayer(Ref<SceneObject> entering);
};

} // namespace game
