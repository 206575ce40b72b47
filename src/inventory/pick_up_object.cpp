#include "inventory/pick_up_object.h"

namespace game {

COMPONENT(pickUpObject, FIELDS(amount));

} // namespace game
