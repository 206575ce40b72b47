#include "inventory/pick_up_object.h"

namespace game {

COMPONENT(pickUpObject, FIELDS((amount, "", 0)));

} // namespace game
