// Picking things up, and wearing a weapon out.

#include "level/audio/global_audio_player.h"
#include "level/fighter/player_combat/player_combat.h"
#include "level/units/unit_animator.h"

namespace game {

// combat::HandSettings, and what is in reach or in hand.
CONCERN(PlayerCombat, FIELDS(weaponBone, BulletSpawnPos, Knee_Point, SwordInHand, BaseBallBatInHand),
        STATE(itemInRange, currentWeapon));

void PlayerCombat::useCurrentWeapon() {
    if (!currentWeapon) return;
    const Attack attack = currentWeapon->damageObject;
    setState(UNITSTATE::USEWEAPON);
    TurnToDir(currentDirection);
    SetVelocity(Vec3::zero);
    // CheckForHit looks for this very name to tell the weapon of a hit, so the two must stay the
    // same.
    noteAttack(attack, "WeaponAttack");
    if (isUsable(attack)) animator->SetAnimatorTrigger(attack->animTrigger);
    GlobalAudioPlayer::PlaySFX(currentWeapon->useSound);
    callAfter(attack->duration, &PlayerCombat::Ready);

    const bool wearsNow = currentWeapon->wearsOnUse();
    if (wearsNow) currentWeapon->useWeapon();
    // A weapon that wears on use has just been counted down, so 0 means spent. The other kind has
    // not been counted yet, so 1 means that this stroke is its last. Either way it breaks when the
    // attack is over.
    if (currentWeapon->timesToUse == (wearsNow ? 0 : 1)) startSequence(breakWeaponAfter(attack->duration));
}

Sequence PlayerCombat::breakWeaponAfter(float delay) {
    co_await seconds(delay);
    // The weapon may be gone by now. It is taken out of currentWeapon before it breaks.
    if (currentWeapon) std::exchange(currentWeapon, nullptr)->breakInHand();
}

void PlayerCombat::equipWeapon(Shared<Weapon> weapon) {
    currentWeapon = weapon;
    weapon->giveTo(object, weaponBone);
}

void PlayerCombat::interactWithItem() {
    if (!itemInRange) return;
    animator->SetAnimatorTrigger("Pickup");
    setState(UNITSTATE::PICKUPITEM);
    SetVelocity(Vec3::zero);
    callAfter(0.3f, &PlayerCombat::Ready);
    // Runs before the Ready above, at 0.2 s against 0.3 s, so the item is taken while the state is
    // still PICKUPITEM.
    callAfter(0.2f, &PlayerCombat::pickupItem);
}

void PlayerCombat::pickupItem() {
    // The item may have gone out of range since the button was pressed.
    if (itemInRange) itemInRange->send("OnPickup", object);
}

void PlayerCombat::ItemOutOfRange(Ref<SceneObject> item) {
    // Another item may have come into reach since, and that one must stay.
    if (itemInRange == item) itemInRange = nullptr;
}

// This only brings a weapon out. Other level types change nothing, and neither weapon is put away
// here.
void PlayerCombat::Switch_COntrols(Level_Type type) {
    if (type == Level_Type::Sword) SwordInHand->setActive(true);
    if (type == Level_Type::BaseBallBat) BaseBallBatInHand->setActive(true);
}

} // namespace game
