#pragma once

#include "ai/navigation/ai_nav_mesh_move_info.h"
#include "game.h"
#include "platform/navigation/nav_path.h"
#include "platform/physics/ray_hit.h"

namespace platform {
class Camera;
class LineRenderer;
class NavAgent;
class Text;
} // namespace platform

namespace game {

class menuPause;
class playerCamera;
class playerController;
class pointAndClickElement;
class usingDevicesSystem;

/// Walks the player to where the pointer is pressed, and offers the device there on a panel. A locked camera switches
/// it on. The agent only plans; the motor moves. See docs/remote_control.md.
class playerNavMeshSystem : public Component {
public:
    bool playerNavMeshEnabled = false;

    // Pressing.
    LayerMask layerToPress;
    LayerMask layerForGround;
    LayerMask layerForElements;
    LayerMask layerToFindGround;
    float maxSurfaceAngle = 80;
    bool searchCorrectSurfaceOnHighAngle = false; ///< A press on a wall leads to its foot, and is not refused.
    bool useDoubleClickToMoveTowardDevices = false;
    float timeBetweenClicks = 0;

    // Where to stop, in metres from the target.
    float minDistanceToFriend = 0;
    float minDistanceToEnemy = 0;
    float minDistanceToObjects = 0;
    float minDistanceToSurface = 0;
    bool smoothSpeedWhenCloseToTarget = true; ///< To a friend.

    // A target that moved less than the distance is planned for again after these seconds.
    float maxDistanceToRecalculatePath = 1;
    float updateNavMeshPositionRate = 0.5f;
    float calculatePathRate = 0.5f;

    // The panel. A press on it never moves the player.
    bool usePointAndClickPanel = false;
    bool disablePointAndClickPanelOnSurfacePressed = false;
    Ref<SceneObject> pointAndClickPanel;
    bool useElementInfoText = false;
    Ref<Text> elementInfoText;
    bool useElementNameText = false;
    Ref<Text> elementNameText;
    bool useDeviceButtons = false;
    Ref<SceneObject> startUseDeviceButton;
    Ref<SceneObject> stopToUseDeviceButton;
    Ref<Text> startUseDeviceButtonText;
    Ref<Text> stopToUseDeviceButtonText;

    // Showing the way. A missing marker or line is made at the start.
    Ref<Transform> transformToFollow;
    Ref<SceneObject> particlesInTransformToFollow;
    bool showPathRenderer = true;
    Ref<LineRenderer> lineRenderer;
    bool showGizmo = false;

    Ref<SceneObject> playerCameraSceneObject;
    Ref<Transform> rayCastPosition; ///< Turns toward the target, and the camera's rig with it.
    Ref<menuPause> pauseManager;
    Ref<usingDevicesSystem> devicesManager;
    Ref<playerController> playerControllerManager;
    Ref<playerCamera> playerCameraManager;
    Ref<Camera> mainCamera;
    Ref<NavAgent> agent;

    Ref<Transform> targetToReach;
    Ref<SceneObject> currentElementToUse;
    bool targetSelected = false;
    bool followingTarget = false;
    // With none of these, the target is an enemy.
    bool targetIsFriendly = false;
    bool targetIsObject = false;
    bool targetIsSurface = false;
    bool insideADeviceElement = false;
    bool playerIsUsingDevice = false;
    bool navMeshPaused = false;
    bool checkingToResumeNavmesh = false; ///< After a pause, it waits for the ground.
    bool lookingPathAfterJump = false;    ///< Crossing a jump link.
    bool onGround = false;
    // Orders, as AI characters have them.
    bool attacking = false;
    bool following = false;
    bool waiting = false;
    bool hiding = false;

    void setPlayerNavMeshEnabledState(bool state);
    void setTarget(Ref<Transform> target) { targetToReach = target; }
    void removeTarget();
    void setTargetType(bool isFriendly, bool isObject, bool isSurface);
    bool isFollowingTarget() const { return followingTarget; }
    void pauseAI(bool state);
    void recalculatePath();
    void setOnGroundState(bool state) { onGround = state; }
    void jumpEnded();
    void lookAtTaget(bool state) { AIMoveInput.lookAtTarget = state; }
    void moveNavMesh(Vec3 move, bool crouch, bool jump);

    void setCharacterStates(bool attack, bool follow, bool wait, bool hide);
    bool isCharacterAttacking() const { return attacking; }
    bool isCharacterFollowing() const { return following; }
    bool isCharacterWaiting() const { return waiting; }
    bool isCharacterHiding() const { return hiding; }

    void startToUseDevice();
    void stopToUseDevice();
    void disablePanelInfo();

    void onStart() override;
    void onFrame() override;
    void onTriggerEnter(Ref<Collider> other) override;
    void onTriggerExit(Ref<Collider> other) override;

private:
    // player_nav_mesh_system.cpp
    void watchGround();
    void showParticles(bool state);
    void showLine(bool state);
    Sequence resumeSoon();

    SequenceHandle waitToResumeRoutine;

    // pressing.cpp. A press that gives false is refused, and ends the frame's work.
    bool takePresses();
    bool takePress(Vec2 screenPoint);
    bool isOnPanel(Vec2 screenPoint) const;
    RayHit surfaceBelowBody(const RayHit& pressed) const;
    bool pressGround(const RayHit& hit);
    bool pressElement(Ref<pointAndClickElement> element);
    bool pressDevice(Ref<pointAndClickElement> element);
    bool isSecondPress();
    void forgetDevicePress();
    void dropToGround(Vec3 from);
    void acceptDestination();

    Vec3 positionToReach;
    Ref<pointAndClickElement> currentPointAndClickElement;
    Ref<SceneObject> previousElementToUse;
    float lastTimePressed = 0;
    bool useCustomElementMinDistance = false;
    float customElementMinDistance = 0;

    // walking.cpp
    void walk();
    float currentMinDistance() const;
    void arrive();
    void followPath(float navSpeed);
    void setAgentDestination(Vec3 target);
    void updateCurrentNavMeshPath(Vec3 target);
    void drawPath();
    void stopFollowing();
    void stand() { moveNavMesh(Vec3::zero, false, false); }

    AINavMeshMoveInfo AIMoveInput;
    float positionOffset = 0.1f;
    NavPath currentNavMeshPath;
    Vec3 lastTargetPosition;
    Vec3 lastPathTargetPosition;
    float lastTimeCalculatePath = 0;
    float lastTimeUpdateNavMeshPosition = 0;

    // panel.cpp
    void watchDeviceUse();
    void showPanel(bool state);
    void showButtons(bool start, bool stop);
    void describeElement(const pointAndClickElement& element);
    /// False when it is out of reach, or there are no buttons.
    bool offerDevice();

    bool currentElementUseOnOffDeviceState = false;
};

} // namespace game
