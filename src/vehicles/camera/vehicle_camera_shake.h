#pragma once

#include "foundation/feedback/external_shake_info.h"
#include "game.h"

namespace game {

/// Wobbles the driver's main camera while it sits in a vehicle's rig: a named state plays while a boost or a gravity
/// search lasts, and a timed external shake follows damage and shots. A stop eases the camera back to rest.
class vehicleCameraShake : public Component {
public:
    /// A periodic wobble of the camera's euler angles.
    struct bobStates {
        std::string Name;
        Vec3 eulAmount;      ///< Degrees on each axis.
        Vec3 eulSpeed;       ///< Radians a second of game time, on each axis.
        float eulSmooth = 0; ///< How fast the camera closes in on the wobble, a second.
        bool stateEnabled = false;
        bool isCurrentState = false; ///< Shows the state chosen last.
    };

    // Settings.

    List<Shared<bobStates>> bobStatesList;
    bool headBobEnabled = false;        ///< Off, nothing moves the camera.
    float ResetSpeed = 0;               ///< Progress a second of the ease back to rest.
    std::string externalForceStateName; ///< The state that each external shake overwrites and plays.

    // State.

    bool shakingActive = false;
    Shared<bobStates> playerBobState; ///< Playing, or played last.
    bool externalShake = false;       ///< A timed external shake runs.
    Ref<Transform> mainCamera;
    float externalShakeDuration = 0; ///< Seconds.
    float eulTargetX = 0;            ///< Degrees this frame, on each axis.
    float eulTargetY = 0;
    float eulTargetZ = 0;
    Vec3 eulTarget;

    void startShake(const std::string& name);
    void stopShake();
    void setExternalShakeState(externalShakeInfo shake);
    void setExternalShakeDuration();
    void getCurrentCameraTransform(Ref<Transform> camera) { mainCamera = camera; }

    void onFrame() override;

private:
    bool hasState(const std::string& name) const;
    Sequence resetCameraRotation();
    Sequence waitToStopExternalShake();

    SequenceHandle resetRotation;
    SequenceHandle externalShakeTimer;
};

} // namespace game
