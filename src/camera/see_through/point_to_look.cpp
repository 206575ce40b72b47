/*
 * Uses the component's own object when no target has been set.
 */
#include "camera/see_through/point_to_look.h"

namespace game {

COMPONENT(pointToLook, FIELDS(pointToLookTransform));

void pointToLook::onStart() {
    if (!pointToLookTransform) pointToLookTransform = object;
}

} // namespace game
