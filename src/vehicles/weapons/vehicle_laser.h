#pragma once

#include "platform/physics/ray_hit.h"
#include "powers/lasers/laser.h"

namespace game {

class vehicleCameraController;
class vehicleHUDManager;

/// The beam of a vehicle's laser weapon. While on, it burns whatever the vehicle camera looks at, a little every
/// frame, with sparks and a hit effect where it meets it; the vehicle weapons switch it and spend the clip.
class vehicleLaser : public laser {
public:
    // Settings.

    LayerMask layer; ///< What the beam's ray meets.
    Ref<SceneObject> hitParticles;
    Ref<SceneObject> hitSparks; ///< Faces along the surface's normal.
    Ref<SceneObject> vehicle;   ///< The body, with the vehicle core.
    Ref<SceneObject> vehicleCamera;
    float laserDamage = 0.3f; ///< Health points a frame.

    // State.

    RayHit hit;
    bool working = false;
    Ref<Transform> mainCameraTransform;
    Ref<vehicleCameraController> vehicleCameraManager;
    Ref<vehicleHUDManager> vehicleHUD;
    Ref<SceneObject> currentDriver; ///< The beam's attacker, taken at each switch.
    Vec3 laserPosition;             ///< The far end this frame.

    void changeLaserState(bool state);

    void onStart() override;
    void onFrame() override;

private:
    Vec3 burn(const RayHit& target);
    Vec3 shineIntoDistance();
    void showEffects(bool state);
};

} // namespace game
