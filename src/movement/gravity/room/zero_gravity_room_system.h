#pragma once

#include "game.h"
#include "platform/physics/rigid_body.h"

namespace platform {
class SoundSource;
struct SoundClip;
} // namespace platform

namespace game {

/// A room with regular, zero or custom gravity: a polygon in plan between two heights. Its trigger boxes report what
/// enters and leaves, and the shape decides whether that is really outside.
class zeroGravityRoomSystem : public Component {
public:
    struct objectInfo {
        Ref<Transform> objectTransform;
        bool isInside = false;
    };

    // Its gravity. With neither flag, things fall along the up of `gravityDirectionTransform`.

    bool roomHasRegularGravity = false;
    bool roomHasZeroGravity = false;
    Ref<Transform> gravityDirectionTransform;
    bool objectsAffectedByGravity = true;
    bool charactersAffectedByGravity = true;
    bool changeGravityForceForObjects = false;
    float newGravityForceForObjects = 0; ///< Negative pulls.
    bool changeGravityForceForCharacters = false;
    float newGravityForceForCharacters = 0; ///< Negative pulls.

    // The push when gravity is switched off, and the blast at the start.

    bool addForceToObjectsOnZeroGravityState = false;
    float forceAmountToObjectOnZeroGravity = 0;
    Ref<Transform> forceDirectionToObjectsOnZeroGravity;
    ForceMode forceModeToObjectsOnZeroGravity = ForceMode::force;
    bool addInitialForceToObjectsOnZeroGravityState = false;
    float initialForceToObjectsOnZeroGravity = 0;
    float initialForceRadiusToObjectsOnZeroGravity = 0;
    Ref<Transform> initialForcePositionToObjectsOnZeroGravity;

    // What is inside.

    List<std::string> nonAffectedObjectsTagList;
    List<std::string> charactersTagList;
    std::string playerTag;
    List<Ref<SceneObject>> objectsInsideList;
    List<Ref<SceneObject>> charactersInsideList;
    bool addObjectsInsideParent = false;
    Ref<Transform> objectsInsideParent;

    // Its shape.

    List<Ref<Transform>> roomPointsList;
    List<Vec2> roomPoints2DList;
    Ref<Transform> highestPointPoisition;
    Ref<Transform> lowestPointPosition;

    // Sounds.

    bool useSounds = false;
    Ref<SoundSource> mainAudioSource;
    Asset<SoundClip> regularGravitySound;
    Asset<SoundClip> zeroGravitySound;
    Asset<SoundClip> customGravitySound;
    bool useSoundsOnCharacters = false;
    Asset<SoundClip> soundOnEntering;
    Asset<SoundClip> soundOnExiting;

    // Debugging and authoring.

    List<objectInfo> objectInfoList;
    bool debugModeActive = false;
    bool debugModeListActive = false;
    bool showGizmo = true;
    Vec3 centerGizmoScale = Vec3::one;
    Color roomCenterColor = Color::gray;
    Color gizmoLabelColor = Color::white;
    Color linesColor = Color::yellow;
    bool useHandleForWaypoints = false; ///< Marks each corner.
    Vec3 roomCenter;
    float offsetOnNewRoomPoint = 2;

    // Entering and leaving.

    void checkObjectToAdd(Ref<SceneObject> entering);
    void addObjectToRoom(Ref<SceneObject> entering) { checkObjectToAdd(entering); }
    void addObjectsToRoom(Ref<Transform> parent);
    void checkObjectToRemove(Ref<SceneObject> leaving);
    /// Gives a loose object the room's gravity.
    void setObjectInsideState(Ref<SceneObject> loose);
    void removeObjectFromRoom(Ref<SceneObject> loose);
    bool objectInsideRoom(Ref<SceneObject> loose) const;
    bool ContainsPoint(Vec2 point) const;
    /// Whether it is strictly between the room's two heights.
    bool checkInsideFarthestPosition(Vec3 position) const;
    static bool FindParentWithTag(Ref<SceneObject> child, const List<std::string>& tags);

    // Switching.

    void setZeroGravityStateOnRoom();
    void setRegularGravityStateOnRoom();
    void setCustomGravityStateOnRoom();
    void setCustomGravityStateOnRoom(Ref<Transform> direction);
    void setOriginalGravityDirectionStateOnRoom();
    void setNewGravityForceValueForObjectsInsideRoom(float value);
    void setOriginalGravityForceValueForObjectsInsideRoom();
    void setGravityForceValueForObjectsInsideRoom(bool setOriginal, float value);
    void updateObjectsAndCharactersGravityInsideRoom();
    void setCharactersGravityStateOnRoom(bool regular, bool zero);
    void addForceToObjectsOnZeroGravity();
    void addExplosionForceToObjectsOnZeroGravity();
    void playSound(Asset<SoundClip> clip);

    // Authoring the corners.

    void renameRoomPoints();
    void addRoomPoint();
    void addRoomPoint(int index);
    void removeRoomPoint(int index);
    void removeAllRoomPoints();
    /// Takes the plan and its centre from the corners anew.
    void updateComponent();

    void onStart() override;
    void onFrame() override;

private:
    void admitCharacter(Ref<SceneObject> character);
    void releaseCharacter(Ref<SceneObject> character);
    void applyToCharacter(Ref<SceneObject> character, bool regular, bool zero);
    void switchGravity(bool regular, bool zero);
    List<Ref<SceneObject>> existingObjects() const;
    bool isInPlan(Vec3 position) const { return ContainsPoint({position.x, position.z}); }
    void drawShape();

    Vec3 currentGravityDirection;
};

} // namespace game
