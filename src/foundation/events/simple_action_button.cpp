/*
 * Registers the target and message name that `activateDevice` reads at each use.
 */
#include "foundation/events/simple_action_button.h"

namespace game {

COMPONENT(simpleActionButton, FIELDS(objectToActive, functionName), METHODS(activateDevice));

} // namespace game
