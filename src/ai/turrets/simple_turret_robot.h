#pragma once

#include "game.h"

namespace platform {
class ClipPlayer;
} // namespace platform

namespace game {

/// A turret for show: a button deploys and retracts its weapons, and nothing more.
class simpleTurretRobot : public Component {
public:
    Ref<SceneObject> machineGun; ///< Carries the clip player of "activateMachineGun".
    Ref<SceneObject> cannon;     ///< Carries the clip player of "activateCannon".
    bool activated = false;

    /// Wired to a button device.
    void pressButton();
    void activateWeapon();
    void deactivateWeapon();
    void stopAnimations();

    void onStart() override;

private:
    LISTS_PRIVATE(simpleTurretRobot);

    Ref<ClipPlayer> machineGunAnimation;
    Ref<ClipPlayer> cannonAnimation;
};

} // namespace game
