/*
 * Sends the weapons manager the inputs and events around firing: releasing triggers, shooting at
 * tagged targets, refreshing the ammunition text, dropping, melee and a full draw, aim and fire.
 * Most tests use bare weapons and set the manager's state fields by hand to reach one branch. The
 * last goes through the inputs with a real rifle, where the order of draw, aim and trigger
 * matters.
 */
#include "inventory/manager/inventory_manager.h"
#include "platform/ui/text.h"
#include "weapons/manager/armed_player.h"

namespace game {
namespace {

using FireInput = ArmedPlayer;

// The pair is wired by hand, with no drawing, because the release looks only at the manager's
// state here. Both triggers are down, so clearing just one of them would fail.
TEST_F(FireInput, DisablingThePlayerReleasesBothTriggersOfAPair) {
    const auto right = addWeapon("Right", 1);
    const auto left = addWeapon("Left", 2);
    manager->usingDualWeapon = true;
    manager->currentRightIKWeapon = right;
    manager->currentLeftIkWeapon = left;
    manager->currentRightWeaponSystem = right->getWeaponSystemManager();
    manager->currentLeftWeaponSystem = left->getWeaponSystemManager();
    manager->shootingRightWeapon = manager->shootingLeftWeapon = true;
    manager->resetWeaponFiringAndAimingIfPlayerDisabled();
    EXPECT_FALSE(manager->shootingRightWeapon);
    EXPECT_FALSE(manager->shootingLeftWeapon);
}

TEST_F(FireInput, ATaggedTargetInViewFiresInFirstPersonToo) {
    const auto rifle = addWeapon("Rifle", 1, true,
                                 R"("clipSize": 5, "autoShootOnTag": true, "autoShootTagList": ["enemy"],
                                    "maxDistanceToRaycast": 50, "layerToAutoShoot": ["Default"])");
    makeCurrent(rifle);
    // The target stands 5 m along the camera's view, well within the 50 m of the ray, and its box
    // is wide enough to cover the middle of the view.
    make(fmt::format(R"({{"name": "Dummy", "tag": "enemy", "position": [{}, {}, {}],
                         "components": {{"BoxCollider": {{"size": [2, 2, 0.5]}}}}}})",
                     (camera->position() + camera->forward() * 5).x, (camera->position() + camera->forward() * 5).y,
                     (camera->position() + camera->forward() * 5).z));
    step();
    for (bool thirdPerson : {true, false}) {
        manager->isThirdPersonView = thirdPerson;
        manager->aimingInThirdPerson = thirdPerson;
        manager->carryingWeaponInFirstPerson = !thirdPerson;
        // Cleared for each view, or the shot of the first pass would make the second pass succeed.
        manager->shootingSingleWeapon = false;
        manager->checkAutoShootOnTag();
        EXPECT_TRUE(manager->shootingSingleWeapon) << (thirdPerson ? "third person" : "first person");
    }
}

// The keys run 1 to 9 and then 0, so key 0 belongs to the last of ten slots, at index 9. Taking
// the key less one as the index would give -1.
TEST_F(FireInput, AShotOnKeyZeroRefreshesTheTenthSlot) {
    const auto pistol = addWeapon("Pistol", 0, true, R"("clipSize": 5, "weaponUsesAmmo": true)");
    makeCurrent(pistol);
    manager->storePickedWeaponsOnInventory = true;
    const auto inventory = make(R"({"components": {"inventoryManager": {}}})")->get<inventoryManager>();
    manager->playerInventoryManager = inventory;
    for (int slot = 0; slot < 10; ++slot)
        inventory->secondaryWeaponSlotInfoList.add(Shared<inventoryManager::secondaryWeaponSlotInfo>::make());
    const auto tenth = inventory->secondaryWeaponSlotInfoList[9];
    tenth->slotActive = true;
    tenth->weaponSystem = pistol->getWeaponSystemManager();
    tenth->weaponAmmoText = make(R"({"components": {"Text": {}}})")->get<Text>();
    manager->shootWeapon(true);
    EXPECT_EQ(tenth->weaponAmmoText->text, pistol->getWeaponSystemManager()->getCurrentAmmoText());
    // Two empty texts would also be equal, so this shows that the shot really wrote something.
    EXPECT_FALSE(tenth->weaponAmmoText->text.empty());
}

TEST_F(FireInput, AHeldDropGrowsTheForceUpToItsLimit) {
    const auto pistol = addWeapon("Pistol", 1);
    makeCurrent(pistol);
    manager->carryingWeaponInThirdPerson = true;
    manager->holdDropButtonToIncreaseForce = true;
    manager->dropIncreaseForceSpeed = 600; // A second of holding reaches the limit.
    manager->maxDropForce = 300;
    // The press begins the hold, and the hold input then has to come in each frame for the force
    // to grow.
    manager->inputPressDownOrReleaseDropWeapon(true);
    EXPECT_TRUE(manager->holdingDropButtonToIncreaseForce);
    for (int frame = 0; frame < 60; ++frame) {
        manager->inputHoldDropWeapon();
        step();
    }
    // Compared with the limit itself, so a force that went on growing past 300 would fail.
    EXPECT_FLOAT_EQ(manager->currentDropForce, manager->maxDropForce);
}

TEST_F(FireInput, OnlyAThirdPersonSwingWaitsForTheHandsOnTheGrip) {
    const auto pistol = spawn("weapons/pistol");
    pistol->setParent(character);
    manager->setWeaponList();
    const auto placement = pistol->get<IKWeaponSystem>();
    placement->setWeaponEnabledState(true);
    step();
    makeCurrent(placement);
    // Third person comes first: no swing begins there, so the first-person pass starts with none
    // under way.
    for (bool thirdPerson : {true, false}) {
        manager->isThirdPersonView = thirdPerson;
        (thirdPerson ? manager->carryingWeaponInThirdPerson : manager->carryingWeaponInFirstPerson) = true;
        manager->useMeleeAttack();
        // No hand has reached the grip: in third person the swing waits, in first person it needs none.
        EXPECT_EQ(placement->isMeleeAtacking(), !thirdPerson) << (thirdPerson ? "third person" : "first person");
    }
}

TEST_F(FireInput, ARifleIsDrawnAimedAndFiredByItsInputs) {
    const auto rifle = spawn("weapons/rifle");
    rifle->setParent(character);
    manager->rightHandTransform = character->find("**/RightHand");
    manager->leftHandTransform = character->find("**/LeftHand");
    manager->setWeaponList();
    const auto placement = rifle->get<IKWeaponSystem>();
    // A reference to the live record, so the count read at the end is the one after the shots.
    const auto& record = placement->getWeaponSystemManager()->weaponSettings;
    ASSERT_TRUE(manager->pickWeapon("Rifle"));
    step();

    manager->inputDrawWeapon();
    // An aim asked for before the hands hold the grips is ignored.
    ASSERT_TRUE(
        stepUntil([&] { return placement->isWeaponHandsOnPositionToAim() && !placement->isWeaponMoving(); }, 3));
    manager->inputAimWeapon();
    ASSERT_TRUE(stepUntil([&] { return manager->aimingInThirdPerson && !placement->isWeaponMoving(); }, 3));
    // Read after the aim is complete and before the trigger, so that only the shots below can
    // lower it.
    const int full = record.clipSize;
    // The press sets the trigger and the hold input repeats it in each frame, as a held button
    // does.
    manager->inputHoldOrReleaseShootWeapon(true);
    for (int frame = 0; frame < 30; ++frame) {
        manager->inputHoldShootWeapon();
        step();
    }
    // Released before the checks, since the last one expects the trigger to be up again.
    manager->inputHoldOrReleaseShootWeapon(false);
    EXPECT_LT(record.clipSize, full) << "an automatic weapon fires while the input is held";
    EXPECT_FALSE(manager->shootingSingleWeapon);
}

} // namespace
} // namespace game
