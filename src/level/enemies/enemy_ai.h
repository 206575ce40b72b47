#pragma once

#include "game.h"
#include "level/enemies/enemy_actions/enemy_actions.h"
#include "level/units/weapon.h"
#include "platform/render/renderer.h"

namespace game {

/// An enemy of the fight: decides in each frame what to do, picks up and throws weapons, and dies.
class EnemyAI : public EnemyActions {
public:
    bool enableAI = false; ///< While off, it is put back to IDLE in every frame, which lets a held enemy be hit.
    Ref<SkinnedRenderer> mesh;
    Ref<SceneObject> Partical_For_Magic_Kick;
    Ref<Transform> weaponBone;
    float Min_Dist_Throw = 5;
    bool Allow_Move_Back = false;        ///< It backs off from a target that is too near.
    bool Allow_Cross_Wall_Enemy = false; ///< A cornered fighter may shove it round to the other side.
    List<UNITSTATE> ActiveAIStates{UNITSTATE::IDLE, UNITSTATE::WALK};

    Ref<SceneObject> itemInRange;
    Shared<Weapon> currentWeapon;
    Ref<SceneObject> PlayerWeapon; ///< What it has in its hand.
    bool Is_Equip = false;         ///< That is yet to be thrown.

    /// Of the objects tagged "Enemy", in the scene's order. The dead have another tag.
    static List<Ref<EnemyAI>> all();
    /// Empty unless there is one and it lives.
    static Ref<EnemyAI> first();
    static void switchAll(bool enableAI);

    void AI();
    void SetEnemyTactic(ENEMYTACTIC tactic) { enemyTactic = tactic; }
    void Death();

    void onStart() override;
    void onFrame() override;

    // enemy_weapons.cpp

    void ItemInRange(Ref<SceneObject> item) { itemInRange = item; }
    void ItemOutOfRange(Ref<SceneObject> item);
    void pickupItem();
    void equipWeapon(Shared<Weapon> weapon);
    Shared<Weapon> GetCurrentWeapon() const { return currentWeapon; }
    /// All enemies hold still meanwhile.
    void Throw_Weapon();
    void Enable_Enemies() { switchAll(true); }
    /// Drops a knife.
    void Leave_Item();
    void Destroy_Weapon() { destroy(PlayerWeapon); }

    void onTriggerEnter(Ref<Collider> other) override;
    void onTriggerExit(Ref<Collider> other) override;

private:
    RANGE measureRange();
    void keepDistance(float closeMargin);
    bool mayAttack() const;
    void freeControls();
    Sequence stopBlocking();
    Sequence breakWeaponAfter(float delay);
    Sequence wakeEnemies();
};

} // namespace game
