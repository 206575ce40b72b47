#include "devices/grab_mechanisms.h"

namespace game {

COMPONENT(railMechanism, FIELDS((displaceRailSpeed, "m/s", 0), eventOnUse, eventOnDrop), STATE(usingRail),
          METHODS(setUsingRailState));
COMPONENT(movableDoor, FIELDS((rotationSpeed, "1/s", 0), (limitXAxis, "degrees", 0, 360)));
COMPONENT(objectToPlaceSystem, FIELDS(objectToPlaceEnabled), STATE(objectInGrabbedState),
          METHODS(setObjectInGrabbedState));

void railMechanism::setUsingRailState(bool state) {
    usingRail = state;
    if (state) eventOnUse();
    else eventOnDrop();
}

} // namespace game
