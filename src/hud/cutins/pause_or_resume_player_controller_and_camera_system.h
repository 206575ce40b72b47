#pragma once

#include "foundation/events/event_parameters.h"
#include "game.h"

namespace game {

class headBob;
class mapSystem;
class menuPause;
class playerCamera;
class playerController;
class playerStatesManager;
class vehicleHUDInfo;

/// A cut-in: takes the player out of play for a scripted moment. It freezes movement and camera, hides the HUD and
/// the minimap, pauses the HUD elements that hang on the world, may hand the camera to the scene, and later flies
/// the camera back to its rig and gives control back.
class pauseOrResumePlayerControllerAndCameraSystem : public Component {
public:
    Ref<SceneObject> currentPlayer;
    bool assignPlayerManually = false;  ///< Bind `currentPlayer` before the first frame.
    bool unlockCursor = false;          ///< Show the cursor, and count as a device and a sub-menu meanwhile.
    bool cameraIsMoved = false;         ///< The scene moves the camera: detach it, and bring it back at the end.
    float resetCameraPositionSpeed = 0; ///< m/s of the flight back
    bool setCameraDirectionAtEnd = false;
    Ref<Transform> cameraDirection; ///< The rig's rotation when the camera comes back.
    Ref<Transform> pivotDirection;  ///< The pivot's local rotation then.
    bool useEventOnPause = false;
    EventList eventOnPause;
    eventParameters::eventToCallWithSceneObject eventToSendCamera; ///< Gets the camera on pause.
    bool useEventOnResume = false;
    EventList eventOnResume;

    // State.

    Ref<SceneObject> playerCameraSceneObject;
    bool playerComponentsPaused = false;
    Ref<Transform> mainCamera;
    Ref<playerController> playerControllerManager;
    Ref<playerCamera> playerCameraManager;
    Ref<headBob> headBobManager;
    Ref<playerStatesManager> statesManager;
    Ref<mapSystem> mapSystemManager;
    Ref<vehicleHUDInfo> HUDInfoManager;
    Ref<menuPause> pauseManager;
    Ref<Transform> previousCameraParent; ///< While the camera is detached.
    Vec3 previousCameraPosition;         ///< Its local place under that parent.
    bool cameraDetached = false;         ///< The two above hold the camera's place.

    void getCurrentPlayer(Ref<SceneObject> player);
    void pauseOrPlayPlayerComponents(bool pause);
    /// With `cameraIsMoved`, flies the camera back to its rig, then resumes.
    void resetCameraPosition();
    /// In first person, shows or hides the player's body.
    void checkCharacterMesh(bool state);
    void setCameraDirection();

    void onStart() override;

private:
    void showTouchControls(bool shown);
    void stopPlayerStates();
    void detachCamera();
    Sequence flyCameraBack();

    SequenceHandle flight;
};

} // namespace game
