#pragma once

#include "platform/physics/ray_hit.h"
#include "powers/lasers/laser.h"

namespace game {

class IKWeaponSystem;
class playerWeaponSystem;
class playerWeaponsManager;

/// A weapon's laser sight. While the weapon is aimed it turns toward the point under the crosshair, as long as it
/// and the camera see the same thing; it runs an event list when its beam touches something new.
class laserAttachment : public laser {
public:
    // Settings.

    LayerMask layer; ///< What its rays hit.
    Ref<playerWeaponsManager> weaponsManager;
    Ref<playerWeaponSystem> weaponManager; ///< The weapon that carries it.
    Ref<IKWeaponSystem> IkWeaponManager;
    bool sendMessageOnContact = false;
    EventList contantFunctions; ///< For each new object that the beam touches.
    bool laserEnabled = true;
    float laserRotationSpeed = 20;            ///< Of the turn toward the aim, per second.
    bool alwaysLookInCameraDirection = false; ///< Keeps aiming through the weapon's recoil.

    // What it keeps.

    RayHit hit;
    Vec3 hitPointPosition;
    float rayDistance = infinity; ///< Metres of the camera's ray.
    bool hittingSurface = false;
    Ref<SceneObject> lastObjectDetected;
    Ref<Transform> mainCameraTransform;
    Quat targetRotation;
    Vec3 direction;
    Ref<SceneObject> objectDetectedByCamera;
    Ref<SceneObject> objectDetectedByLaser;
    bool sameObjectFound = false; ///< The sight and the camera see the same thing, so it follows the aim.
    Vec3 hitPointCameraDirection;

    /// For the activation and deactivation of its attachment.
    void setLaserEnabledState(bool state);

    void onStart() override;
    void onFrame() override;

private:
    LISTS_PRIVATE(laserAttachment);

    bool weaponIsAimed() const;
    void followTheAim();
    void turnToRest();
    void castTheBeam();
    void checkAgreement();
};

} // namespace game
