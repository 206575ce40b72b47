#pragma once

#include "game.h"
#include "movement/ik/limb_pose.h"

namespace game {

class electronicDevice;
class menuPause;
class playerController;
class playerInputManager;

/// A cable that the player slides along. It shares its object with a trigger and an `electronicDevice`, whose events
/// are wired to `setCurrentPlayer` and `activateZipLine`.
class zipline : public Component {
public:
    using IKZiplineInfo = CarriedPose;
    using IKGoalsZiplinePositions = LimbGoal;
    using IKHintsZiplinePositions = LimbHint;

    IKZiplineInfo IKZipline;
    Ref<Transform> finalPosition;
    Ref<Transform> initialPosition;
    Ref<Transform> movingTransform; ///< What the rider hangs from.
    Ref<Transform> middleLine;
    Ref<Transform> middleLinePivot; ///< Its z scale is the cable's length.
    float extraDistance = 0;        ///< More cable, as a share of the whole.
    float speed = 0;                ///< Metres a second; every ride starts at the value given.
    float maxSpeed = 0;
    float minSpeed = 0;
    bool showGizmo = false;
    bool ziplineConnected = true;
    float connectZiplineSpeed = 5;

    bool usingZipline = false;
    Ref<SceneObject> currentPlayer;

    void setCurrentPlayer(Ref<SceneObject> player);
    /// Gets on, or lets go.
    void activateZipLine();
    void changeZiplineState(bool state);
    void checkZiplineMovement() { restart(ziplineMovementRoutine, slide()); }
    void setZiplineConnectedState(bool state);
    void connectZipine() { restart(connectRoutine, growCable()); }
    /// For authoring: spans the cable and puts the handle at the start.
    void layOutCable();

    void onCreate() override;
    void onStart() override;
    void onFrame() override;

private:
    void holdRider(bool held);
    void dismount();
    Sequence slide();
    Sequence growCable();
    float cableLength() const;
    void setCableLength(float length) { middleLinePivot->setLocalScale({1, 1, length}); }
    void drawGizmos() const;

    Ref<Collider> trigger;
    Ref<electronicDevice> deviceManager;
    Ref<SceneObject> currentCamera;
    Ref<playerController> playerControllerManager;
    Ref<playerInputManager> playerInput;
    Ref<menuPause> pauseManager;
    float originalSpeed = 0;
    bool stoppedByPlayer = false;
    Vec3 movingTransformTargetPosition;
    SequenceHandle ziplineMovementRoutine;
    SequenceHandle connectRoutine;
};

} // namespace game
