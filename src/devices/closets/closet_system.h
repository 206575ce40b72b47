#pragma once

#include "game.h"

namespace platform {
class SoundSource;
struct SoundClip;
} // namespace platform

namespace game {

class deviceStringAction;
class usingDevicesSystem;

/// A closet, cupboard or chest of drawers. A device on each door calls `changeDoorOpenCloseState`; an opening shows
/// the objects stored behind the door, and the closing that leaves its group shut hides them again, out of reach.
class closetSystem : public Component {
public:
    enum class doorOpenType { translate, rotate };

    /// One door or drawer.
    struct closetDoorInfo {
        std::string Name;
        float openSpeed = 0; ///< Metres a second when sliding; a swing takes 1 / openSpeed seconds.
        Ref<Transform> doorTransform;
        Ref<Transform> openedPosition;  ///< Sliding: its world position is the opened one.
        Ref<Transform> rotatedPosition; ///< Swinging: its world rotation is the opened one.
        bool useCloseRotationTransform = false;
        Ref<Transform> closeRotationTransform; ///< In place of the start rotation.
        bool canBeOpened = true;
        bool canBeClosed = true;
        bool opened = false; ///< Set as each movement completes.
        bool closed = false;
        List<Ref<SceneObject>> objectsInDoor;
        bool onlyOneDoor = false;          ///< Its stored objects are handled alone, not with `othersDoors`.
        List<Ref<Transform>> othersDoors;  ///< The closet's other doors, which form a group with this one.
        Asset<SoundClip> openSound;
        Asset<SoundClip> closeSound;
        Ref<SoundSource> mainAudioSource;  ///< On the door, found before the first frame with `useSounds`.
        Ref<deviceStringAction> deviceStringActionManager; ///< On the door or below it.
        Vec3 originalPosition;             ///< World, before the first frame.
        Quat originalRotation;
        SequenceHandle doorMovement;
    };

    // Settings.

    List<Shared<closetDoorInfo>> closetDoorList;
    doorOpenType openType = doorOpenType::translate;
    bool useSounds = false;
    bool showGizmo = false;
    float gizmoRadius = 0;
    float gizmoArrowLenght = 1;
    float gizmoArrowLineLenght = 2.5f;
    float gizmoArrowAngle = 20; ///< Degrees.
    Color gizmoArrowColor = Color::white;
    Color gizmoLabelColor = Color::black;

    // State.

    int numberOfDoors = 0;
    Ref<SceneObject> currentPlayer;
    Ref<SceneObject> objectToAddToCloset;    ///< An action button whose target is to be stored.
    Ref<SceneObject> objectToRemoveFromCloset;

    // Operations, for the devices on the doors.

    /// Toggles the last entry whose door is that one; a transform of no entry is ignored.
    void changeDoorOpenCloseState(Ref<Transform> door);
    void setCurrentPlayer(Ref<SceneObject> player);
    void removeDeviceFromList(Ref<SceneObject> objectToRemove);
    void setObjectToAddToCloset(Ref<SceneObject> button) { objectToAddToCloset = button; }
    void setObjectToRemoveFromCloset(Ref<SceneObject> button) { objectToRemoveFromCloset = button; }
    void addObjectToCloset(Ref<Transform> door);
    void removeObjectFromCloset(Ref<Transform> door);
    /// Authoring: an entry named "New Door".
    void addNewDoor();

    void onStart() override;
    void onFrame() override;

private:
    LISTS_PRIVATE(closetSystem);

    Sequence moveDoor(Shared<closetDoorInfo> door);
    Sequence slide(Shared<closetDoorInfo> door, Vec3 target);
    Sequence swing(Shared<closetDoorInfo> door, Quat target);
    void playDoorSound(const closetDoorInfo& door, bool opening);
    void showStoredObjects(closetDoorInfo& door);
    void hideStoredObjectsIfShut(closetDoorInfo& door);
    void hideObjectsOf(closetDoorInfo& door);
    Shared<closetDoorInfo> entryOf(Ref<Transform> door) const;
    bool holdsAnywhere(Ref<SceneObject> stored) const;
    void drawGizmo() const;

    Ref<usingDevicesSystem> currentUsingDevicesSystem;
};

} // namespace game
