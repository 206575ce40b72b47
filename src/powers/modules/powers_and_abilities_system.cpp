/*
 * Registers the component and its power record by listing their fields and methods; the behaviour
 * is inline elsewhere.
 */
#include "powers/modules/powers_and_abilities_system.h"

namespace game {

COMPONENT(powersAndAbilitiesSystem, FIELDS(powerInfoList),
          METHODS(enableGeneralPower, disableGeneralPower, updateComponent));
RECORD(powersAndAbilitiesSystem::powerInfo, FIELDS(Name, eventToEnable, eventToDisable));

} // namespace game
