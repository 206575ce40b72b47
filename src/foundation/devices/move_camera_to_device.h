#pragma once

#include "foundation/devices/device_mover.h"

namespace game {

class headTrack;

/// Glides the user's camera to a place on the device, such as before a terminal's screen, and back afterwards.
class moveCameraToDevice : public DeviceMover {
public:
    bool cameraMovementActive = true; ///< Off, it only holds the player still.
    Ref<SceneObject> cameraPosition;
    bool secondMoveCameraToDevice = false; ///< Another mover holds the player.
    bool unlockCursor = true;
    bool disableWeaponsCamera = false;
    bool carryWeaponOnLowerPositionActive = false;
    bool disablePlayerHUDWhileUsing = false;
    bool alignPlayerWithCameraPositionOnStopUseDevice = false;

    /// Afterwards the rig takes a camera transform's world rotation, and its pivot a pivot transform's local one.
    bool setPlayerCameraRotationOnExit = false;
    Ref<Transform> playerPivotTransformThirdPerson;
    Ref<Transform> playerCameraTransformThirdPerson;
    Ref<Transform> playerPivotTransformFirstPerson;
    Ref<Transform> playerCameraTransformFirstPerson;

    bool showGizmo = false;
    float gizmoRadius = 0.1f;
    Color gizmoLabelColor = Color::black;
    float gizmoArrowLenght = 0.3f;
    float gizmoArrowLineLenght = 0.5f;
    float gizmoArrowAngle = 20;
    Color gizmoArrowColor = Color::white;

    bool movingCamera = false;

    void setCurrentPlayer(Ref<SceneObject> player) override;
    void moveCamera(bool state) override;
    /// Leaves everything as it is: the caller frees the player.
    void stopMovement();
    bool isCameraMoving() const { return movingCamera; }
    void hasSecondMoveCameraToDevice() { secondMoveCameraToDevice = true; }
    void enableFreeInteractionState() { setFreeInteractionState(true); }
    void disableFreeInteractionState() { setFreeInteractionState(false); }
    void setCurrentPlayerUseDeviceButtonEnabledState(bool state);

    void onFrame() override;

private:
    void startUse();
    void endUse();
    void showWeaponsCamera(bool shown);
    void showPlayerHUD(bool shown);
    void turnRigToExitView();
    void placePlayerUnderCamera();
    void setFreeInteractionState(bool state);

    void bringCameraToParent();
    void bringLookTarget();
    Sequence easeCamera();

    Ref<Transform> cameraParentTransform;
    Ref<headTrack> headTrackManager;
    SequenceHandle headTrackTargetRoutine;
};

} // namespace game
