#include "powers/grabbed_object_state.h"

namespace game {

COMPONENT(grabbedObjectState, FIELDS(currentHolder, insideZeroGravityRoom, grabbed, currentZeroGravityRoom));

} // namespace game
