#pragma once

#include "game.h"

namespace platform {
class Camera;
class SoundSource;
struct SoundClip;
} // namespace platform

namespace game {

class menuPause;
class smartphoneDevice;

/// A photo spot: stand near a place and photograph a marked point with every listed object in the picture, and the
/// spot is solved once, with its sound, objects and event list. While the player is inside, a beep quickens and rises
/// the nearer the place.
class cameraPerspectiveSystem : public Component {
public:
    // The puzzle.

    Ref<Transform> positionToStay;
    Ref<Transform> positionToLook;
    List<Ref<SceneObject>> objectToLookList; ///< All must be in the picture.
    float maxDistance = 0;                   ///< From `positionToStay`.
    float maxAngle = 0;                      ///< Degrees off `positionToLook`.

    // When it is solved.

    bool useCaptureSound = false;
    Asset<SoundClip> captureSound;
    Ref<SoundSource> captureAudioSource;
    bool activateObjectOnCapture = false;
    List<Ref<SceneObject>> objectToActiveList;
    bool disableObjectOnCapture = false;
    List<Ref<SceneObject>> objectToDisableList;
    bool useEventFunction = false;
    EventList eventFunction;

    // The beep.

    bool useProximitySound = false;
    Asset<SoundClip> proximitySound;
    Ref<SoundSource> bipAudioSource;
    float maxPitchValue = 3;
    LayerMask layerForUsers; ///< Colliders on these count as players.

    // Drawn in the editor.

    bool showGizmo = false;
    float gizmoArrowLenght = 1;
    float gizmoArrowAngle = 20; ///< Degrees.
    Color gizmoArrowColor = Color::white;

    // State.

    bool captureTakenCorrectly = false; ///< Solved, for good.
    bool playerInside = false;
    Ref<SceneObject> currentPlayer;
    Ref<smartphoneDevice> smartphoneDeviceManager;
    float lastTimePlayed = 0;
    float triggerDistance = 0; ///< From `positionToStay` on entering.
    float distancePercentage = 1;
    float soundRate = 0; ///< Seconds between beeps.
    Vec3 screenPoint;
    bool usingScreenSpaceCamera = false;
    bool targetOnScreen = false;
    Ref<menuPause> pauseManager;

    /// A photo was taken: `playerPosition` is the player's camera, `cameraTransform` the phone weapon's main camera.
    void checkCurrentPlayerPosition(Ref<Transform> playerPosition, Ref<Transform> cameraTransform,
                                    Ref<Camera> deviceCamera);
    void checkTriggerInfo(Ref<Collider> col, bool isEnter);
    void playSound();

    void onFrame() override;
    void onTriggerEnter(Ref<Collider> other) override { checkTriggerInfo(other, true); }
    void onTriggerExit(Ref<Collider> other) override { checkTriggerInfo(other, false); }

private:
    void beep();
    bool isOnPicture(const Ref<SceneObject>& target, const Ref<Camera>& deviceCamera);
    void solve();
    void drawPreview();
};

/// Runs its list when the phone's aim ray meets it as a photo is taken.
class eventObjectFoundOnCaptureSystem : public Component {
public:
    EventList eventToCallOnCapture;

    void callEventOnCapture() { eventToCallOnCapture(); }
};

} // namespace game
