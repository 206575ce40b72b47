// Picking up, throwing and dropping weapons.

#include "level/audio/global_audio_player.h"
#include "level/enemies/enemy_ai.h"
#include "level/items/weapon_pickup.h"
#include "level/units/unit_animator.h"

namespace game {

// An enemy that is dead or already armed ignores items. The item itself is the first child of the
// trigger's object.
void EnemyAI::onTriggerEnter(Ref<Collider> other) {
    const Ref<SceneObject> holder = other->object;
    if (Is_Equip || isDead || !(holder->hasTag("Knife") || holder->hasTag("Stone")) || holder->children().empty())
        return;
    itemInRange = holder->children()[0];
    // On a number above 4 the enemy leaves the item alone, though it stays noted as in range.
    if (Random().index(0, 10) > 4) return;

    other->setEnabled(false);
    const Ref<WeaponPickup> pickup = itemInRange->get<WeaponPickup>();
    if (!pickup) return;
    animator->SetAnimatorTrigger(pickup->ANim_Trigger);
    // The item is taken at 0.2 s, while the animation plays, and the enemy is free again at 0.3 s.
    // pickupItem looks again, as the item may be out of range by then.
    callAfter(0.2f, &EnemyAI::pickupItem);
    callAfter(0.3f, &EnemyActions::Ready);
}

void EnemyAI::onTriggerExit(Ref<Collider> other) {
    if (!other->object->children().empty()) ItemOutOfRange(other->object->children()[0]);
}

void EnemyAI::ItemOutOfRange(Ref<SceneObject> item) {
    // Leaving one item must not forget another that was entered since.
    if (itemInRange == item) itemInRange = nullptr;
}

void EnemyAI::pickupItem() {
    if (itemInRange) itemInRange->send("OnPickup", object);
}

void EnemyAI::equipWeapon(Shared<Weapon> weapon) {
    currentWeapon = weapon;
    // If the weapon cannot be given, both flags stay as they are and onFrame has nothing to throw.
    if (!weapon->giveTo(object, weaponBone)) return;
    PlayerWeapon = weapon->playerHandTemplate;
    // Is_Equip arms the throw. Picked_Item blocks ordinary attacks and lasts longer, until the
    // weapon breaks or is dropped.
    Picked_Item = Is_Equip = true;
}

// A blow to the thrower cancels its delayed calls, so what must follow in any case runs as sequences.
void EnemyAI::Throw_Weapon() {
    switchAll(false);
    startSequence(wakeEnemies());
    TurnToDir(currentDirection);
    noteAttack(currentWeapon->damageObject);
    GlobalAudioPlayer::PlaySFX(currentWeapon->useSound);
    if (!currentWeapon->wearsOnUse()) return;
    currentWeapon->useWeapon();
    // Tested after the use, so 0 means that this throw was the last one. The weapon breaks when
    // the attack is over.
    if (currentWeapon->timesToUse == 0) startSequence(breakWeaponAfter(lastAttack->duration));
}

Sequence EnemyAI::wakeEnemies() {
    co_await seconds(2);
    Enable_Enemies();
}

Sequence EnemyAI::breakWeaponAfter(float delay) {
    co_await realSeconds(delay);
    // currentWeapon is emptied first, so it is already null while the weapon breaks.
    if (currentWeapon) std::exchange(currentWeapon, nullptr)->breakInHand();
    Picked_Item = false;
}

void EnemyAI::Leave_Item() {
    if (!PlayerWeapon || !PlayerWeapon->hasTag("Hand_Knife")) return;
    const Ref<SceneObject> blade = PlayerWeapon->children()[0];
    Picked_Item = false;
    // Let go of the hand first, so that the knife falls freely. The mesh is made convex because
    // physics engines commonly refuse a concave one on a moving body. The blade is a child of
    // PlayerWeapon and goes with it a second later.
    PlayerWeapon->setParent(nullptr);
    blade->getOrAdd<MeshCollider>()->setConvex(true);
    blade->getOrAdd<RigidBody>();
    callAfter(1, &EnemyAI::Destroy_Weapon);
}

} // namespace game
