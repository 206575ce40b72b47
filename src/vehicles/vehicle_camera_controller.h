#pragma once

#include "game.h"

namespace game {

/// A vehicle's camera rig. So far it only knows whether it is paused.
class vehicleCameraController : public Component {
public:
    bool cameraPaused = false;

    void pauseOrPlayVehicleCamera(bool state) { cameraPaused = state; }
};

} // namespace game
