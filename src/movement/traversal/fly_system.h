#pragma once

#include "game.h"
#include "movement/ik/limb_pose.h"

namespace game {

class IKSystem;
class playerController;

/// Switches free flight on and off, and keeps the limbs drifting. The motor does the flying.
class flySystem : public Component {
public:
    using IKFlyInfo = BobbingPose;
    using IKGoalsFlyPositions = BobbingGoal;
    using IKHintsFlyPositions = LimbHint;

    bool flyModeEnabled = true;
    IKFlyInfo IKInfo;
    float flyForce = 0;
    float flyAirSpeed = 0;
    float flyAirControl = 0;
    float flyTurboSpeed = 0;
    float limbsMovementSpeed = 0;  ///< Radians a second.
    float limbsMovementSmooth = 0; ///< The fastest that a limb drifts, in metres a second.
    // Left empty, these are taken from the same object.
    Ref<playerController> playerManager;
    Ref<IKSystem> IKManager;
    EventList eventOnStateEnabled;
    EventList eventOnStateDisabled;
    bool showGizmo = false;

    bool flyModeActive = false;
    bool turboEnabled = false; ///< Outlives the flight, unless `eventOnStateDisabled` switches it off.

    void enableOrDisableFlyingMode(bool state);
    void enableOrDisableTurbo(bool state);
    void inputChangeTurboState(bool state);
    void resetLimbsPositons();

    void onCreate() override;
    void onStep() override;
    void onFrame() override;
};

} // namespace game
