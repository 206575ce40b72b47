#pragma once

// What every vehicle controller answers. Controllers share no base class: the vehicle core drives exactly one of
// them, through event lists that the scene wires by method name, and the seats reach it by the message
// "disableVehicle". A controller lists these methods in its METHODS and keeps the spellings with
// `static_assert(drivesVehicle<itsClass>);` in its .cpp.
//
//   vehicle core's list or message         the controller's method
//   changeVehicleStateEvent                changeVehicleState()          the driven state toggled; wire it once
//   "disableVehicle" (receiver required)   disableVehicle()              the vehicle was destroyed: switch off
//   passengerGettingOnOffEvent             passengerGettingOnOff()       the car only
//   jumpPlatformEvent (Vec3)               useVehicleJumpPlatform(Vec3)  where the kind can jump
//   jumpPlatformParableEvent (Vec3)        useJumpPlatformParable(Vec3)
//   setNewJumpPowerEvent (float)           setNewJumpPower(float)
//   setOriginalJumpPowerEvent              setOriginalJumpPower()
//   vehicle gravity's setGravityNormalEvent (Vec3) and setGravityControlEnabledEvent (bool): setNormal(Vec3) and
//   changeGravityControlUse(bool).
//
// The driver's inputs come from the vehicle's action list: inputJump, inputHoldOrReleaseTurbo, inputSetTurnOnState,
// inputHoldOrReleaseBrake, inputHorn and those of each kind. In return a controller calls the core's getSpeed every
// frame, useBoost while boosting, useFuel while throttle is applied, and hasFuel, activateHorn and removeEnergy on
// demand; reads its usedByAI, canSetTurnOnState and autoTurnOnWhenGetOn; and passes its steering and throttle to the
// seats' setNewAngularDirection every frame while driven.

#include <concepts>

namespace game {

template <class T>
concept drivesVehicle = requires(T& controller) {
    controller.changeVehicleState();
    controller.disableVehicle();
};

} // namespace game
