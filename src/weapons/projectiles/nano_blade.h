#pragma once

#include "weapons/firing/projectile_system.h"

namespace game {

/// Sticks into what it hits, in the nearest bone of a living character, and hurts or kills it.
class nanoBlade : public projectileSystem {
public:
    /// The ability message of its contacts.
    void checkObjectDetected(Ref<Collider> collider);

private:
    LISTS_PRIVATE(nanoBlade);
};

} // namespace game
