#pragma once

#include "game.h"
#include "hud/health_bar_management_system.h"

namespace platform {
class Camera;
class ClipPlayer;
class Collider;
class Slider;
class Text;
class Widget;
} // namespace platform

namespace game {

class gravitySystem;
class health;
class menuPause;
class otherPowers;
class playerCamera;
class playerController;
class scanElementInfo;
class vehicleHUDManager;

/// The player's scan visor. Switched on, a camera and HUD of its own show, the view goes to first person, and a ray
/// from the camera finds scannable objects. Holding the scan input fills a bar; full, the object is read and its name
/// and text show. The weak-spot scanner also labels a scanned character's weak spots, or a vehicle's damage parts,
/// with their multipliers.
class scannerSystem : public Component {
public:
    // Settings: the HUD.
    bool scannerSystemEnabled = false;
    Ref<SceneObject> scannerHUD;
    Ref<SceneObject> scanIcon; ///< The marker over the target.
    Ref<Widget> scanIconRect;
    Ref<ClipPlayer> iconAnimation; ///< Plays the marker's "scannerTarget".
    Ref<Widget> iconRectTransform; ///< Moved on a canvas drawn by a camera.
    Ref<SceneObject> scannerCameraUI;
    Ref<Slider> slider; ///< Progress, from 0 to its maximum.
    Ref<Text> objectName;
    Ref<Text> objectInfo;
    Ref<Text> scanStatus;

    // Settings: scanning.
    bool infiniteScanDistance = false;
    float scanDistance = 0; ///< m
    bool scanDistanceAffectedByZoom = false;
    float scanDistanceExtraWithZoom = 0; ///< m added by each zoom.
    float initialCameraFov = 0; ///< degrees, with the visor on
    float zoomCameraFov = 0;    ///< degrees, zoomed
    float fovChangeSpeed = 0;   ///< degrees per second
    float scanSpeed = 0;        ///< progress per second
    float scaneIconMovementSpeed = 0; ///< pixels (or canvas units) per second
    LayerMask layer;                  ///< What the ray hits.
    bool useMaxDistanceToCameraCenter = false;
    float maxDistanceToCameraCenter = 0; ///< pixels
    bool useAutoScanner = false;         ///< Scan while a target is in view, without the input.

    // Settings: weak spots.
    bool useWeakSpotScanner = false;
    Ref<Transform> healthInfoParent;
    Ref<SceneObject> healthElement; ///< A label's template, carrying a `weakSpotInfo`.
    Ref<Text> objectScannedHealthNameText;
    Ref<Text> objectScannedHealthAmountText;

    // Collaborators.
    Ref<menuPause> pauseManager;
    Ref<Camera> scannerMainCamera;
    Ref<playerCamera> playerCameraManager;
    Ref<playerController> playerControllerManager;
    Ref<gravitySystem> gravityManager;
    Ref<otherPowers> powersManager;
    Ref<Transform> mainCameraTransform;
    Ref<Camera> mainCamera;
    bool usedByAI = false; ///< The visor does nothing at all.

    // The visor, as the code keeps it.
    bool zoomActive = false;
    bool scannerModeIsActivated = false;
    bool isFirstPersonView = false; ///< The view was first person when the visor came on.
    float originalScannerCameraFov = 0;
    float targetScannerCameraFov = 0;
    Ref<SceneObject> scannedObject; ///< The object in the visor.
    bool lookingObject = false;     ///< The last ray hit was scannable.
    Ref<Collider> hit;              ///< The last ray hit.
    Ref<scanElementInfo> currentObjectToScan;
    List<healthElementInfo> healtWeakSpotList; ///< The label pool.
    Ref<health> currentScannedObjectHealth;
    Ref<vehicleHUDManager> currentScannedVehicle;
    Ref<SceneObject> currentSceneObjectInScanner; ///< Whose health or vehicle is examined.
    float distanceToScan = 0; ///< m
    float originalScanDistance = 0;
    bool playerCurrenltyBusy = false;
    Vec2 mainCanvasSizeDelta;
    Vec2 halfMainCanvasSizeDelta;
    Vec2 iconPosition2d;
    bool usingScreenSpaceCamera = false;
    bool targetOnScreen = false;
    Vec3 screenPoint;
    float currentDistanceToTarget = 0;
    Vec3 centerScreen; ///< pixels

    // Called from elsewhere.

    /// Visor off: the scan resets, the marker hides and the camera's field of view returns.
    void disableScanner();
    /// Follows the player camera's zoom.
    void enableOrDisableScannerZoom(bool state);
    bool isScannerActivated() const { return scannerModeIsActivated; }

    // The scan input.

    void inputHoldScanner();
    void inpitReleaseScanner();

    // The visor's steps.

    void enableScanner();
    void activateScanner();
    void executeScanner();
    void reset();
    void setScannedObjectInfo();
    void objectChecked();
    void addHealthWeakSpotList();
    void disableHealtWeakSpotList();
    void checkScannerCameraFov();
    /// The zoom's rule for the ray's length alone.
    void checkScanDistance(bool state);
    void enableOrDisableScannerCameraComponents(bool state);

    void onStart() override;
    void onFrame() override;

private:
    bool playerBusy() const;
    /// The screen point of a world point, and whether it is in view.
    bool project(Vec3 point);
    void followTarget();
    void placeWeakSpotLabels();
    void castRay();
    /// A label of the pool, made from the template when the pool is short.
    healthElementInfo& labelAt(int index);
    void fillLabel(int index, Ref<Transform> target, float multiplier, bool killedWithOneShoot);
    void hideLabelsFrom(int index);
    void startFovChange(float target);
    Sequence changeFov();

    SequenceHandle fovChange;
};

} // namespace game
