#pragma once

// Include it from one file of a test folder only: the listing registers the class with that folder's program.

#include "game.h"
#include "vehicles/core/vehicle_controller.h"

namespace game {

/// A controller that only counts the driven state's changes and knows when it is switched off.
class countingController : public Component {
public:
    int stateChanges = 0;
    bool disabled = false;

    void changeVehicleState() { ++stateChanges; }
    void disableVehicle() { disabled = true; }
};

COMPONENT(countingController, STATE(stateChanges, disabled), METHODS(changeVehicleState, disableVehicle));
static_assert(drivesVehicle<countingController>);

} // namespace game
