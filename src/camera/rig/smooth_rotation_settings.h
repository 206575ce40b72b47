#pragma once

// The easing of a camera's turn toward the angles that its input asks for. The player's camera and a vehicle's camera
// derive from it, so that both keep the names that scenes spell.

namespace game {

struct SmoothRotationSettings {
    bool useSmoothCameraRotation = false; ///< With the view's own flag, the pivot and rig ease toward the angles.
    bool useSmoothCameraRotationThirdPerson = false;
    // Interpolation factors per second.
    float smoothCameraRotationSpeedVerticalThirdPerson = 10;
    float smoothCameraRotationSpeedHorizontalThirdPerson = 10;
    bool useSmoothCameraRotationFirstPerson = false;
    float smoothCameraRotationSpeedVerticalFirstPerson = 10;
    float smoothCameraRotationSpeedHorizontalFirstPerson = 10;
};

} // namespace game
