/*
 * Registers the crate's field and setter under their names as a component.
 */
#include "inventory/crate.h"

namespace game {

COMPONENT(crate, FIELDS(canBeBroken), METHODS(crateCanBeBrokenState));

} // namespace game
