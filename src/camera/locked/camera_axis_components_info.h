#pragma once

#include "camera/locked/camera_axis.h"
#include "game.h"

namespace game {

/// Names the nodes of the template from which new locked cameras are made.
class cameraAxisComponentsInfo : public Component {
public:
    cameraAxis cameraAxisInfo;
};

} // namespace game
