#pragma once

#include "game.h"
#include "level/units/damage_object.h"

namespace game {

enum class DEGENERATETYPE { DEGENERATEONUSE, DEGENERATEONHIT };

/// A carried weapon that wears out.
struct Weapon {
    std::string weaponName;              ///< "Knife", "Rock" and "Gun" have a projectile.
    Ref<SceneObject> playerHandTemplate; ///< Once it is carried, the copy in the hand.
    Ref<SceneObject> WeaponEndState;     ///< A template for what is left when it breaks.
    int timesToUse = 1;
    DEGENERATETYPE degenerateType = DEGENERATETYPE::DEGENERATEONUSE;
    Shared<DamageObject> damageObject = Shared<DamageObject>::make();
    std::string useSound;
    std::string breakSound;

    bool wearsOnUse() const { return degenerateType == DEGENERATETYPE::DEGENERATEONUSE; }

    void useWeapon() { timesToUse = clampInt(timesToUse - 1, 0, 1000); }
    void onHitSomething();
    void BreakWeapon() const;

    /// False when it has nothing to show in the hand.
    bool giveTo(Ref<SceneObject> carrier, Ref<Transform> hand);
    /// Takes it out of the hand and leaves the pieces.
    void breakInHand() const;
};

} // namespace game
