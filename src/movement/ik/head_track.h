#pragma once

#include "game.h"

#include <optional>

namespace platform {
class Animator;
}

namespace game {

class headTrackTarget;
class IKSystem;
class otherPowers;
class playerCamera;
class playerController;

/// Turns the head, and a little of the body, toward the nearest thing worth seeing, else where the camera looks.
/// Ranges are (least, most) in degrees: X is the pitch and Y the yaw.
class headTrack : public Component {
public:
    // Left empty, these are taken from the same object, and the camera from the motor.
    Ref<Animator> animator;
    Ref<playerController> playerControllerManager;
    Ref<playerCamera> playerCameraManager;
    Ref<IKSystem> IKManager;
    Ref<otherPowers> powersManager;

    Ref<Transform> head;
    float rotationSpeed = 3;
    float weightChangeSpeed = 2;
    bool showGizmo = false;
    float gizmoRadius = 0.2f;

    bool playerCanLookState = false;
    bool headTrackPaused = false; ///< Nothing to look at until a target registers.
    float currentHeadWeight = 0;
    float currentbodyWeight = 0;
    Vec3 currentPositionToLook;
    bool positionToLookFound = false;

    void setHeadTransform(Ref<Transform> headTransform) { head = headTransform; }
    void searchHead();
    void updateComponent() {}

    // Targets.

    Vec2 rangeAngleX{-90, 90};
    Vec2 rangeAngleY{-90, 90};
    float headWeight = 1;
    float bodyWeight = 0.4f;
    bool useTimeToChangeTarget = false;
    float timeToChangeTarget = 0;
    LayerMask obstacleLayer;
    bool useTargetsToIgnoreList = false;
    List<Ref<SceneObject>> targetsToIgnoreList;
    List<Ref<headTrackTarget>> lookTargetList; ///< Those in whose volume the character stands.
    Ref<headTrackTarget> currentLookTarget;

    void checkHeadTrackTarget(Ref<headTrackTarget> target);
    void removeHeadTrackTarget(Ref<headTrackTarget> target) { lookTargetList.remove(target); }

    // Following the camera.

    bool lookInCameraDirection = false;
    Ref<Transform> cameraTargetToLook;
    Vec2 cameraRangeAngleX{-90, 90};
    Vec2 cameraRangeAngleY{-90, 90};
    float cameraHeadWeight = 1;
    float cameraBodyWeight = 0.4f;
    float cameraBodyWeightSpeed = 2;
    bool lookingInCameraDirection = false;

    void setCameraBodyWeightValue(float newValue) { cameraBodyWeightTarget = newValue; }
    void setOriginalCameraBodyWeightValue() { cameraBodyWeightTarget = originalCameraBodyWeight; }

    // Looking back at a camera that faces the character.

    bool lookInOppositeDirectionOutOfRange = false;
    Ref<Transform> oppositeCameraTargetToLook;
    Ref<Transform> oppositeCameraTargetToLookParent;
    float oppositeCameraParentRotationSpeed = 0;
    float lookBehindRotationSpeed = 0;
    bool lookBehindIfMoving = false; ///< Walking backward turns the head fully over a shoulder.
    bool useDeadZone = false;
    float deadZoneLookBehind = 10;

    // The character's own look target, which a device borrows while it has the camera.

    bool useHeadTrackTarget = false;
    Ref<Transform> headTrackTargeTransform;

    Ref<Transform> getHeadTrackTargetTransform() const { return headTrackTargeTransform; }
    Ref<Transform> getHeadTrackTargetParent() const { return headTrackTargetParent; }
    Vec3 getOriginalHeadTrackTargetPosition() const { return originalHeadTrackTargetTransformPosition; }

    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    void onIK() override;

private:
    /// A point to look at, and how much of head and body turn to it.
    struct Sight {
        Vec3 point;
        float headWeight;
        float bodyWeight;
    };

    bool canLook() const;
    Vec3 headPosition() const { return object->position() + object->up() * headHeight; }
    bool isInRange(Vec3 point, Vec2 pitchRange, Vec2 yawRange) const;
    std::optional<Sight> sightOfTarget();
    std::optional<Sight> sightOfCamera();
    Vec3 easeLookPosition();
    void easeWeights(float headTarget, float bodyTarget);
    void chooseClosestTarget();
    void turnBackPivot();

    float headHeight = 0;
    float lastTimeTargetChanged = 0;
    Vec3 currentDirectionToLook;
    float originalCameraBodyWeight = 0;
    float cameraBodyWeightTarget = 0;
    Ref<Transform> headTrackTargetParent;
    Vec3 originalHeadTrackTargetTransformPosition;
};

} // namespace game
