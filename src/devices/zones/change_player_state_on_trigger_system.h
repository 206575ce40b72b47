#pragma once

#include "foundation/events/event_parameters.h"
#include "game.h"

namespace game {

class gravitySystem;
class playerCamera;
class playerController;
class playerInputManager;
class playerWeaponsManager;
class setGravity;

/// A set of changes that a level applies to a player at one spot: jumping, the view, weapons, gravity, one input
/// action, the camera's look and zoom, walking, stairs and root motion, and event lists. The scene names the player
/// (a trigger box or a device) and calls `changePlayerState`; each change has a switch of its own.
class changePlayerStateOnTriggerSystem : public Component {
public:
    // Jumping and the view.

    bool setJumpEnabledState = false;
    bool jumpEnabledState = false;
    bool setDoubleJumpState = false;
    bool doubleJumpState = false;
    bool setCameraViewState = false;
    bool setCameraToFirstPerson = false;
    bool setActionToChangeBetweenViewsState = false;
    bool actionToChangeBetweenViewsState = false;

    // One input action.

    bool setPlayerInputActionState = false;
    bool playerInputActionState = false;
    std::string multiAxesInputName; ///< The action group.
    std::string axesInputName;      ///< The action.

    // Weapons.

    bool drawWeapon = false;
    bool drawCurrentWeapon = false;
    bool drawCertainWeapon = false;
    std::string weaponNameToDraw;
    bool keepWeapon = false;

    // Gravity.

    bool setGravityPowerState = false;
    bool gravityPowerState = false;
    bool setZeroGravityModeState = false;
    bool zeroGravityModeState = false;
    bool setFreeFloatingModeState = false;
    bool freeFloatingModeState = false;
    bool setGravityDirection = false;
    Ref<setGravity> setGravityManager;

    // Where the camera looks.

    bool setLookAtPointState = false;
    bool lookAtPointState = false;
    Ref<Transform> pointToLook;
    bool setMaxDistanceToFindTarget = false;
    float maxDistanceToFindTarget = 0; ///< Metres.
    bool setLookAtPointSpeed = false;
    float lookAtPointSpeed = 0;
    bool useDurationToLookAtPoint = false;
    float durationToLookAtPoint = 0; ///< Seconds.
    bool enableLookAtPointStateAfterDuration = false;

    // Zoom.

    bool setCameraZoomState = false;
    bool cameraZoomState = false;
    bool useCameraZoomDuration = false;
    float cameraZoomDuration = 0; ///< Seconds.
    bool enableCameraZoonInputAfterDuration = false;

    // Walking, stairs and root motion.

    bool setWalkSpeedValue = false;
    float walkSpeedValue = 0; ///< 0..1, clamped by the motor.
    bool setStairsAdherenceValue = false;
    float stairsMaxValue = 0.25f;
    float stairsMinValue = 0.2f;
    float stairsGroundAdherence = 8;
    bool changeRootMotionActive = false;
    bool useRootMotionActive = true;

    // Events, and who the player is.

    bool sendPlayerOnEvent = false;
    eventParameters::eventToCallWithSceneObject playerSendEvent;
    bool useEventOnTrigger = false;
    EventList eventOnTrigger;
    bool disableTriggerAfterEnter = false; ///< Works once: the zone's object is then hidden.
    bool setPlayerManually = false;
    Ref<SceneObject> playerToConfigure;

    // State.

    Ref<SceneObject> currentPlayer;

    void setCurrentPlayer(Ref<SceneObject> player) { currentPlayer = player; }
    /// Applies the switched-on changes to the current player; nothing without one or without its motor.
    void changePlayerState();

    void onStart() override;

private:
    LISTS_PRIVATE(changePlayerStateOnTriggerSystem);

    void changeJumpAndView();
    void changeWeapons();
    void changeGravity();
    void changeLookAtPoint();
    void changeZoom();
    void changeWalking();
    void callEvents();

    Ref<playerController> playerControllerManager;
    Ref<playerCamera> playerCameraManager;
    Ref<playerWeaponsManager> weaponsManager;
    Ref<gravitySystem> gravityManager;
    Ref<playerInputManager> playerInput;
};

} // namespace game
