#pragma once

#include "game.h"

namespace platform {
class BoxCollider;
class Collider;
} // namespace platform

namespace game {

class checkpointElement;

/// The scene's checkpoints, in order. Reaching one saves into the player's checkpoint slot; a death then reloads that
/// save, puts the player back at the checkpoint, or lets the player get up where it fell.
class checkpointSystem : public Component {
public:
    /// What a death does once a checkpoint has been reached.
    enum class deathLoadCheckpoint { reloadScene, respawn, none };

    int checkpointSceneID = 0; ///< Stored with every checkpoint save of this scene.
    deathLoadCheckpoint deathLoackCheckpointType = deathLoadCheckpoint::reloadScene;
    LayerMask layerToRespawn; ///< What the respawned player is set down on.
    List<Ref<Transform>> checkPointList;
    List<Ref<checkpointElement>> checkPoinElementtList; ///< Index for index with `checkPointList`.

    // For laying checkpoints out.
    Ref<SceneObject> checkPointTemplate; ///< A box trigger with a `checkpointElement`.
    Vec3 triggerScale;                   ///< Size of a new checkpoint's box.
    bool showGizmo = false;
    float gizmoRadius = 0;
    LayerMask layerToPlaceNewCheckpoints;
    Vec3 checkpointsPositionOffset;
    Color gizmoLabelColor = Color::black;
    bool useHandleForVertex = false;
    float handleRadius = 0;
    Color handleGizmoColor;

    // State.
    Ref<checkpointElement> currentCheckpointElement; ///< The one reached last.

    bool thereIsLasCheckpoint() const { return bool(currentCheckpointElement); }
    /// Puts the player and its camera at the current checkpoint, on the ground below it.
    void respawnPlayer(Ref<SceneObject> currentPlayer);
    /// Hides the checkpoints of that number and shows all others.
    void disableCheckPoint(int checkpointID);
    void setCurrentCheckpointElement(Ref<Transform> currentCheckpoint);

    // Authoring.
    void addNewCheckpoint();
    void removeCheckpoint(int checkpointIndex);
    void removeAllCheckpoints();
    void updateComponent() {}

    void onFrame() override;
};

/// One checkpoint: a trigger that saves when the player enters it.
class checkpointElement : public Component {
public:
    int checkpointID = 0;                 ///< Given by the manager, from 1.
    bool overwriteThisCheckpoint = false; ///< Saves even over the save that this checkpoint made.
    bool useCustomSaveTransform = false;
    Ref<Transform> customSaveTransform; ///< Where the save and a respawn place the player instead.
    bool useCustomCameraTransform = false;
    Ref<Transform> customCameraTransform;
    Ref<Transform> customCameraPivotTransform;
    List<std::string> tagToSave; ///< What reaches it; empty, nothing does.
    bool saveInEveryTriggerEnter = false;
    Ref<checkpointSystem> checkpointManager;
    Ref<Collider> mainCollider;

    // State.
    bool checkpointAlreadyFound = false;

    void setCheckPointManager(Ref<checkpointSystem> manager) { checkpointManager = manager; }

    void onCreate() override;
    void onTriggerEnter(Ref<Collider> other) override;

private:
    Sequence enableTriggerLater();

    SequenceHandle triggerDelay;
};

} // namespace game
