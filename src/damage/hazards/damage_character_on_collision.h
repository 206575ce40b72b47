#pragma once

#include "game.h"

namespace game {

/// A blade, crusher or other solid trap: it kills or floors whoever touches it, and knocks loose bodies about.
class damageCharacterOnCollision : public Component {
public:
    bool addForceToRigidbodies = true;
    float forceAmountToRigidbodies = 1000;
    bool killCharacterOnCollision = true;
    bool pushCharacterOnCollision = false;     ///< When it does not kill.
    bool applyDamageWhenPushCharacter = false; ///< As much as the speed of the contact.
    float extraForceOnCollision = 0;           ///< The strength of the push; 0 counts as 1.
    bool damageEnabled = true;

    void setDamageEnabledState(bool state) { damageEnabled = state; }
    void disableDamage() { damageEnabled = false; }
    void enableDamage() { damageEnabled = true; }

    void onContactEnter(const Contact& contact) override;
};

} // namespace game
