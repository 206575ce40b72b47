#pragma once

#include "game.h"
#include "platform/physics/ray_hit.h"

namespace game {

class gravitySystem;
class otherPowers;

/// A power that makes the surface under the crosshair the floor of the whole world.
class changeGlobalGravityPower : public Component {
public:
    bool powerEnabled = true;
    Ref<otherPowers> powersManager;
    Ref<Transform> mainCameraTransform;
    Ref<gravitySystem> gravityManager;
    LayerMask layer;

    // What the secondary use turns.

    bool changeGlobalGravityOnSecondaryPowerActive = false;
    bool changeGravityOnVehicles = false;
    bool changeGravityOnCharacter = false;
    bool pushNPCS = false;
    std::string messageNameToSend = "pushCharacter";
    List<std::string> ignoreTagList;

    void activatePower();
    void activateSecondaryPower();

private:
    /// A miss unless the power is enabled and aimed at a fixed surface.
    RayHit shoot();
};

} // namespace game
