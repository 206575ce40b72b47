#pragma once

#include "game.h"
#include "weapons/placement/ik_weapon_info.h"

namespace game {

class playerController;

/// Bends spine and chest toward the aim point, on top of the animated pose. Angles are in degrees.
class upperBodyRotationSystem : public Component {
public:
    Ref<playerController> playerControllerManager; ///< Left empty, the one on the same object.
    Ref<Transform> spineTransform;
    Ref<Transform> chestTransform;
    Ref<Transform> objectToFollow;
    Vec3 headLookVector = Vec3::forward;
    Vec3 headUpVector = Vec3::up;
    float horizontalThresholdAngleDifference = 5; ///< The dead zone.
    float verticalThresholdAngleDifference = 5;
    float horizontalBendingMultiplier = 1; ///< The share of the rest that the body follows; negative bends away.
    float verticalBendingMultiplier = 1;
    float horizontalMaxAngleDifference = 90; ///< How far the body may lag behind.
    float verticalMaxAngleDifference = 90;
    float maxBendingAngle = 90; ///< Switching off eases it to 0.
    float horizontalResponsiveness = 10;
    float verticalResponsiveness = 10;
    float upperBodyRotationSpeed = 5; ///< Smooths the whole bend once more; 0 does not.
    float rotationSpeed = 5;          ///< Of switching on and off.

    bool IKUpperBodyEnabled = false;
    float angleH = 0;
    float angleV = 0;

    /// Switching off unbends first.
    void enableOrDisableIKUpperBody(bool value);
    bool isIKUpperBodyEnabled() const { return IKUpperBodyEnabled; }
    void updateComponent() {}

    // The twist of the chest that a weapon asks for, and that its recoil shakes.

    bool shakeUpperBodyEnabled = true;
    Vec3 chestUpVector = Vec3::forward; ///< Which of the chest's Euler angles takes the twist.
    float currentExtraRotation = 0;

    void setNewChestUpVectorValue(Vec3 newValue) { chestUpVector = newValue; }
    void setCurrentBodyRotation(float bodyRotation) { currentExtraRotation = auxCurrentExtraRotation = bodyRotation; }
    void checkShakeUpperBodyRotationRoutine(float extraAngleValue, float speedValue);
    void stopShakeUpperBodyRotation() { shake.stop(); }

    // Weapons tilt about a point of their own to follow a pitch. A direction is 1 or -1.

    Ref<Transform> weaponRotationPointToFollow;
    bool usingWeaponRotationPoint = false;
    bool usingDualWeapon = false;

    void setCurrentWeaponRotationPoint(Ref<Transform> newWeaponRotationPoint,
                                       weaponRotationPointInfo newRotationPointInfo, int newRotationDirection) {
        singleWeapon = {newWeaponRotationPoint, newRotationPointInfo, newRotationDirection};
    }
    void setCurrentRightWeaponRotationPoint(Ref<Transform> newWeaponRotationPoint,
                                            weaponRotationPointInfo newRotationPointInfo, int newRotationDirection) {
        rightWeapon = {newWeaponRotationPoint, newRotationPointInfo, newRotationDirection};
    }
    void setCurrentLeftWeaponRotationPoint(Ref<Transform> newWeaponRotationPoint,
                                           weaponRotationPointInfo newRotationPointInfo, int newRotationDirection) {
        leftWeapon = {newWeaponRotationPoint, newRotationPointInfo, newRotationDirection};
    }
    void setUsingWeaponRotationPointState(bool state) { usingWeaponRotationPoint = state; }
    void setUsingDualWeaponState(bool state) { usingDualWeapon = state; }

    void onStart() override;
    void onFrame() override;
    void onLateFrame() override;

private:
    struct WeaponPivot {
        Ref<Transform> point;
        weaponRotationPointInfo info;
        int direction = 1;

        void follow(float pitch) const;
        /// False when there was nothing to turn.
        bool level() const;
    };

    void easeAngles(Vec3 lookDirGoal);
    void bend();
    void tiltWeapons();
    Sequence blend(bool on);
    Sequence shakeChest(float angle, float speed);

    // In the space of the spine's parent.
    Vec3 referenceLookDir;
    Vec3 referenceUpDir;
    Vec3 dirUp;

    Quat finalLookRotation;
    float originalAngleDifference = 0;
    float auxCurrentExtraRotation = 0; ///< The twist at rest.
    WeaponPivot singleWeapon;
    WeaponPivot rightWeapon;
    WeaponPivot leftWeapon;
    SequenceHandle switching;
    SequenceHandle shake;
};

} // namespace game
