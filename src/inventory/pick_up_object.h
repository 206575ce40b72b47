#pragma once

#include "game.h"

namespace platform {
class SphereCollider;
} // namespace platform

namespace game {

/// Something to pick up. So far it only has the amount that its label shows, and the trigger that finds its taker.
class pickUpObject : public Component {
public:
    int amount = 0;
    Ref<SphereCollider> mainSphereCollider; ///< The pickup trigger: the first sphere trigger on the object.

    /// Gives the trigger back after a grab or an attraction switched it off.
    void activateObjectTrigger();

    void onCreate() override;
};

} // namespace game
