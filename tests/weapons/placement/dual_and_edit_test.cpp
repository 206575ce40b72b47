/*
 * Exercises a carried weapon in two groups: wielding with one hand or as half of a pair, and the
 * attachment edit mode, which moves the weapon to an edit pose and the left hand to a resting
 * place. Movements run over frames, so the animated calls are followed by stepping before a pose
 * is compared, while the quick variants are checked straight away. EditHands gives both views a
 * left hand mesh, a grip and a rest, which the edit mode needs to move the hand.
 */
#include "platform/input/input.h"
#include "weapons/placement/weapon_on_player.h"

namespace game {
namespace {

class DualAndWield : public WeaponOnPlayer {};

TEST_F(DualAndWield, ConfiguringAsAPairTwiceLeavesThePreviousStateEqualToIt) {
    ik->setWeaponConfiguredAsDualWepaonState(true, "Pistol 2");
    // A call keeps the outgoing flag as the previous one, so after the first call the previous
    // flag is still false and only the second makes both true. The later call with false then
    // leaves previous true and current false.
    ik->setWeaponConfiguredAsDualWepaonState(true, "Pistol 2");
    EXPECT_TRUE(ik->weaponConfiguredAsDualWeaponPreviously);
    EXPECT_EQ(ik->getLinkedDualWeaponName(), "Pistol 2");
    ik->setWeaponConfiguredAsDualWepaonState(false, "");
    EXPECT_TRUE(ik->weaponConfiguredAsDualWeaponPreviously);
    EXPECT_FALSE(ik->isWeaponConfiguredAsDualWepaon());
}

TEST_F(DualAndWield, OneHandWieldMovesToTheDrawingHandsLayoutAndTwoHandsBack) {
    carryInThirdPerson();
    // The right-hand layout borrows the run marker as its walk pose, so that arriving there can be
    // told apart from staying at the ordinary walk pose.
    ik->thirdPersonWeaponInfo->rightHandDualWeaopnInfo.walkPosition = marker("Third Person/Run");
    ik->setCurrentWeaponAsOneHandWield();
    const auto& hands = ik->thirdPersonWeaponInfo->handsInfo;
    // Entry 1 is the hand that lets go: its weight is ignored and its target falls to 0 until two
    // hands are used again.
    EXPECT_TRUE(hands[1]->ignoreIKWeight);
    EXPECT_TRUE(ik->usingRightHandDualWeapon);
    EXPECT_TRUE(ik->isWeaponMoving());
    // 0.2 s for the other hand to let go, then 5 shares a second.
    stepSeconds(0.45f);
    // At 5 shares a second the whole way takes 0.2 s, so with the wait of 0.2 s the weapon arrives
    // at about 0.4 s, and 0.45 s leaves a small margin.
    EXPECT_TRUE(isAt(marker("Third Person/Run")));
    EXPECT_EQ(hands[1]->targetValue, 0);

    ik->setCurrentWeaponAsTwoHandsWield();
    ASSERT_TRUE(stepUntil([&] { return !ik->isWeaponMoving(); }, 1));
    EXPECT_TRUE(isAt(marker("Third Person/Walk")));
    EXPECT_FALSE(hands[1]->ignoreIKWeight);
    EXPECT_EQ(hands[1]->targetValue, 1);
}

TEST_F(DualAndWield, OneHandWieldOfAWeaponWithoutArmIKChangesTheHandsButDoesNotMoveIt) {
    carryInThirdPerson();
    // With this flag the arms do not follow the weapon while it is not aimed. The wield state
    // still changes, but the weapon stays at its walk pose.
    ik->thirdPersonWeaponInfo->deactivateIKIfNotAiming = true;
    ik->setCurrentWeaponAsOneHandWield();
    EXPECT_TRUE(ik->getUsingWeaponAsOneHandWieldState());
    EXPECT_FALSE(ik->isWeaponMoving());
    stepSeconds(0.5f);
    EXPECT_TRUE(isAt(marker("Third Person/Walk")));
}

TEST_F(DualAndWield, InAPairTheFirstPersonArmsShowOnlyThisSidesHand) {
    const Ref<SceneObject> arms = createObject("Arms");
    const Ref<SceneObject> rightHand = createObject("Right Hand");
    const Ref<SceneObject> leftHand = createObject("Left Hand");
    ik->firstPersonArms = arms;
    ik->firstPersonWeaponInfo->rightHandDualWeaopnInfo.firstPersonHandMesh = rightHand;
    ik->firstPersonWeaponInfo->leftHandDualWeaponInfo.firstPersonHandMesh = leftHand;
    ik->usingDualWeapon = ik->usingRightHandDualWeapon = true;
    ik->enableOrDisableFirstPersonArms(true);
    EXPECT_TRUE(rightHand->isActiveSelf());
    EXPECT_FALSE(arms->isActiveSelf());

    // Only the pair flag is cleared and usingRightHandDualWeapon stays true, so the side flag
    // alone must not keep the single hand showing.
    ik->usingDualWeapon = false;
    ik->enableOrDisableFirstPersonArms(true);
    EXPECT_TRUE(arms->isActiveSelf());
    EXPECT_FALSE(rightHand->isActiveSelf() || leftHand->isActiveSelf());
}

TEST_F(DualAndWield, AMarkerPoseGoesThroughTheClipboardToSevenDecimals) {
    const Ref<Transform> from = createObject("From");
    from->setLocalPose({0.1f, 0, 0.25f}, Quat::euler(0, 90, 0));
    ik->copyTransformValuesToBuffer(from);
    EXPECT_EQ(Input::clipboard(), "(0.1000000, 0.0000000, 0.2500000)_(0.0000000, 90.0000000, 0.0000000)");

    // The list is built once before the loop, so its first text is the copied one even though the
    // body overwrites the clipboard. The second text shows that parentheses and fixed decimals are
    // not required when pasting.
    for (const std::string& text : {Input::clipboard(), std::string("0.1, 0, 0.25_0, 90, 0")}) {
        Input::setClipboard(text);
        const Ref<Transform> to = createObject("To");
        ik->pasteTransformValuesToBuffer(to);
        EXPECT_TRUE(isNear(to->localPosition(), from->localPosition(), 1e-6f)) << text;
        EXPECT_LT(angleBetween(to->localRotation(), from->localRotation()), 1e-3f) << text;
    }
}

class EditHands : public WeaponOnPlayer {
protected:
    EditHands() {
        carryInThirdPerson();
        ik->weaponsManager->getIKSystem()->quickDrawWeaponState(ik->thirdPersonWeaponInfo); // the hands hold it
        for (const auto& view : {ik->thirdPersonWeaponInfo, ik->firstPersonWeaponInfo}) {
            // The mesh starts as a child of the grip, while the rest hangs from the pistol 0.2 to
            // the left and 0.3 ahead. A change of parent therefore tells whether the hand has gone
            // to its rest.
            view->leftHandParent = marker("Weapon/Left Grip");
            view->leftHandMesh = createObject("Left Hand Mesh", view->leftHandParent);
            view->leftHandEditPosition = createObject("Left Hand Rest", pistol);
            view->leftHandEditPosition->setLocalPosition({-0.2f, 0, 0.3f});
        }
    }
};

TEST_F(EditHands, EditingMovesTheWeaponToItsEditPoseAndTheLeftHandOffIt) {
    ik->enableOrDisableEditAttachment(true);
    EXPECT_TRUE(ik->editingAttachments);
    ASSERT_TRUE(stepUntil([&] { return !ik->isWeaponMoving(); }, 2));
    EXPECT_TRUE(isAt(marker("Third Person/Edit"), 0.01f));
    const Ref<Transform> hand = ik->thirdPersonWeaponInfo->leftHandMesh;
    // The hand has a movement of its own and gets another half second after the weapon has
    // stopped. It is a child of the rest by then, so a local position of zero means it has
    // arrived.
    stepSeconds(0.5f);
    EXPECT_EQ(hand->parent(), ik->thirdPersonWeaponInfo->leftHandEditPosition);
    EXPECT_TRUE(isNear(hand->localPosition(), Vec3::zero, 0.01f));
}

// A distance over no speed took for ever: the weapon never arrived, and the editor waited on it.
TEST_F(EditHands, AtNoSpeedTheWeaponAndTheHandReachTheirEditPlacesAtOnce) {
    ik->thirdPersonWeaponInfo->editAttachmentMovementSpeed = 0;
    ik->thirdPersonWeaponInfo->editAttachmentHandSpeed = 0;
    ik->enableOrDisableEditAttachment(true);
    // A few frames are enough because no travel time is involved; a wait in seconds would not tell
    // an instant move from a fast one.
    step(3);
    EXPECT_FALSE(ik->isWeaponMoving());
    EXPECT_TRUE(isAt(marker("Third Person/Edit")));
    EXPECT_TRUE(isNear(ik->thirdPersonWeaponInfo->leftHandMesh->localPosition(), Vec3::zero));
}

TEST_F(EditHands, LeavingWithASecondGripBringsTheLeftHandThere) {
    // The fore grip is a child of the same grip that serves as leftHandParent, so once the hand is
    // back there both local positions are in the same space and can be compared.
    const Ref<Transform> foreGrip = createObject("Fore Grip", marker("Weapon/Left Grip"));
    foreGrip->setLocalPosition({0, 0.01f, 0.08f});
    ik->quickEnableOrDisableEditAttachment(true);
    ik->setNewSecondPositionHandTransformThirdPerson(foreGrip);
    ik->setUsingSecondPositionHandState(true);
    EXPECT_NE(ik->thirdPersonWeaponInfo->leftHandMesh->localPosition(), foreGrip->localPosition());

    ik->quickEnableOrDisableEditAttachment(false);
    EXPECT_TRUE(isAt(marker("Third Person/Walk")));
    EXPECT_TRUE(isNear(ik->thirdPersonWeaponInfo->leftHandMesh->localPosition(), foreGrip->localPosition()));
}

TEST_F(EditHands, AnInstantChangeOfAWeaponWithoutAVisibleLeftHandMovesOnlyTheWeapon) {
    // With no third-person hand mesh the change must not fall back on the hand of the other view,
    // so that one is watched for a change of parent.
    const Ref<Transform> firstPersonHand = ik->firstPersonWeaponInfo->leftHandMesh;
    ik->thirdPersonWeaponInfo->leftHandMesh = nullptr;
    ik->quickEnableOrDisableEditAttachment(true);
    EXPECT_TRUE(isAt(marker("Third Person/Edit")));
    EXPECT_EQ(firstPersonHand->parent(), ik->firstPersonWeaponInfo->leftHandParent);
}

TEST_F(EditHands, StoppingOutsideEditModeDoesNothing) {
    ik->walkOrRunWeaponPosition(true);
    // The run movement has only just been asked for. Reaching the run pose shows that the stop
    // neither cancelled it nor sent the weapon elsewhere.
    ik->stopEditAttachment();
    stepSeconds(0.15f);
    EXPECT_TRUE(isAt(marker("Third Person/Run")));
}

} // namespace
} // namespace game
