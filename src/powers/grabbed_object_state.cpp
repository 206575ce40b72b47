/*
 * Registers the holder, grab and gravity-room fields as the component's state.
 */
#include "powers/grabbed_object_state.h"

namespace game {

COMPONENT(grabbedObjectState, STATE(currentHolder, insideZeroGravityRoom, grabbed, currentZeroGravityRoom));

} // namespace game
