#pragma once

#include "game.h"
#include "platform/physics/rigid_body.h"

namespace game {

/// The trigger on a hand or foot, which hurts and shoves what it touches during a combo.
class hitCombat : public Component {
public:
    float hitDamage = 5;
    float addForceMultiplier = 0; ///< The push is one part upward and this many parts forward, for each kilogram.
    ForceMode forceMode = ForceMode::impulse;
    bool applyImpactForceToVehicles = true;
    float impactForceToVehiclesMultiplier = 0.2f;
    LayerMask layerMask;
    bool currentlyEnabled = false;
    Ref<SceneObject> currentPlayer;

    /// Sets the owner.
    void getOwner(Ref<SceneObject> ownerObject);
    void setCurrentState(bool state) { currentlyEnabled = state; }

    void onStart() override;
    void onTriggerEnter(Ref<Collider> other) override;

private:
    void push(Ref<SceneObject> target) const;
};

} // namespace game
