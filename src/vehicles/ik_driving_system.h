#pragma once

#include "game.h"
#include "platform/animation/humanoid.h"

namespace game {

class playerCamera;
class vehicleHUDManager;

/// A vehicle's seats. Nobody can take one yet; the body IK already knows how to pose a rider.
class IKDrivingSystem : public Component {
public:
    struct IKDrivingPositions {
        IKGoal limb{};
        Ref<Transform> position;
    };

    struct IKDrivingKneePositions {
        IKHint knee{};
        Ref<Transform> position;
    };

    struct seatInfo {
        Ref<Transform> seatTransform;
    };

    /// One seat's rider. Held as `Shared`: the vehicle and the body IK both write to it.
    struct IKDrivingInformation {
        List<IKDrivingPositions> IKDrivingPos;
        List<IKDrivingKneePositions> IKDrivingKneePos;
        bool useSteerDirection = false;
        Ref<Transform> steerDirecion;
        bool useHeadLookDirection = false;
        Ref<Transform> headLookDirection;
        bool useHeadLookPosition = false;
        Ref<Transform> headLookPosition;
        seatInfo vehicleSeatInfo;

        bool shakePlayerBodyOnCollision = false;
        Ref<Transform> playerBodyParent;
        Vec3 currentAngularDirection;
        float stabilitySpeed = 0; ///< Of the body's turn to its tilt.
        float shakeSpeed = 0;     ///< The shake's frequency.
        float shakeFadeSpeed = 0;
        // Bounds of the tilt in degrees; the body IK bounds its x by their z, and its z by their x.
        Vec3 forceDirectionMinClamp;
        Vec3 forceDirectionMaxClamp;
        Vec3 forceDirection;   ///< Scales the motion tilt on each axis.
        Vec3 currentSeatShake; ///< Raised by collisions, faded by the body IK.
        Vec3 currentSeatUpRotation;
    };

    Ref<SceneObject> vehicle;
    Ref<vehicleHUDManager> HUDManager;
    bool canBeDrivenRemotely = false;
    bool getDriverPosition = false; ///< The next user takes the driver's seat.
    Ref<SceneObject> currentDriver;

    Ref<vehicleHUDManager> getHUDManager() const { return HUDManager; }
    Ref<SceneObject> getCurrentDriver() const { return currentDriver; }
    void setCanBeDrivenRemotelyState(bool state) { canBeDrivenRemotely = state; }
    void checkCameraTranslation(bool, Ref<Transform>, Ref<playerCamera>, bool) {
        notBuilt("IKDrivingSystem::checkCameraTranslation");
    }
};

} // namespace game
