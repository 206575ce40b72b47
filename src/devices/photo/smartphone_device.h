#pragma once

#include "game.h"

namespace platform {
class Camera;
class SoundSource;
struct SoundClip;
} // namespace platform

namespace game {

class cameraCaptureSystem;
class cameraPerspectiveSystem;
class playerWeaponSystem;
class playerWeaponsManager;

/// The phone, carried as one of the player's weapons. Switched on, its screen shows its own camera's view; it zooms,
/// turns its screen, fires a flash and takes photos, which it stores and shows to the photo spot and the object in its
/// aim.
class smartphoneDevice : public Component {
public:
    // The phone.

    Ref<SceneObject> smartphoneCamera;
    Ref<SceneObject> smartphoneScreenCanvas;
    Ref<Camera> smartphoneMainCamera;
    Ref<Transform> playerCameraTransform; ///< Where the player is, for photo spots.
    Ref<playerWeaponSystem> weaponManager;
    Ref<playerWeaponsManager> mainPlayerWeaponsManager;
    Ref<cameraCaptureSystem> cameraCaptureManager;
    Ref<SoundSource> mainAudioSource;

    // Photos, flash and screen.

    bool canMakePhotos = false;
    bool usePhotoSound = false;
    Asset<SoundClip> photoSound;
    bool canUseFlash = false;
    float flashDuration = 0.1f; ///< Seconds.
    Ref<SceneObject> cameraFlash;
    Ref<Transform> mainScreenCenter; ///< Both turn when the screen does.
    Ref<Transform> screenCenter;

    // Zoom. Fields of view are degrees.

    bool canUseZoom = false;
    float maxZoomAmout = 0;
    float minZoomAmount = 0;
    float zoomSpeed = 0; ///< Degrees a second.

    // What a photo tells.

    bool checkObjectFoundOnCapture = false;
    LayerMask layerToCheckObjectFound;
    float rayDistanceToCheckObjectFound = 0;
    Ref<Transform> raycastTransform;
    bool storeCapturesEnabled = true;
    bool useEventOnCapture = false;
    EventList eventOnCapture;

    // State.

    bool isActivated = false;
    bool changingZoom = false;
    float currentFov = 0;
    float zoomDirection = -1;
    Ref<cameraPerspectiveSystem> currentPerspectiveSystem; ///< The last spot entered, until a photo there succeeds.

    void turnOn();
    void turnOff();
    void changeSmartphoneState() { setSmartphoneState(!isActivated); }
    void setSmartphoneState(bool state);
    void takePhoto();
    void changeZoom() { changingZoom = !changingZoom; }
    void rotateScreenToRight();
    void rotateScreenToLeft();
    void setCurrentPerspectiveSystem(Ref<cameraPerspectiveSystem> spot) { currentPerspectiveSystem = spot; }
    void removeCurrentPerspectiveSystem() { currentPerspectiveSystem = {}; }
    Ref<Camera> getSmarthphoneMainCamera() const { return smartphoneMainCamera; }
    void setUseEventOnCaptureState(bool state) { useEventOnCapture = state; }
    void setStoreCapturesEnabledState(bool state) { storeCapturesEnabled = state; }

    void onFrame() override;

private:
    void playSound();
    void checkFlash();
    void checkObjectFound();
    void turnScreen(float degrees);
    Sequence flashRoutineRoutine();

    SequenceHandle flashRoutine;
};

} // namespace game
