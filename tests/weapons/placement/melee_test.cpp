/*
 * Tests the melee swing of a carried weapon: what it hits, how often, when it is refused and what
 * ends it. The fixture carries the weapon in third person and gives that view its speeds, reach
 * and damage. dummyAhead then sets a wall with health where the end of the swing will point, and
 * the outcome is read from that health and from the weapon's pose.
 */
#include "damage/health/health.h"
#include "weapons/placement/weapon_on_player.h"

namespace game {
namespace {

class Melee : public WeaponOnPlayer {
protected:
    Melee() {
        carryInThirdPerson();
        IKWeaponInfo& view = *ik->thirdPersonWeaponInfo;
        view.useMeleeAttack = true;
        view.meleeAttackStartMovementSpeed = view.meleeAttackEndMovementSpeed = 10;
        view.meleeAttackRaycastDistance = 3;
        view.meleeAttackRaycastRadius = 0.3f;
        view.meleeAttackDamageAmount = 10;
    }

    /// A wall with health and two colliders, 1.5 m in front of the swing's end.
    Ref<health> dummyAhead() {
        const Ref<SceneObject> dummy = make(R"({"name": "Dummy", "components": {"health": {"healthAmount": 100},
            "BoxCollider": {"size": [4, 4, 0.2]}, "BoxCollider#2": {"size": [4, 4, 0.3]}}})");
        // The weapon is moved to the melee pose for a moment, because the muzzle has to be read
        // where the swing ends. It goes back to the walk pose before the swing starts.
        placeAt(marker("Third Person/Melee"));
        const Ref<Transform> muzzle = marker("Weapon/Muzzle");
        dummy->setPose(muzzle->position() + muzzle->forward() * 1.5f, muzzle->rotation());
        placeAt(marker("Third Person/Walk"));
        return dummy->get<health>();
    }
};

TEST_F(Melee, ASwingHurtsWhatItMeetsOnceAndReturnsToTheWalkPose) {
    const Ref<health> dummy = dummyAhead();
    step();
    ik->walkOrMeleeAttackWeaponPosition();
    EXPECT_TRUE(ik->isMeleeAtacking());
    stepSeconds(0.15f);
    // One hit of 10 leaves 90 of 100. Counting both colliders would leave 80, so the damage goes
    // to the object once for a swing.
    EXPECT_EQ(dummy->getCurrentHealthAmount(), 90); // two of its colliders were in the sphere
    ASSERT_TRUE(stepUntil([&] { return !ik->isMeleeAtacking(); }, 1));
    EXPECT_TRUE(isAt(marker("Third Person/Walk")));
}

TEST_F(Melee, ASwingThatMeetsNothingHurtsNothing) {
    // The sphere reaches 1 + 0.3 = 1.3 m from the muzzle, while the front of the thicker collider
    // is at 1.5 - 0.15 = 1.35 m, so the swing ends just short of the wall.
    ik->thirdPersonWeaponInfo->meleeAttackRaycastDistance = 1;
    const Ref<health> dummy = dummyAhead();
    ik->walkOrMeleeAttackWeaponPosition();
    stepSeconds(0.3f);
    EXPECT_EQ(dummy->getCurrentHealthAmount(), 100);
}

TEST_F(Melee, NoSwingWhileBlockedAimedInFirstPersonAnotherSwingsOrWithoutMeleeInTheView) {
    const std::function<void()> cases[] = {
        [&] { ik->surfaceDetected = true; },
        [&] { ik->meleeAtacking = true; },
        [&] { ik->thirdPersonWeaponInfo->useMeleeAttack = false; },
        [&] { ik->currentWeapon = false; },
        [&] {
            // Melee is switched on for the first-person view too, so that the aim is what refuses
            // the swing and not a missing setting.
            setFirstPerson(true);
            ik->firstPersonWeaponInfo->useMeleeAttack = ik->weaponsManager->aimingInFirstPerson = true;
        },
    };
    for (const auto& arrange : cases) {
        carryInThirdPerson();
        // Fields that earlier rows changed are put back before arrange runs, so a row is not
        // refused because of what an earlier one left behind.
        ik->surfaceDetected = ik->meleeAtacking = false;
        ik->thirdPersonWeaponInfo->useMeleeAttack = true;
        arrange();
        ik->walkOrMeleeAttackWeaponPosition();
        stepSeconds(0.05f);
        EXPECT_TRUE(isAt(marker("Third Person/Walk")));
    }
}

TEST_F(Melee, AnotherMovementEndsTheSwing) {
    ik->walkOrMeleeAttackWeaponPosition();
    // One frame puts the weapon inside the swing, so the recoil interrupts a movement that is
    // already running.
    step();
    ik->startRecoil(true);
    EXPECT_FALSE(ik->isMeleeAtacking());
}

} // namespace
} // namespace game
