#pragma once

#include "game.h"

namespace game {

class gameManager;
class overrideInputManager;

/// The orbit rig of an object that is controlled from afar. It sits on its target and yaws; its pivot pitches.
class overrideCameraController : public Component {
public:
    bool cameraControllerEnabled = true; ///< Off for an object that turns the camera's place by other means.
    Ref<Transform> targetToFollow;
    Ref<Transform> pivotTransform;
    Ref<Transform> cameraTransform; ///< Where the player's camera goes.
    bool cameraActive = false;
    Ref<overrideInputManager> overrideInput;

    Vec2 xLimits;             ///< The lowest and highest pitch.
    float rotationSpeed = 10; ///< Degrees for a unit of input.
    float cameraRotationSpeedVertical = 5;
    float cameraRotationSpeedHorizontal = 5;

    LayerMask layer; ///< What the camera stays out of.
    float clipCastRadius = 0;
    float backClipSpeed = 0; ///< Seconds of smoothing on the way back out.

    float controllerRadius = 2; ///< A flight ends this near, and the player reappears this far above.
    bool reapearInCertainPosition = false;
    Ref<Transform> positionToReapear;

    bool showGizmo = false;
    Color gizmoColor = Color::yellow;

    Vec2 lookAngle; ///< x is a turn, not a heading; y is the pitch.
    float currentCameraDistance = 0;

    void setCameraActiveState(bool state);
    /// True takes the rig off its target, so that it does not roll with it; false puts it back.
    void setParentState(bool state);
    void resetLocalRotationPosition() { object->setLocalPose(Vec3::zero, Quat::identity); }
    /// Takes only the yaw.
    void resetRotation(Quat newRotation) { object->setEulerAngles({0, newRotation.eulerAngles().y, 0}); }

    Ref<Transform> getCameraTransform() const { return cameraTransform; }
    bool isCameraControllerEnabled() const { return cameraControllerEnabled; }
    float getControllerRadius() const { return controllerRadius; }
    bool reapearInCertainPositionActive() const { return reapearInCertainPosition; }
    Vec3 getPositionToReapear() const { return positionToReapear ? positionToReapear->position() : Vec3::zero; }

    void onStart() override;
    void onFrame() override;

private:
    void turn(Vec2 mouseAxis);
    void keepOutOfWalls();
    float freeDistance() const;

    Ref<gameManager> mainGameManager;
    float currentCameraUpRotation = 0;
    float originalCameraDistance = 0;
    float cameraSpeed = 0;
};

} // namespace game
