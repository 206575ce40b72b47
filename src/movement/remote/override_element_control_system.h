#pragma once

#include "game.h"
#include "platform/physics/rigid_body.h"

namespace game {

class footStepManager;
class gravitySystem;
class headBob;
class inputManager;
class jetpackSystem;
class mapSystem;
class menuPause;
class overrideCameraController;
class overrideController;
class overrideInputManager;
class playerCamera;
class playerController;
class playerStatesManager;
class playerWeaponsManager;
class usingDevicesSystem;
class vehicleHUDInfo;
class vehicleHUDManager;

/// Lets the player control another character, a prop or a vehicle from afar: the player is frozen, and the camera and
/// the input go over to the object. See docs/remote_control.md.
class overrideElementControlSystem : public Component {
public:
    // Aiming.
    Ref<Transform> raycastPosition;
    LayerMask layer;
    float raycastDistance = 0;
    float raycastRadius = 0.3f;  ///< Whatever is this near to the hit is tried.
    bool useTagsToCheck = false; ///< Objects with these tags need no `objectToOverrideSystem`.
    List<std::string> allowedTagsToControl;

    // The player's body meanwhile.
    bool hidePlayerWhileControlling = false;
    bool reapearCloseToControllerObject = false;
    bool addForceOnReapear = false;
    float forceOnReapear = 0;
    bool disableMapOnOverride = false;
    std::string stopOverrideTouchButtonName = "Activate Devices";

    // The camera's flight, in metres a second.
    bool useSmoothTransition = false;
    float launchCameraSpeed = 0;
    float backCameraSpeed = 0; ///< Of settling into its place.
    float cameraRotationSpeed = 2;
    float reapearCloseCameraSpeed = 0;

    bool startControllingCharacter = false;
    bool useSmoothTransitionAtStart = false;
    Ref<SceneObject> characterToControlAtStart;
    Ref<SceneObject> defaultOverrideController; ///< The template that carries props without a controller.

    bool useEventsOnStateChange = false;
    EventList evenOnStateEnabled;
    EventList eventOnStateDisabled;

    Ref<Transform> playerCameraTransform;
    Ref<Transform> mainCamera;
    Ref<menuPause> pauseManager;
    Ref<playerCamera> playerCameraManager;
    Ref<headBob> headBoManager;
    Ref<mapSystem> mapSystemManager;    ///< Optional.
    Ref<vehicleHUDInfo> HUDInfoManager; ///< Optional.
    Ref<inputManager> input;            ///< Found in the scene.
    // Found on this object when not set.
    Ref<playerController> playerControllerManager;
    Ref<usingDevicesSystem> devicesManager;
    Ref<playerStatesManager> statesManager;
    Ref<jetpackSystem> jetpackManager;
    Ref<playerWeaponsManager> weaponsManager;
    Ref<gravitySystem> gravityManager;
    Ref<footStepManager> stepManager;

    bool usingOverride = false;
    bool launchingCamera = false;
    bool controllingVehicle = false;
    bool isDefaultController = false;   ///< A rolling controller carries a prop...
    bool controllerFoundOnMesh = false; ///< ...and is the prop's own.
    bool playerComponentsPaused = false;
    bool followingTargetPosition = false;
    Ref<SceneObject> currentCharacter; ///< What is controlled; for a prop, its controller.

    void checkElementToControl() { checkElementToControl(raycastPosition); }
    void checkElementToControl(Ref<Transform> newRaycastPosition);
    /// Refused while something is controlled, or the camera is under way.
    bool overrideElementControl(Ref<SceneObject> objectToControl);
    /// Comes once the camera has arrived.
    void startOverride();
    /// For a vehicle this only notes that the player got off.
    void stopOverride();
    void stopCurrentOverrideControl();
    void inputStopOverrideControl() { stopCurrentOverrideControl(); }

    void launchCameraToTarget(bool launchingToCharacter);
    /// True freezes the player.
    void pauseOrPlayPlayerComponents(bool state);
    /// True leaves the body behind, or hides it.
    void checkCharacterMesh(bool state);
    /// Notes the velocity that is handed over: the prop's (true) or the controller's.
    void setControllerRigidbodyVelocity(bool state);
    void reapearCharacter();
    void checkEventsOnStateChange(bool state);
    void enableOrDisableStopOverridButton(bool state);
    void resetValues() { isDefaultController = controllerFoundOnMesh = false; }

    void onCreate() override;
    void onFrame() override;

private:
    /// What a prop's body is rebuilt from.
    struct BodySettings {
        float mass = 1;
        float drag = 0;
        float angularDrag = 0;
        float maxAngularVelocity = 0;
        bool useGravity = true;
        bool kinematic = false;
        FrozenAxes frozen;
    };

    // override_element_control_system.cpp
    Ref<SceneObject> findCandidate(Ref<SceneObject> aimedAt);
    Ref<SceneObject> permitted(Ref<SceneObject> candidate) const;
    void takeVehicle();
    void leaveVehicle();
    void letGoOfLeftVehicle();
    void placePlayer(Vec3 position);
    bool playerTravelsAlong() const { return hidePlayerWhileControlling && reapearCloseToControllerObject; }

    bool startFunctionCalled = false;
    bool objectToControlIsRigidbody = false;
    Ref<overrideInputManager> currentOverrideInputManager;
    Ref<overrideCameraController> currentOverrideCameraController;
    Ref<vehicleHUDManager> currentVehicleHUDManager;

    // carrying.cpp
    void carryProp(Ref<SceneObject> prop);
    Ref<SceneObject> sharedControllerAt(Ref<Transform> prop);
    void rebuildPropBody();
    void releaseProp();

    Ref<SceneObject> controllerMesh; ///< The prop.
    Ref<overrideController> currentOverrideController;
    Ref<SceneObject> currentOverrideControllerSceneObject; ///< The shared controller.
    Vec3 currentOverrideControllerVelocity;
    BodySettings propBody;

    // flight.cpp
    Sequence flyOut(bool smooth);
    Sequence flyBack(bool smooth);
    void hangCameraOnObject();
    void hangCameraOnPlayer();
    Sequence flyToTarget(bool turning);
    Sequence settleCamera(Ref<Transform> measuredTo, float speed);
    void arriveAtObject();
    void arriveAtPlayer();

    Ref<Transform> targetTransformPosition;
    SequenceHandle launchCameraToTargetRoutine;
};

} // namespace game
