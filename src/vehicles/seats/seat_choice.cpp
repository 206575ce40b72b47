// Which seat a character takes, and where a seated one is put down.

#include "camera/rig/player_camera.h"
#include "damage/health/health.h"
#include "foundation/devices/using_devices_system.h"
#include "foundation/feedback/foot_step_manager.h"
#include "foundation/input/player_input_manager.h"
#include "foundation/menu/menu_pause.h"
#include "foundation/modes/player_states_manager.h"
#include "foundation/motor/player_controller.h"
#include "movement/gravity/character/gravity_system.h"
#include "movement/ik/ik_system.h"
#include "movement/traversal/jetpack_system.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "vehicles/core/vehicle_hud_manager.h"
#include "vehicles/seats/ik_driving_system.h"
#include "weapons/manager/player_weapons_manager.h"

namespace game {

namespace {

// Stands for a refusal of either kind: no seat to take, or both exits blocked. It has to stay
// distinct from Vec3::zero, which reports a successful boarding.
const Vec3 noSeat{-1, -1, -1};
constexpr float exitProbeRadius = 0.1f; ///< Metres: the sphere swept from the seat to an exit.

} // namespace

Vec3 IKDrivingSystem::getPassengerGetOffPosition(Ref<SceneObject> character) {
    // The same call serves both directions. For a character not yet aboard it claims a seat and
    // returns zero; for one already listed it returns the place to be put down and claims nothing.
    if (passengerSceneObjectList.contains(character))
        if (const Shared<IKDrivingInformation> seat = seatOf(character)) return getOffPosition(seat->vehicleSeatInfo);

    const int index = chooseSeat(character);
    if (index < 0) return noSeat;
    const Shared<IKDrivingInformation> seat = IKVehiclePassengersList[index];
    // Reached by a character who is listed but found in no seat. It gets the exit of the seat just
    // chosen and is not listed a second time.
    if (passengerSceneObjectList.contains(character)) return getOffPosition(seat->vehicleSeatInfo);

    passengerSceneObjectList.add(character);
    seat->vehicleSeatInfo.currentPassenger = character;
    // Both lists grow in the same call, so an index means the same character in either one;
    // removals have to keep them in step. The claim is recorded in currentPassenger, while
    // seatIsFree is left untouched here.
    passengerComponentsList.add(collectComponents(character));
    passengersOnVehicle = true;
    return Vec3::zero;
}

Shared<IKDrivingSystem::IKDrivingInformation> IKDrivingSystem::seatOf(Ref<SceneObject> character) const {
    Shared<IKDrivingInformation> found;
    for (const Shared<IKDrivingInformation>& seat : IKVehiclePassengersList)
        if (seat->vehicleSeatInfo.currentPassenger == character) found = seat;
    return found;
}

bool IKDrivingSystem::alwaysDrives(Ref<SceneObject> character) const {
    const Ref<playerController> controller = character->get<playerController>();
    if (!controller) logWarning("WARNING: player not found");
    // A character steered by AI, or one without a controller, gets false and goes through the
    // search for the nearest seat.
    return controller && !controller->isCharacterUsedByAI() && playerIsAlwaysDriver;
}

int IKDrivingSystem::chooseSeat(Ref<SceneObject> character) const {
    // Asked first, so that a character without a controller is reported whatever seat it is given.
    const bool alwaysDriver = alwaysDrives(character);
    if (getDriverPosition || alwaysDriver) {
        const int driverSeat = IKVehiclePassengersList.indexWhere(
            [](const Shared<IKDrivingInformation>& seat) { return seat->vehicleSeatInfo.isDriverSeat; });
        // The driver's seat is never given twice.
        const bool taken = driverSeat >= 0 && !IKVehiclePassengersList[driverSeat]->vehicleSeatInfo.seatIsFree;
        // There is no fallback to a passenger seat: when the driver's seat is occupied, or the
        // vehicle has none, the result is negative and boarding is refused even with other seats
        // free.
        return taken ? -1 : driverSeat;
    }
    const Ref<playerController> controller = character->get<playerController>();
    const bool mayDrive = controller && controller->canCharacterDrive();
    int nearest = -1;
    float nearestDistance = infinity;
    for (int i = 0; i < IKVehiclePassengersList.size(); ++i) {
        const seatInfo& seat = IKVehiclePassengersList[i]->vehicleSeatInfo;
        // The driver's seat is passed over for those who may not drive. With the driver's seat 1 m
        // away and a passenger seat at 1.4 m, such a character gets the passenger seat.
        if (!seat.seatIsFree || (seat.isDriverSeat && !mayDrive)) continue;
        const float away = distance(character->position(), seat.seatTransform->position());
        // The strict comparison leaves a tie with the earlier seat in the list. If no seat
        // qualifies, the index stays at -1.
        if (away < nearestDistance) {
            nearestDistance = away;
            nearest = i;
        }
    }
    return nearest;
}

Shared<IKDrivingSystem::passengerComponents> IKDrivingSystem::collectComponents(Ref<SceneObject> character) const {
    auto record = Shared<passengerComponents>::make();
    record->currentPassenger = character;
    const Ref<playerController> controller = character->get<playerController>();
    record->playerControllerManager = controller;
    record->usingDevicesManager = character->get<usingDevicesSystem>();
    record->playerGravityManager = character->get<gravitySystem>();
    record->playerWeaponManager = character->get<playerWeaponsManager>();
    record->jetPackManager = character->get<jetpackSystem>();
    record->mainRigidbody = character->get<RigidBody>();
    record->IKManager = character->get<IKSystem>();
    record->mainFootStepManager = character->get<footStepManager>();
    record->healthManager = character->get<health>();
    record->statesManager = character->get<playerStatesManager>();
    // Without a controller there is no way to the camera, the pause menu, the HUD or the map, so
    // those references stay null and the weapon flag stays false. Users of the record must allow
    // for that.
    if (!controller) return record;

    record->playerCameraSceneObject = controller->getPlayerCameraSceneObject();
    if (record->playerCameraSceneObject) {
        record->playerCameraManager = record->playerCameraSceneObject->get<playerCamera>();
        if (record->playerCameraManager) {
            record->mainCamera = record->playerCameraManager->getMainCamera();
            record->mainCameraTransform = record->mainCamera->object;
        }
    }
    if (const Ref<playerInputManager> input = controller->getPlayerInput())
        record->pauseManager = input->getPauseManager();
    if (record->pauseManager) {
        record->HUDInfoManager = record->pauseManager->getHUDInfoManager();
        record->mapManager = record->pauseManager->getMapSystem();
    }
    // Sampled as the seat is claimed, so the record remembers whether weapons were in use at
    // boarding.
    if (record->playerWeaponManager) record->carryingWeaponsPrevioulsy = record->playerWeaponManager->isUsingWeapons();
    return record;
}

Vec3 IKDrivingSystem::getOffPosition(const seatInfo& seat) const {
    using Side = seatInfo::getOffSide;
    const Side preferred = seat.getOffPlace;
    const Side other = preferred == Side::right ? Side::left : Side::right;
    Side side = preferred;
    // The other side is probed only when the preferred one is blocked; with both blocked the
    // character gets no landing place.
    if (!exitIsClear(seat, preferred)) {
        if (!exitIsClear(seat, other)) return noSeat;
        side = other;
    }
    // Put down on the ground below the exit, or at the exit when the ground is out of reach.
    const Vec3 exit = exitOf(seat, side)->position();
    // The probe goes down along the vehicle's own axis, so it tilts with the body. With a reach of
    // 1.5 m on level ground, an exit 1 m up lands the character on the ground, while one 2 m up
    // leaves it at the exit.
    const RayHit ground = Physics::castRay(exit, -vehicle->up(), seat.getOffDistance, HUDManager->layer);
    return ground ? ground.point : exit;
}

bool IKDrivingSystem::exitIsClear(const seatInfo& seat, seatInfo::getOffSide side) const {
    const Vec3 direction =
        side == seatInfo::getOffSide::right ? seat.seatTransform->right() : -seat.seatTransform->right();
    const Vec3 exit = exitOf(seat, side)->position();
    const float reach = distance(seat.seatTransform->position(), exit);
    // The sweep runs sideways and ends exactly at the exit, so it starts beside the seat when the
    // exit is lower or further forward. For a seat at (0, 1, 0) facing its right along x and an
    // exit at (1.2, 0.5, 0), the reach is 1.3 and the sphere travels from (-0.1, 0.5, 0) to the
    // exit. Only layers in HUDManager->layer can block it.
    return !Physics::castSphere(exit - direction * reach, exitProbeRadius, direction, reach, HUDManager->layer);
}

Ref<Transform> IKDrivingSystem::exitOf(const seatInfo& seat, seatInfo::getOffSide side) {
    return side == seatInfo::getOffSide::right ? seat.rightGetOffPosition : seat.leftGetOffPosition;
}

} // namespace game
