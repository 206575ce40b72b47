#pragma once

#include "game.h"

namespace platform {
class Camera;
}

namespace game {

class characterFactionManager;
class electronicDevice;
class hideCharacterFixedPlaceSystemPlayerManagement;
class moveCameraToDevice;
class playerCamera;
class playerController;
class playerInputManager;
class playerStatesManager;
class usingDevicesSystem;

/// A fixed hiding place, such as a locker, used like any device. Inside, the player is invisible to computer
/// characters and has no collider, and the view moves to the place's own camera, which turns, shifts and zooms within
/// limits and may spring back to rest. A player whom an enemy has detected cannot hide.
class hideCharacterFixedPlaceSystem : public Component {
public:
    // Turning the view. Angles are degrees; rates are per unit of input a physics step.

    bool cameraCanRotate = true;
    float rotationSpeed = 10;
    Vec2 rangeAngleX{-90, 90}; ///< Of the vertical look.
    Vec2 rangeAngleY{-90, 90}; ///< Of the horizontal look.
    bool useSpringRotation = false;
    float springRotationDelay = 1; ///< Seconds without input before the view turns back.
    float smoothCameraRotationSpeed = 5;

    // Shifting it.

    bool cameraCanMove = true;
    float moveCameraSpeed = 10;
    float smoothMoveCameraSpeed = 5; ///< Units a second.
    Vec2 moveCameraLimitsX{-2, 2};
    Vec2 moveCameraLimitsY{-2, 2};
    bool useSpringMovement = false;
    float springMovementDelay = 1; ///< Seconds.

    // Zooming it. Fields of view are degrees.

    bool setHiddenFov = false;
    float hiddenFov = 20;
    bool zoomEnabled = false;
    float zoomSpeed = 10; ///< Degrees a second, also of the change on entering.
    float maxZoom = 10;   ///< The narrowest view.
    float minZoom = 90;   ///< The widest.

    // The place and what it tells.

    Ref<Transform> cameraTransform; ///< Tilts.
    Ref<Transform> pivotTransform;  ///< Turns and shifts.
    EventList hidenEvent;
    EventList visbleEvent;
    float hideEventDelay = 0;    ///< Seconds.
    float visibleEventDelay = 0; ///< Seconds.
    bool canResetCameraRotation = true;
    bool canResetCameraPosition = true;
    bool useCharacterStateIcon = true;
    std::string visibleCharacterStateName = "Visible";
    std::string notVisibleCharacterStateName = "Not Visible";
    bool activateActionScreen = true;
    std::string actionScreenName = "Use Hide System";
    bool useMessageWhenUnableToHide = false;
    std::string unableToHideMessage;
    float showMessageTime = 0; ///< Seconds.

    // Drawn in the editor.

    bool showGizmo = false;
    Color gizmoColor = Color::white;
    float gizmoArrowLenght = 1;
    float gizmoArrowAngle = 20; ///< Degrees.
    Color gizmoArrowColor = Color::white;

    // State.

    bool hidingCharacter = false;
    bool characterIsDetected = false;
    Ref<SceneObject> currentPlayer;
    Ref<playerController> playerControllerManager;
    Ref<Collider> playerCollider;
    Ref<playerStatesManager> statesManager;
    Ref<characterFactionManager> playerFaction;
    Ref<usingDevicesSystem> usingDevicesManager;
    Ref<playerCamera> playerCameraManager;
    Ref<Camera> mainCamera;
    Ref<playerInputManager> playerInput;
    Ref<hideCharacterFixedPlaceSystemPlayerManagement> hidePlayerManagement;
    bool currentPlayerCameraIsFree = false;
    float originalCameraRotationX = 0; ///< Degrees.
    float originalPivotRotationY = 0;  ///< Degrees.
    Vec3 originalCameraLocalPosition;  ///< The pivot's.
    Vec2 currentLookAngle;             ///< Horizontal, vertical.
    Quat currentCameraRotation;
    Quat currentPivotRotation;
    Vec2 currentMoveCameraPosition;
    Vec3 currentCameraMovementPosition;
    float lastTimeSpringRotation = 0;
    float lastTimeSpringMovement = 0;
    bool increaseZoom = false;
    bool decreaseZoom = false;
    float currentFovValue = 0;
    float lastTimeMouseWheelUsed = 0;
    bool mouseWheelUsedPreviously = false;
    Ref<electronicDevice> deviceManager;
    Ref<moveCameraToDevice> cameraMovementManager;

    void enableOrDisableHideState();
    void setCurrentPlayer(Ref<SceneObject> player);
    void checkIfDetected();
    void showUnableToHideMessage();
    void setCharacterState();
    void callWiredEvents();
    void resetCameraInputValues();
    void inputResetCameraTransform();
    void changeResetCameraTransfrom();
    void inputSetIncreaseZoomStateByButton(bool state);
    void inputSetDecreaseZoomStateByButton(bool state);
    void inputSetZoomValueByMouseWheel(bool state);

    void onStart() override;
    void onStep() override;
    void onFrame() override;

private:
    bool takesViewInput() const;
    void changeFov();
    void turnView(float step);
    void shiftView(float step);
    void zoomView(float step);
    void drawLimits() const;
    Sequence wiredEventsAfterDelay(bool hiding);

    SequenceHandle eventRoutine;
};

} // namespace game
