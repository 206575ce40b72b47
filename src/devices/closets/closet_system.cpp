/*
 * Runs a closet's doors or drawers and keeps what lies behind them active only when it can be
 * reached. A use passes from changeDoorOpenCloseState through entryOf to moveDoor, which plays the
 * sound, shows the stored objects, waits for slide or swing to finish and then settles the entry's
 * flags, on which the hiding depends. onStart has to record the shut pose before the first
 * closing. The methods that add or remove an object read a button handed over beforehand, so its
 * setter must be called first.
 */
#include "devices/closets/closet_system.h"

#include "common/travel_time.h"
#include "foundation/devices/device_string_action.h"
#include "foundation/devices/using_devices_system.h"
#include "foundation/events/simple_action_button.h"
#include "foundation/krv_utils.h"
#include "platform/audio/sound_source.h"
#include "platform/render/debug_draw.h"

namespace game {

ENUM(closetSystem::doorOpenType, translate, rotate);
RECORD(closetSystem::closetDoorInfo,
       FIELDS(Name, (openSpeed, "", 0), doorTransform, openedPosition, rotatedPosition, useCloseRotationTransform,
              closeRotationTransform, canBeOpened, canBeClosed, opened, closed, objectsInDoor, onlyOneDoor, othersDoors,
              openSound, closeSound),
       STATE(mainAudioSource, deviceStringActionManager, originalPosition, originalRotation), CODE_ONLY(doorMovement));
COMPONENT(closetSystem,
          FIELDS(closetDoorList, openType, useSounds, showGizmo, (gizmoRadius, "m", 0), (gizmoArrowLenght, "m", 0),
                 (gizmoArrowLineLenght, "m", 0), (gizmoArrowAngle, "degrees", 0, 90), gizmoArrowColor,
                 gizmoLabelColor),
          STATE(numberOfDoors, currentPlayer, objectToAddToCloset, objectToRemoveFromCloset,
                currentUsingDevicesSystem),
          METHODS(changeDoorOpenCloseState, setCurrentPlayer, removeDeviceFromList, setObjectToAddToCloset,
                  setObjectToRemoveFromCloset, addObjectToCloset, removeObjectFromCloset, addNewDoor));

void closetSystem::onStart() {
    for (const auto& door : closetDoorList) {
        // World pose, not local: a closing returns to exactly this place, so the closet has to
        // stay where it stood at the start.
        door->originalPosition = door->doorTransform->position();
        door->originalRotation = door->doorTransform->rotation();
        // Looked up only here, so a closet whose sounds are switched on later has no source and
        // stays silent.
        if (useSounds) door->mainAudioSource = door->doorTransform->get<SoundSource>();
        door->deviceStringActionManager = door->doorTransform->getInChildren<deviceStringAction>();
    }
}

void closetSystem::onFrame() {
    if (showGizmo) drawGizmo();
}

/// A use during a movement starts another from where the door is; its direction follows `opened`, which only a
/// finished movement changes.
void closetSystem::changeDoorOpenCloseState(Ref<Transform> door) {
    const auto entry = entryOf(door);
    if (entry) restart(entry->doorMovement, moveDoor(entry));
}

// The shared entry is held by value, so the sequence can go on using it after a suspension even if
// the list changes meanwhile.
Sequence closetSystem::moveDoor(Shared<closetDoorInfo> door) {
    const bool opening = !door->opened;
    playDoorSound(*door, opening);
    // Shown before the door starts to move, so that the contents are already there when the first
    // gap appears.
    if (opening) showStoredObjects(*door);
    if (opening && !door->canBeOpened) co_return;
    if (opening || door->canBeClosed) {
        if (door->deviceStringActionManager) door->deviceStringActionManager->changeActionName(opening);
        if (openType == doorOpenType::translate) {
            co_await slide(door, opening ? door->openedPosition->position() : door->originalPosition);
        } else {
            const Quat closedRotation =
                door->useCloseRotationTransform ? door->closeRotationTransform->rotation() : door->originalRotation;
            co_await swing(door, opening ? door->rotatedPosition->rotation() : closedRotation);
        }
        // Reached only after slide or swing has run to its end, so both flags describe the last
        // completed movement and are opposite from then on.
        door->opened = opening;
        door->closed = !opening;
    }
    // Comes after the flags, and only on a closing, so the contents stay visible until the door
    // has stopped.
    if (!opening) hideStoredObjectsIfShut(*door);
}

/// Along the arc between the two world positions taken as vectors, as drawers have always moved. A door already
/// there, or one without a speed, arrives at once.
Sequence closetSystem::slide(Shared<closetDoorInfo> door, Vec3 target) {
    const Vec3 start = door->doorTransform->position();
    // The time comes from the distance still to go: a drawer 0.5 m from its target at speed 2
    // takes 0.25 s, and one used again halfway needs half of that.
    const float duration = travelSeconds(distance(start, target), door->openSpeed);
    // Capturing by reference works across the suspension because start, target and door live in
    // this coroutine's frame until it ends.
    co_await easeOver(duration, [&](float t) { door->doorTransform->setPosition(slerp(start, target, t)); });
}

// Takes the same time for a small turn as for a large one, since the speed scales the fraction t
// and not an angle. At speed 2 and frames of 0.02 s, t grows by 0.04, so the swing takes 25 frames
// or half a second. A door already at the target leaves the loop without using a frame.
Sequence closetSystem::swing(Shared<closetDoorInfo> door, Quat target) {
    const Quat start = door->doorTransform->rotation();
    for (float t = 0; t < 1 && door->doorTransform->rotation() != target;) {
        t += Clock::frameTime() * door->openSpeed;
        door->doorTransform->setRotation(slerp(start, target, t));
        co_await nextFrame();
    }
}

void closetSystem::playDoorSound(const closetDoorInfo& door, bool opening) {
    if (!useSounds || !door.mainAudioSource) return;
    KRV_Utils::checkAudioSourcePitch(door.mainAudioSource);
    const auto& sound = opening ? door.openSound : door.closeSound;
    if (sound) door.mainAudioSource->playOnce(sound);
}

// One open door gives access to the shared space, so the companions' objects appear as well unless
// the door is handled alone.
void closetSystem::showStoredObjects(closetDoorInfo& door) {
    const auto show = [](closetDoorInfo& shown) {
        // References gone empty are dropped first, since the loop below calls each one without a
        // test.
        shown.objectsInDoor.removeWhere([](const Ref<SceneObject>& stored) { return !stored; });
        for (const auto stored : shown.objectsInDoor)
            stored->setActive(true);
    };
    show(door);
    if (door.onlyOneDoor) return;
    for (const auto other : door.othersDoors)
        if (const auto entry = entryOf(other)) show(*entry);
}

/// Stored objects go once the whole group is shut: this door and every companion whose `closed` flag is set.
void closetSystem::hideStoredObjectsIfShut(closetDoorInfo& door) {
    if (door.onlyOneDoor) {
        hideObjectsOf(door);
        return;
    }
    // Starts at one for the door that has just shut. With three doors and two companions listed,
    // both shut, the count is 3 and matches the list; a door that leaves a companion out of
    // othersDoors cannot reach the total, and nothing is hidden.
    numberOfDoors = 1;
    for (const auto other : door.othersDoors)
        if (const auto entry = entryOf(other); entry && entry->closed) ++numberOfDoors;
    if (numberOfDoors != closetDoorList.size()) return;
    // Clears every entry, not only this door's, because an opening may have shown them all.
    for (const auto& entry : closetDoorList)
        hideObjectsOf(*entry);
}

void closetSystem::hideObjectsOf(closetDoorInfo& door) {
    door.objectsInDoor.removeWhere([](const Ref<SceneObject>& stored) { return !stored; });
    for (const auto stored : door.objectsInDoor) {
        // Taken off the player's device list before it is hidden, so that the player is not left
        // with a device that is no longer there. Without a current player this step does nothing.
        removeDeviceFromList(stored);
        stored->setActive(false);
    }
}

void closetSystem::setCurrentPlayer(Ref<SceneObject> player) {
    currentPlayer = player;
    // Kept beside the player so that hiding needs no lookup for each object; a null player clears
    // both.
    currentUsingDevicesSystem = player ? player->get<usingDevicesSystem>() : nullptr;
}

void closetSystem::removeDeviceFromList(Ref<SceneObject> objectToRemove) {
    if (currentPlayer && currentUsingDevicesSystem) currentUsingDevicesSystem->removeDeviceFromListUsingParent(objectToRemove);
}

/// An opened door takes the button's target; a drawer carries it, a swinging door leaves it to the closet.
void closetSystem::addObjectToCloset(Ref<Transform> door) {
    // The button must have been set and must carry a simpleActionButton, as neither is tested
    // here.
    const Ref<SceneObject> stored = objectToAddToCloset->get<simpleActionButton>()->objectToActive;
    // An object already stored behind one of the doors is left alone, which keeps it from being
    // listed twice.
    if (holdsAnywhere(stored)) return;
    for (const auto& entry : closetDoorList) {
        // Entries that are not opened are passed over, so if a transform is listed twice the first
        // opened entry takes the object, whereas entryOf settles on the last.
        if (entry->doorTransform != door || !entry->opened) continue;
        entry->objectsInDoor.add(stored);
        stored->setParent(openType == doorOpenType::rotate ? object : door);
        return;
    }
}

void closetSystem::removeObjectFromCloset(Ref<Transform> door) {
    const Ref<SceneObject> stored = objectToRemoveFromCloset->get<simpleActionButton>()->objectToActive;
    // Only the listing ends; the object keeps its parent and its active state.
    if (const auto entry = entryOf(door)) entry->objectsInDoor.remove(stored);
}

void closetSystem::addNewDoor() {
    closetDoorList.add(Shared<closetDoorInfo>::make());
    closetDoorList.last()->Name = "New Door";
}

// Walks backward so that the last of several entries for one door wins. No match gives an empty
// result, which callers must test.
Shared<closetSystem::closetDoorInfo> closetSystem::entryOf(Ref<Transform> door) const {
    for (int i = closetDoorList.size() - 1; i >= 0; --i)
        if (closetDoorList[i]->doorTransform == door) return closetDoorList[i];
    return {};
}

bool closetSystem::holdsAnywhere(Ref<SceneObject> stored) const {
    return closetDoorList.any([&](const Shared<closetDoorInfo>& entry) { return entry->objectsInDoor.contains(stored); });
}

void closetSystem::drawGizmo() const {
    for (const auto& door : closetDoorList) {
        if (!door->doorTransform) continue;
        const Vec3 at = door->doorTransform->position();
        DebugDraw::sphere(at, gizmoRadius, Color::yellow);
        if (openType == doorOpenType::translate && door->openedPosition) {
            DebugDraw::sphere(door->openedPosition->position(), gizmoRadius, Color::green);
            DebugDraw::line(at, door->openedPosition->position());
            continue;
        }
        for (const Ref<Transform> marker : {door->rotatedPosition, door->closeRotationTransform}) {
            // The closing marker counts only when the door uses it in place of its start rotation.
            if (!marker || (marker == door->closeRotationTransform && !door->useCloseRotationTransform)) continue;
            KRV_Utils::drawGizmoArrow(marker->position(), marker->right() * gizmoArrowLineLenght, gizmoArrowColor,
                                      gizmoArrowLenght, gizmoArrowAngle);
            DebugDraw::line(at, marker->position());
        }
    }
}

} // namespace game
