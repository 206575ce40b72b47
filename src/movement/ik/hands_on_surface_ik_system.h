#pragma once

#include "game.h"
#include "platform/animation/humanoid.h"

namespace platform {
class Animator;
}

namespace game {

class closeCombatSystem;
class IKSystem;
class playerController;

/// Rests idle hands on whatever is close by, such as the wall that the character walks along.
class handsOnSurfaceIKSystem : public Component {
public:
    /// A feeler, along its transform's forward.
    struct multipleRayInfo {
        Ref<Transform> raycastTransform;
        bool surfaceFound = false;
        Vec3 hitPoint;
        Vec3 hitNormal;
        float rayCastDistance = 0;
        bool raycastEnabled = true;
    };

    struct handsToSurfaceInfo {
        std::string Name;
        Ref<Transform> raycastTransform; ///< Near the shoulder.
        List<multipleRayInfo> raycastTransformList;
        platform::IKHint IKHint{};
        platform::IKGoal IKGoal{};
        bool isRightHand = false;
        float handSurfaceOffset = 0; ///< Along the rays, so negative keeps the wrist off the surface.
        float movementSpeed = 0;
        float walkingMovementSpeed = 0;
        float rotationSpeed = 0;
        bool useMinDistance = false;
        float minDistance = 0;
        Ref<Transform> noSurfaceHandPosition;
        Ref<Transform> noSurfaceElbowPosition;

        bool surfaceFound = false;
        // Where it is heading...
        float handWeight = 0;
        Vec3 handPosition;
        Quat handRotation;
        Vec3 elbowPosition;
        // ...and where it is.
        float currentHandWeight = 0;
        Vec3 currentHandPosition;
        Quat currentHandRotation;
        Vec3 currentElbowPosition;
    };

    bool adjustHandsToSurfaces = false;
    LayerMask layerToAdjustHandsToSurfaces;
    List<handsToSurfaceInfo> handsToSurfaceInfoList;
    float movementSpeedLerpSpeed = 2;
    float waitTimeAfterGroundToCheckSurface = 1.5f;
    float waitTimeAfterCrouchToCheckSurface = 1.5f;
    float weightLerpSpeed = 6;
    float maxHandsDistance = 3; ///< From the middle of the body, on each axis.
    float minMovingInputToUseWalkSpeed = 0.5f;
    float minIKWeightToUseWalkSpeed = 0.4f;
    // Left empty, these are taken from the same object. A character may lack close combat.
    Ref<Animator> animator;
    Ref<IKSystem> IKManager;
    Ref<playerController> playerControllerManager;
    Ref<closeCombatSystem> closeCombatManager;
    bool showGizmo = false;
    Color gizmoColor = Color::white;
    float gizmoRadius = 0;

    bool isBusy = false;

    bool playerIsBusy() const;
    void setWeightLerpSpeedValue(float newValue) { weightLerpSpeed = newValue; }
    void setOriginalWeightLerpSpeed() { weightLerpSpeed = originalWeightLerpSpeed; }

    void onStart() override;
    void onStep() override;
    void onIK() override;

private:
    void watchStance();
    bool standsCalmly() const;
    void feelForSurface(handsToSurfaceInfo& hand) const;
    void easeHand(handsToSurfaceInfo& hand);
    void aimAtRest(handsToSurfaceInfo& hand) const;
    void snapToRest(handsToSurfaceInfo& hand) const;
    void drawGizmos(const handsToSurfaceInfo& hand) const;

    float currentMovementSpeed = 0; ///< Shared by both hands.
    bool onGround = false;
    bool crouching = false;
    float lastTimeOnGround = 0; ///< The landing.
    float lastTimeCrouch = 0;   ///< The standing up.
    float originalWeightLerpSpeed = 0;
};

} // namespace game
