/*
 * Moves the cabin and keeps track of who rides in it. `onFrame` starts `moveToFloor` once a
 * departure's doors have closed, and `moving` then holds off new requests until `arrive` frees the
 * riders and toggles the doors. The trigger handlers maintain the passenger list and `inside`,
 * without which `sendToFloor` refuses to leave.
 */
#include "devices/elevators/elevator_system.h"

#include "foundation/motor/player_controller.h"
#include "map/map_object_information.h"
#include "platform/physics/collider.h"

namespace game {

/// The cabin glides to the marker of `currentFloor` in 1 / speed seconds, turning only where a turn is asked of it.
Sequence elevatorSystem::moveToFloor() {
    moving = true;
    const Vec3 start = object->localPosition();
    // `currentFloor` became the destination when the departure was requested, so this is the
    // marker to reach, not the one being left.
    const Ref<Transform> marker = floors[currentFloor].floorPosition;
    const Vec3 targetPosition = marker->localPosition();
    const Quat targetRotation = marker->localRotation();
    const bool rotating = targetRotation != Quat() || object->rotation() != Quat();
    for (float t = 0; t < 1;) {
        // At speed 0.5 and frames of 0.02 seconds, t grows by 0.01 a frame, and the move takes
        // about two seconds.
        t += Clock::frameTime() * speed;
        object->setLocalPosition(lerp(start, targetPosition, t));
        // Position is blended from a fixed start, but rotation from wherever it stands now, so the
        // turn runs ahead of the glide.
        if (rotating) object->setLocalRotation(lerp(object->localRotation(), targetRotation, t));
        co_await nextFrame();
    }
    arrive();
}

void elevatorSystem::arrive() {
    moving = false;
    setPassengersParent(nullptr);
    openOrCloseElevatorDoors();
    if (changeIconFloorWhenMoving && mapObjectInformationManager)
        mapObjectInformationManager->changeMapObjectIconFloorByPosition();
}

void elevatorSystem::setPassengersParent(Ref<Transform> parent) {
    // A passenger is listed even if its object has no controller, hence the test.
    for (const passengersInfo& passenger : passengersInfoList)
        if (passenger.playerControllerManager) passenger.playerControllerManager->setPlayerAndCameraParent(parent);
}

void elevatorSystem::onTriggerEnter(Ref<Collider> other) {
    if (other->object->hasTag("Player")) addPassenger(other->object);
}

void elevatorSystem::onTriggerExit(Ref<Collider> other) {
    if (other->object->hasTag("Player")) removePassenger(other->object);
}

/// A passenger rides as the cabin's child from the moment it steps in.
void elevatorSystem::addPassenger(Ref<SceneObject> player) {
    const auto known = [&](const passengersInfo& passenger) { return passenger.playerTransform == player; };
    // A player who enters again while still listed is not added twice.
    if (!passengersInfoList.any(known))
        passengersInfoList.add({player, player->get<playerController>()});
    inside = true;
    if (const auto controller = player->get<playerController>()) controller->setPlayerAndCameraParent(object);
}

/// Whoever steps out closes open doors behind it, though others may still ride.
void elevatorSystem::removePassenger(Ref<SceneObject> player) {
    if (const auto controller = player->get<playerController>()) controller->setPlayerAndCameraParent(nullptr);
    passengersInfoList.removeWhere([&](const passengersInfo& passenger) { return passenger.playerTransform == player; });
    // Taken from the list, so the cabin still counts as occupied when one of two riders leaves.
    inside = !passengersInfoList.empty();
    if (!doorsClosed) openOrCloseElevatorDoors();
}

} // namespace game
