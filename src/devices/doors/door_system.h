#pragma once

#include "game.h"

namespace platform {
class ClipPlayer;
class Collider;
class SoundSource;
struct SoundClip;
} // namespace platform

namespace game {

class deviceStringAction;
class hologramDoor;
class mapObjectInformation;

/// A door of one or more leaves that slide, swing or play a clip between a closed and an opened pose. Its type says
/// what opens it: a tagged collider at its trigger, a wired button, its hologram panel or a shot. It locks and
/// unlocks, shows its lock on the map, and may close again by itself.
class doorSystem : public Component {
public:
    enum class doorMovementType { translate, rotate, animation };
    enum class doorType { trigger, button, hologram, shoot };
    enum class doorCurrentState { closed, opened };

    /// One leaf. The markers are siblings of the leaf, so that their local poses are the leaf's opened ones.
    struct singleDoorInfo {
        Ref<SceneObject> doorMesh;        ///< The object that moves.
        Ref<Transform> openedPosition;    ///< Its local position is the opened one (sliding doors).
        Ref<Transform> rotatedPosition;   ///< Its local rotation is the opened one (swinging doors).
        Vec3 originalPosition;            ///< Local, taken before the first frame: the closed pose.
        Quat originalRotation;
        Vec3 currentTargetPosition;       ///< Local, where the leaf is heading now.
        Quat currentTargetRotation;
    };

    // Leaves and what opens them.

    List<singleDoorInfo> doorsInfo;
    List<std::string> tagListToOpen; ///< Tags whose colliders count at the trigger.
    doorMovementType movementType = doorMovementType::translate;
    doorType doorTypeInfo = doorType::trigger;
    doorCurrentState doorState = doorCurrentState::closed; ///< The start state, then kept as movements end.
    float openSpeed = 0;       ///< Metres a second for sliding leaves; swinging ones turn 10 x this in degrees.
    bool rotateInBothDirections = false; ///< Swinging leaves open away from the user.
    std::string animationName;           ///< The clip of an animation door, on the door's own clip player.

    // Sounds, played once on the door's own source.

    Asset<SoundClip> openSound;
    Asset<SoundClip> closeSound;

    // Locking.

    bool locked = false;
    bool openDoorWhenUnlocked = true;
    bool useSoundOnUnlock = false;
    Asset<SoundClip> unlockSound;
    Ref<SoundSource> unlockAudioSource;
    Ref<SceneObject> hologram; ///< The object that carries the door's panel.

    // Closing by itself.

    bool closeAfterTime = false;
    float timeToClose = 0; ///< Seconds after arriving opened.

    // Event lists. The lock and unlock lists are run by the sequence named for the other one.

    bool useEventOnOpenAndClose = false;
    EventList openEvent;
    EventList closeEvent;
    bool useEventOnUnlockDoor = false;
    EventList evenOnUnlockDoor; ///< Run when the door locks.
    bool useEventOnLockDoor = false;
    EventList eventOnLockDoor; ///< Run when the door unlocks.
    bool useEventOnDoorFound = false;
    EventList eventOnLockedDoorFound;
    EventList eventOnUnlockedDoorFound;
    bool setMapIconsOnDoor = true; ///< The map icon follows the lock.
    bool disableDoorOpenCloseAction = false; ///< While set, nothing opens or closes the door.

    // Gizmo.

    bool showGizmo = false;
    float gizmoArrowLenght = 1;
    float gizmoArrowLineLenght = 2.5f;
    float gizmoArrowAngle = 20; ///< Degrees.
    Color gizmoArrowColor = Color::white;

    // State.

    bool enter = false; ///< An opening is under way.
    bool exit = false;  ///< A closing is under way.
    bool moving = false;
    int doorsNumber = 0;
    int doorsInPosition = 0;
    float lastTimeOpened = 0; ///< Seconds of game time at the last arrival opened.
    bool doorFound = false;
    bool firstAnimationPlay = true;
    Ref<SceneObject> currentPlayerTransform; ///< The last tagged object that entered.

    // Operations, for devices, terminals, locks, switches and the panel.

    /// Ignored while the action is off or the door moves.
    void changeDoorsStateByButton();
    void openDoors();
    void closeDoors();
    void lockDoor();
    void unlockDoor();
    /// A hit by that object, which counts if it is a projectile and this a shoot door.
    void doorsShooted(Ref<SceneObject> projectile);
    void setEnableDisableDoorOpenCloseActionValue(bool state) { disableDoorOpenCloseAction = state; }
    bool isDisableDoorOpenCloseActionActive() const { return disableDoorOpenCloseAction; }
    bool doorIsMoving() const { return moving; }
    bool isDoorOpened() const { return doorState == doorCurrentState::opened && !moving; }
    bool isDoorClosed() const { return doorState == doorCurrentState::closed && !moving; }
    /// The state still reads opened while an opened door closes.
    bool isDoorOpening() const { return doorState == doorCurrentState::opened && moving; }
    bool isDoorClosing() const { return doorState == doorCurrentState::closed && moving; }

    void onStart() override;
    void onFrame() override;
    void onTriggerEnter(Ref<Collider> other) override;
    void onTriggerExit(Ref<Collider> other) override;

private:
    LISTS_PRIVATE(doorSystem);

    void startMovement(bool opening);
    // door_movement.cpp
    void placeOpenedAtOnce();
    void aimLeavesOpened();
    void aimLeavesClosed();
    bool userInFront() const;
    void moveLeaves();
    void setDoorState();
    void playDoorAnimation(bool forward);
    // door_locking.cpp
    Sequence lockAfterAMoment();
    Sequence unlockAfterAMoment();
    void showLockOnMap(bool lockedNow);
    // door_system.cpp
    void closeWhenTimeIsUp();
    void setDeviceStringActionState(bool state);
    void playSound(const Asset<SoundClip>& clip);
    bool checkIfTagCanOpen(std::string_view tag) const;
    bool leafCanMove(const singleDoorInfo& leaf) const;
    void drawGizmo() const;

    SequenceHandle lockStateRoutine;
    Ref<SoundSource> soundSource;
    Ref<mapObjectInformation> mapObjectInformationManager;
    Ref<deviceStringAction> deviceStringActionManager;
    Ref<ClipPlayer> mainAnimation;
    Ref<hologramDoor> hologramDoorManager;
};

} // namespace game
