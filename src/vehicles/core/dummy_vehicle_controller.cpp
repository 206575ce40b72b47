#include "game.h"

namespace game {

/// Stands in for a driving controller on a vehicle that does not move: it answers none of the core's lists.
class dummyVehicleController : public Component {};

COMPONENT(dummyVehicleController);

} // namespace game
