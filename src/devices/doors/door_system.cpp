/*
 * Decides when a door opens or closes and starts the movement. Buttons, triggers, shots and the
 * timer all end in startMovement, which raises enter or exit and aims the leaves or plays the
 * clip; onFrame then drives moveLeaves until setDoorState drops the flags and records the new
 * doorState. Until that moment doorState still names the side the door came from, so it has to be
 * read together with moving: closed and moving means opening, opened and moving means a closing
 * has begun.
 */
#include "devices/doors/door_system.h"

#include "devices/doors/hologram_door.h"
#include "foundation/devices/device_string_action.h"
#include "foundation/krv_utils.h"
#include "map/map_object_information.h"
#include "platform/animation/clip_player.h"
#include "platform/audio/sound_source.h"
#include "platform/physics/collider.h"
#include "platform/render/debug_draw.h"
#include "weapons/firing/projectile_system.h"

namespace game {

ENUM(doorSystem::doorMovementType, translate, rotate, animation);
ENUM(doorSystem::doorType, trigger, button, hologram, shoot);
ENUM(doorSystem::doorCurrentState, closed, opened);
RECORD(doorSystem::singleDoorInfo, FIELDS(doorMesh, openedPosition, rotatedPosition),
       STATE(originalPosition, originalRotation, currentTargetPosition, currentTargetRotation));
COMPONENT(doorSystem,
          FIELDS(doorsInfo, tagListToOpen, movementType, doorTypeInfo, doorState, (openSpeed, "m/s", 0),
                 rotateInBothDirections, animationName, openSound, closeSound, locked, openDoorWhenUnlocked,
                 useSoundOnUnlock, unlockSound, unlockAudioSource, hologram, closeAfterTime, (timeToClose, "s", 0),
                 useEventOnOpenAndClose, openEvent, closeEvent, useEventOnUnlockDoor, evenOnUnlockDoor,
                 useEventOnLockDoor, eventOnLockDoor, useEventOnDoorFound, eventOnLockedDoorFound,
                 eventOnUnlockedDoorFound, setMapIconsOnDoor, disableDoorOpenCloseAction, showGizmo,
                 (gizmoArrowLenght, "m", 0), (gizmoArrowLineLenght, "m", 0), (gizmoArrowAngle, "degrees", 0, 90),
                 gizmoArrowColor),
          STATE(enter, exit, moving, doorsNumber, doorsInPosition, (lastTimeOpened, "s"), doorFound,
                firstAnimationPlay, currentPlayerTransform, soundSource, mapObjectInformationManager,
                deviceStringActionManager, mainAnimation, hologramDoorManager),
          METHODS(changeDoorsStateByButton, openDoors, closeDoors, lockDoor, unlockDoor, doorsShooted,
                  setEnableDisableDoorOpenCloseActionValue));

namespace {

constexpr float gizmoSphereRadius = 0.3f;

} // namespace

void doorSystem::onStart() {
    if (movementType == doorMovementType::animation) {
        mainAnimation = object->get<ClipPlayer>();
    } else {
        for (singleDoorInfo& leaf : doorsInfo) {
            if (!leaf.doorMesh) continue;
            // Local pose, so a door on a moving parent still closes into its frame.
            leaf.originalPosition = leaf.doorMesh->localPosition();
            leaf.originalRotation = leaf.doorMesh->localRotation();
        }
        // Counts leaves without a mesh too. moveLeaves reports those as in position each frame, so
        // with two leaves, one of them fixed, the total of 2 is reached when the other arrives.
        doorsNumber = doorsInfo.size();
    }
    if (hologram) hologramDoorManager = hologram->get<hologramDoor>();
    // Must follow the loop above: placed first, the leaves would record their opened pose as the
    // closed one.
    if (doorState == doorCurrentState::opened) placeOpenedAtOnce();
    soundSource = object->get<SoundSource>();
    mapObjectInformationManager = object->get<mapObjectInformation>();
    deviceStringActionManager = object->get<deviceStringAction>();
}

void doorSystem::onFrame() {
    if (enter || exit) {
        // Set before moveLeaves, because the last step of a movement clears it in setDoorState;
        // set afterward it would stay true with the door at rest.
        moving = true;
        moveLeaves();
    }
    closeWhenTimeIsUp();
    if (showGizmo) drawGizmo();
}

void doorSystem::changeDoorsStateByButton() {
    // A button cannot turn a moving door round; openDoors and closeDoors, called directly, can.
    if (disableDoorOpenCloseAction || moving) return;
    if (doorState == doorCurrentState::opened)
        closeDoors();
    else
        openDoors();
}

void doorSystem::openDoors() { startMovement(true); }

void doorSystem::closeDoors() { startMovement(false); }

/// Opening and closing differ only in their direction, sound and event list.
void doorSystem::startMovement(bool opening) {
    // A refusal leaves the flags alone, so a movement already under way when the lock takes effect
    // still runs to its end.
    if (disableDoorOpenCloseAction || locked) return;
    // One flag is raised and the other dropped, so a call in mid-movement reverses the door.
    // Sliding or swinging leaves then go on from where they are toward the new target.
    enter = opening;
    exit = !opening;
    setDeviceStringActionState(opening);
    if (movementType == doorMovementType::animation)
        playDoorAnimation(opening);
    else if (opening)
        aimLeavesOpened();
    else
        aimLeavesClosed();
    playSound(opening ? openSound : closeSound);
    EventList& event = opening ? openEvent : closeEvent;
    if (useEventOnOpenAndClose && event.wiredCount() > 0) event();
}

/// Every type closes by its timer, once it has stood opened for `timeToClose`.
void doorSystem::closeWhenTimeIsUp() {
    // enter and exit are tested as well as moving, since a movement requested after this frame's
    // step raises moving only in the next frame.
    const bool still = !enter && !exit && !moving;
    // With timeToClose at 3 and the door fully opened at 10 s, it closes in the first frame later
    // than 13 s.
    if (closeAfterTime && doorState == doorCurrentState::opened && still && Clock::now() > lastTimeOpened + timeToClose)
        changeDoorsStateByButton();
}

void doorSystem::onTriggerEnter(Ref<Collider> other) {
    if (!checkIfTagCanOpen(other->object->tag())) return;
    // Stored before any opening, because aimLeavesOpened uses it to choose the side to which a
    // two-way leaf swings.
    currentPlayerTransform = other->object;
    const bool closed = doorState == doorCurrentState::closed;
    // A closing door still counts as opened, so moving is what lets a newcomer turn it back; a
    // door standing open is left alone.
    if (doorTypeInfo == doorType::trigger && (closed || moving)) openDoors();
    if (doorTypeInfo == doorType::hologram && closed && hologramDoorManager && hologramDoorManager->openOnTrigger)
        openDoors();
    // The first visitor settles which list runs: once found locked, the door does not run the
    // unlocked list on a later visit while doorFound stays set.
    if (useEventOnDoorFound && !doorFound) {
        if (locked)
            eventOnLockedDoorFound();
        else
            eventOnUnlockedDoorFound();
        doorFound = true;
    }
}

/// Leaving closes the door although another may still stand inside: the door counts nobody.
void doorSystem::onTriggerExit(Ref<Collider> other) {
    if (!checkIfTagCanOpen(other->object->tag())) return;
    const bool opened = doorState == doorCurrentState::opened;
    // No test of the state here: leaving while the door is still opening, when doorState is
    // closed, turns it back.
    if (doorTypeInfo == doorType::trigger) closeDoors();
    // These two types close only from opened, so leaving during their opening lets it finish.
    if ((doorTypeInfo == doorType::hologram || doorTypeInfo == doorType::shoot) && opened) closeDoors();
}

// A hit on a closing door reopens it, and a hit on one at rest and open restarts its timer: with
// timeToClose at 3, opened at 10 s and hit at 12 s, it stays until 15 s. During an opening a hit
// changes nothing.
void doorSystem::doorsShooted(Ref<SceneObject> projectile) {
    if (!projectile || !projectile->get<projectileSystem>() || doorTypeInfo != doorType::shoot) return;
    if (doorState == doorCurrentState::opened) {
        if (moving)
            openDoors();
        else
            lastTimeOpened = Clock::now();
    } else if (!moving) {
        openDoors();
    }
}

void doorSystem::setDeviceStringActionState(bool state) {
    if (deviceStringActionManager) deviceStringActionManager->changeActionName(state);
}

void doorSystem::playSound(const Asset<SoundClip>& clip) {
    if (soundSource && clip) soundSource->playOnce(clip);
}

// Tags must match exactly, and an empty list admits nobody through the trigger; buttons and shots
// do not ask.
bool doorSystem::checkIfTagCanOpen(std::string_view tag) const { return tagListToOpen.contains(std::string(tag)); }

/// A leaf moves only with its object and the marker of its door's movement; one that lacks either stays put.
bool doorSystem::leafCanMove(const singleDoorInfo& leaf) const {
    if (!leaf.doorMesh) return false;
    if (movementType == doorMovementType::translate) return bool(leaf.openedPosition);
    // An animation door gets false for each leaf, which is why the placing and aiming loops pass
    // it by.
    return movementType == doorMovementType::rotate && leaf.rotatedPosition;
}

void doorSystem::drawGizmo() const {
    // The clip moves this kind of door, so there are no markers to draw.
    if (movementType == doorMovementType::animation) return;
    for (const singleDoorInfo& leaf : doorsInfo) {
        if (!leaf.doorMesh) continue;
        DebugDraw::sphere(leaf.doorMesh->position(), gizmoSphereRadius, Color::yellow);
        if (movementType == doorMovementType::translate && leaf.openedPosition) {
            DebugDraw::sphere(leaf.openedPosition->position(), gizmoSphereRadius, Color::green);
            DebugDraw::line(leaf.doorMesh->position(), leaf.openedPosition->position());
        } else if (movementType == doorMovementType::rotate && leaf.rotatedPosition) {
            KRV_Utils::drawGizmoArrow(leaf.rotatedPosition->position(),
                                      leaf.rotatedPosition->right() * gizmoArrowLineLenght, gizmoArrowColor,
                                      gizmoArrowLenght, gizmoArrowAngle);
            DebugDraw::line(leaf.doorMesh->position(), leaf.rotatedPosition->position());
        }
    }
}

} // namespace game
