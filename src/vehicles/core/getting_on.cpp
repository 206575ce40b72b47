// The vehicle's end of the device protocol, and the characters that come near it.

#include "platform/physics/collider.h"
#include "vehicles/core/vehicle_hud_manager.h"
#include "vehicles/seats/ik_driving_system.h"

namespace game {

namespace {

const Vec3 noSeat{-1, -1, -1}; ///< The seats' answer when nobody may get on or off.

} // namespace

void vehicleHUDManager::activateDevice() {
    const bool newcomer = !passengers().contains(currentPassenger);
    if (isVehicleFull() && newcomer) return;
    // A wreck seats nobody: whoever sat in it would go with it when it is removed.
    if (destroyed && newcomer) return;
    disableUnlockedCursor();
    const Vec3 place = IKDrivingManager->getPassengerGetOffPosition(currentPassenger);
    if (place == noSeat) return;

    const bool driverSeat =
        IKDrivingManager->startOrStopVehicle(currentPassenger, passengersParent, currentNormal(), place);
    passengersOnVehicle = !passengers().empty();
    passengerGettingOnOffEvent();
    if (driverSeat) toggleDrivenState();
    // Also after a passenger's change, whatever seat it took.
    announce(isBeingDriven ? eventOnGetOn : eventOnGetOff);
}

void vehicleHUDManager::manualStartOrStopVehicle(bool state, Ref<SceneObject> passenger) {
    announce(state ? eventOnGetOn : eventOnGetOff);
    disableUnlockedCursor();
    // A passenger that is gone only has its seat freed.
    const Vec3 place = passenger ? passenger->position() : Vec3::zero;
    const bool driverSeat = IKDrivingManager->startOrStopVehicle(passenger, passengersParent, currentNormal(), place);
    passengersOnVehicle = false;
    // Only the driver's seat changes the driven state, and the controller's list toggles: it fires on a change alone,
    // or two thrown passengers would leave an empty vehicle driving.
    if (driverSeat && isBeingDriven != state) toggleDrivenState();
}

void vehicleHUDManager::onTriggerEnter(Ref<Collider> collider) {
    if (!destroyed && layerForPassengers.contains(collider->layer()))
        IKDrivingManager->checkTriggerInfo(collider, true);
}

void vehicleHUDManager::onTriggerExit(Ref<Collider> collider) {
    if (!destroyed && layerForPassengers.contains(collider->layer()))
        IKDrivingManager->checkTriggerInfo(collider, false);
}

} // namespace game
