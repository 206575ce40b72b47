/*
 * Poses a character through its IK components and checks where the bones end up and when each pose
 * lets go. Most tests switch a state on, step until the weights have settled, compare a bone with
 * a target point, then switch the state off and wait for the fade. Releasing is gradual: flags
 * such as usingWeapons stay set after the request and clear during later steps, so the checks must
 * come after enough simulated time. Obstacles are plain boxes whose faces give the expected
 * distances.
 */
#include "foundation/motor/player_controller.h"
#include "movement/ik/hands_on_surface_ik_system.h"
#include "movement/ik/head_track.h"
#include "movement/ik/ik_foot_system.h"
#include "movement/ik/ik_system.h"
#include "movement/ik/upper_body_rotation_system.h"
#include "platform/physics/collider.h"
#include "support/player_on_floor.h"

namespace game {
namespace {

class BodyIK : public PlayerOnFloor {
protected:
    // The object's scale carries the dimensions, so a face lies at the centre plus or minus half
    // of size.
    Ref<SceneObject> box(Vec3 center, Vec3 size) {
        const Ref<SceneObject> made = make(R"({"name": "Box", "components": {"BoxCollider": {}}})");
        made->setPosition(center);
        made->setLocalScale(size);
        return made;
    }
    Ref<Transform> bone(const std::string& name) { return character->find("Model/**/" + name); }
    Ref<Transform> point(Vec3 position) {
        const Ref<Transform> made = createObject("Point");
        made->setPosition(position);
        return made;
    }
    // The path starts 0.2 below the grip and ends at the very transform stored as position, so
    // moving that one also moves the end of the path. The draws flag picks the elbow too: pass
    // true for the right hand and false for the left, or hand and elbow won't match.
    Shared<IKWeaponsPosition> weaponHand(IKGoal limb, const std::string& boneName, Vec3 grip, bool draws) {
        auto hand = Shared<IKWeaponsPosition>::make();
        hand->limb = limb;
        hand->handTransform = bone(boneName);
        hand->position = point(grip);
        hand->waypointFollower = point({});
        hand->wayPoints = {point(grip + Vec3::down * 0.2f), hand->position};
        hand->usedToDrawWeapon = draws;
        hand->elbowInfo.elbow = draws ? IKHint::RightElbow : IKHint::LeftElbow;
        hand->elbowInfo.position = point({});
        return hand;
    }

    // Runs during construction of the fixture, so the base class must have set character by the
    // end of its own constructor; a later SetUp would be too late.
    Ref<IKSystem> ik = character->get<IKSystem>();
};

TEST_F(BodyIK, TheAimingArmStopsShortOfAWallAndSwitchesItselfOff) {
    ik->changeArmSide(true);
    ik->changeArmState(1);
    stepSeconds(1);
    EXPECT_TRUE(isNear(bone("RightHand")->position(), ik->rightHandIKPos->position(), 0.08f));

    // The near face is at z = 1.1 - 0.5 = 0.6, close enough to take more than 0.1 off the arm's
    // reach.
    box({0, 1, 1.1f}, {4, 2, 1});
    stepSeconds(1);
    EXPECT_LT(ik->currentDist, ik->originalDist - 0.1f);

    ik->changeArmState(0);
    stepSeconds(0.5f);
    EXPECT_FALSE(ik->getUsingHands());
}

TEST_F(BodyIK, LoweringTheArmKeepsATravellingPoseUnlessThatIsFading) {
    ik->changeArmSide(true);
    ik->jetpackState(true, {});
    ik->changeArmState(0);
    stepSeconds(0.5f);
    EXPECT_EQ(ik->IKWeight, 1);

    // The same request to lower the arm now meets a pose that is already fading. It must not
    // interrupt that fade, or usingJetpack would stay set.
    ik->jetpackState(false, {});
    ik->changeArmState(0);
    stepSeconds(0.5f);
    EXPECT_FALSE(ik->usingJetpack);
}

TEST_F(BodyIK, ABodyStateFadesOutDespiteDisabledAndFreedLimbs) {
    // An unknown name must leave the system inactive, not select some other state.
    ik->setIKBodyState(true, "No Such State");
    EXPECT_FALSE(ik->IKBodyInfoActive);

    ik->IKBodyInfoStateList[0]->IKBodyInfoList[3]->IKBodyPartEnabled = false;
    ik->setGrabedObjectState(true, false, {});
    step();
    ik->setIKBodyState(true, "Zero Gravity Mode");
    stepSeconds(0.5f);
    EXPECT_TRUE(ik->IKBodyInfoActive);

    ik->setIKBodyState(false, "Zero Gravity Mode");
    ik->setGrabedObjectState(false, false, {});
    // One limb is switched off and the hands were held and freed on the way. Neither may keep the
    // state waiting for a weight that doesn't move, or this wait would run out.
    EXPECT_TRUE(stepUntil([&] { return !ik->IKBodyInfoActive; }, 2));
}

TEST_F(BodyIK, HandsTravelToAWeaponAndLetGoOfIt) {
    auto weapon = Shared<IKWeaponInfo>::make();
    const Vec3 grip{0.1f, 1.25f, 0.3f};
    weapon->handsInfo = {weaponHand(IKGoal::RightHand, "RightHand", grip, true),
                         weaponHand(IKGoal::LeftHand, "LeftHand", grip.withX(-0.1f), false)};
    weapon->handsInfo[1]->handMovementSpeed = 0; // Must arrive all the same.

    ik->setIKWeaponState(true, weapon, true);
    ASSERT_TRUE(stepUntil([&] { return weapon->handsInfo[0]->handInPositionToAim; }, 3));
    // The drawing hand has arrived but the other one hasn't, and handsInPosition stands for both.
    // The call with false below brings in the second hand.
    EXPECT_FALSE(weapon->handsInPosition);
    ik->setIKWeaponState(true, weapon, false);
    ASSERT_TRUE(stepUntil([&] { return weapon->handsInPosition; }, 2));
    EXPECT_TRUE(isNear(bone("RightHand")->position(), grip, 0.05f));

    ik->setIKWeaponState(false, weapon, true);
    stepSeconds(1.5f);
    EXPECT_TRUE(ik->usingWeapons) << "the drawing hand still carries it";
    // The release is asked for twice with equal arguments, and what differs is this flag. While it
    // is set, the drawing hand keeps the weapon in use.
    weapon->handsInfo[0]->handInPositionToAim = false;
    ik->setIKWeaponState(false, weapon, true);
    EXPECT_TRUE(stepUntil([&] { return !ik->usingWeapons; }, 1));
}

TEST_F(BodyIK, EachHandHoldsOneOfAPairUntilBothHaveFaded) {
    const auto right = Shared<IKWeaponInfo>::make();
    const auto left = Shared<IKWeaponInfo>::make();
    const Vec3 grip{0.25f, 1.25f, 0.3f};
    // The chain marks both weapons as dual, but usedOnRightHand is set for the right one alone.
    // Each weapon then fills just the hand list of its own side.
    right->dualWeaponActive = left->dualWeaponActive = right->usedOnRightHand = true;
    right->rightHandDualWeaopnInfo.handsInfo = {weaponHand(IKGoal::RightHand, "RightHand", grip, true)};
    left->leftHandDualWeaponInfo.handsInfo = {weaponHand(IKGoal::LeftHand, "LeftHand", grip.withX(-0.25f), false)};
    ik->setUsingDualWeaponState(true);
    ik->setIKWeaponsRightHandSettings(right);
    ik->setIKWeaponsLeftHandSettings(left);
    ik->quickDrawWeaponStateDualWeapon(right, true);
    ik->quickDrawWeaponStateDualWeapon(left, false);
    // A quick draw skips the travel along the waypoints, so two steps are enough for both hands to
    // be at their grips.
    step(2);
    EXPECT_TRUE(isNear(bone("RightHand")->position(), grip, 0.05f));
    EXPECT_TRUE(isNear(bone("LeftHand")->position(), grip.withX(-0.25f), 0.05f));
    EXPECT_TRUE(right->rightHandDualWeaopnInfo.handsInPosition && left->leftHandDualWeaponInfo.handsInPosition);

    ik->setUsingDualWeaponState(false);
    // Ending dual use doesn't drop the weapons by itself. Each hand fades once its targetValue is
    // 0, and usingWeapons has to outlast the first hand to go.
    right->rightHandDualWeaopnInfo.handsInfo[0]->targetValue = 0;
    stepSeconds(0.5f);
    EXPECT_TRUE(ik->usingWeapons);
    left->leftHandDualWeaponInfo.handsInfo[0]->targetValue = 0;
    stepSeconds(0.5f);
    EXPECT_FALSE(ik->usingWeapons || ik->usingDualWeapon);
}

TEST_F(BodyIK, ASeatHoldsItsRiderAndLimitsTheSwayByDirection) {
    const auto seat = Shared<IKDrivingSystem::IKDrivingInformation>::make();
    // Relative to the seat at x = 3 the wheel is at (0.2, 1.2, 0.3), within arm's reach once the
    // rider has been moved there.
    const Vec3 wheel{3.2f, 1.2f, 0.3f};
    seat->vehicleSeatInfo.seatTransform = point({3, 0, 0});
    seat->IKDrivingPos = {{"Right hand", IKGoal::RightHand, point(wheel)}};
    seat->useHeadLookPosition = seat->shakePlayerBodyOnCollision = true;
    seat->headLookPosition = point({8, 1.6f, 4});
    seat->playerBodyParent = point({});
    seat->forceDirection = Vec3::one;
    seat->currentAngularDirection = {50, 50, 50};
    seat->forceDirectionMaxClamp = {10, 20, 30};
    character->get<playerController>()->setDrivingState(true, nullptr);
    ik->setDrivingState(true, seat);
    stepSeconds(1);
    EXPECT_TRUE(isNear(bone("RightHand")->position(), wheel, 0.05f));
    // The look point is 5 to the side and 4 ahead of the seat, so a full turn would give x = 5 /
    // 6.4, about 0.78.
    EXPECT_GT(bone("Head")->forward().x, 0.5f);
    // A sway of 50 exceeds the limit on each axis, so the result shows the limits themselves. The
    // one for z, 30, ends up on x and the one for x, 10, on z, while y keeps its 20.
    EXPECT_EQ(seat->currentSeatUpRotation, Vec3(30, 20, 10));
}

TEST_F(BodyIK, ACarriedObjectHoldsTheHands) {
    const Vec3 handle{0.2f, 1.2f, 0.35f};
    ik->setGrabedObjectState(true, true,
                             {{.IKGoal = IKGoal::RightHand, .useHand = true, .handTransform = point(handle)}});
    step(2);
    EXPECT_TRUE(isNear(bone("RightHand")->position(), handle, 0.05f));
}

TEST_F(BodyIK, AShotKicksTheArmAndTheChestWhichBothComeBack) {
    const auto upper = character->get<upperBodyRotationSystem>();
    upper->checkShakeUpperBodyRotationRoutine(10, 5);
    step(5);
    EXPECT_EQ(upper->currentExtraRotation, 0) << "nothing is aimed yet";

    press("Mouse1", 30);
    ik->startRecoil(5, 0.2f);
    upper->checkShakeUpperBodyRotationRoutine(10, 5);
    // Ten steps catch both kicks at their height, with the arm 0.2 short and the chest turned by
    // 10. Checking later would find them on the way back.
    step(10);
    EXPECT_NEAR(ik->currentDist, ik->originalDist - 0.2f, 0.03f);
    EXPECT_NEAR(upper->currentExtraRotation, 10, 0.5f);
    step(20);
    EXPECT_NEAR(ik->currentDist, ik->originalDist, 0.01f);
    EXPECT_EQ(upper->currentExtraRotation, 0);
}

TEST_F(BodyIK, TheBackPointMirrorsACameraThatFacesTheCharacter) {
    const auto tracker = character->get<headTrack>();
    tracker->lookInOppositeDirectionOutOfRange = true;
    character->setEulerAngles({0, -140, 0});
    stepSeconds(2);
    // The view lies 140 degrees to the character's right, beyond what the head can follow.
    // Mirrored to the front it becomes 180 - 140 = 40 on the same side, which is why the head
    // still turns right.
    EXPECT_NEAR(tracker->oppositeCameraTargetToLookParent->localEulerAngles().y, 40, 2);
    EXPECT_GT(dot(bone("Head")->forward(), character->right()), 0.2f);
}

TEST_F(BodyIK, AFootRisesOntoAStep) {
    const Vec3 before = bone("RightFoot")->position();
    // Centred at 0.075 and 0.15 high, the kerb has its top at 0.15. It is narrow enough to lie
    // under the right foot alone, so the left one must stay down.
    const Ref<SceneObject> kerb = box(before.withY(0.075f), {0.12f, 0.15f, 0.3f});
    kerb->get<Collider>()->setTrigger(true); // Seen by the feet without lifting the capsule.
    kerb->setLayer(layerNamed("Scanner"));
    character->get<IKFootSystem>()->layerMask = LayerMask::named({"Default", "Scanner"});
    stepSeconds(1);
    EXPECT_NEAR(bone("RightFoot")->position().y - before.y, 0.15f, 0.03f);
    EXPECT_NEAR(bone("LeftFoot")->position().y, before.y, 0.03f);
}

TEST_F(BodyIK, AHandRestsOnAWallAndComesBackWhenItIsGone) {
    const Ref<SceneObject> wall = box({0.95f, 1, 0}, {1, 2, 4});
    stepSeconds(2.5f);
    // The wall's near face is at x = 0.95 - 0.5 = 0.45, and the hand bone rests about 0.03 in
    // front of it.
    EXPECT_NEAR(bone("RightHand")->position().x, 0.42f, 0.04f);

    destroy(wall);
    stepSeconds(1.5f);
    const auto& hand = character->get<handsOnSurfaceIKSystem>()->handsToSurfaceInfoList[1];
    EXPECT_FALSE(hand.surfaceFound);
    EXPECT_LT(hand.currentHandWeight, 0.01f);
}

TEST_F(BodyIK, TheHeadTurnsToATargetThatItCanSee) {
    make(R"({"name": "Sign", "position": [2, 1.6, 1.5], "layer": "Ignore Raycast", "components": {
        "SphereCollider": {"trigger": true, "radius": 4},
        "headTrackTarget": {"tagsToLocate": ["Player"], "visibilityTypes": "Raycast"}}})");
    stepSeconds(2);
    EXPECT_GT(bone("Head")->forward().x, 0.6f);

    // The box covers x from 1.3 to 1.5 and z from 0 to 2. The line from the head to the sign
    // crosses x = 1.4 at about z = 1.05, so it is blocked.
    box({1.4f, 1.5f, 1}, {0.2f, 3, 2});
    stepSeconds(2);
    EXPECT_TRUE(character->get<headTrack>()->lookingInCameraDirection);
    EXPECT_LT(bone("Head")->forward().x, 0.3f);
}

TEST_F(BodyIK, TheSpineBendsBeyondItsDeadZoneUpToItsLimit) {
    const auto upper = character->get<upperBodyRotationSystem>();
    const Ref<Transform> weapon = point({});
    upper->objectToFollow = point({});
    upper->setCurrentWeaponRotationPoint(weapon, {.rotationDownPointAmountMultiplier = 0}, 1);
    upper->setUsingWeaponRotationPointState(true);
    upper->enableOrDisableIKUpperBody(true);

    // The bends fit a dead zone of 5 and a limit of 65: 45 - 5 = 40, while -120 + 5 = -115 is cut
    // to -65.
    for (const auto& [yaw, bend] : {std::pair{0.f, 0.f}, {45.f, 40.f}, {-120.f, -65.f}}) {
        // Read afresh in each turn, because the angle is measured from where the hips face at that
        // time.
        const Vec3 facing = bone("Hips")->forward().withY(0);
        upper->objectToFollow->setPosition(Vec3{0, 1.3f, 0} + Quat::euler(0, yaw, 0) * facing * 50);
        stepSeconds(1);
        EXPECT_NEAR(upper->angleH, bend, 4) << yaw;
    }
    EXPECT_LT(bone("Chest")->forward().x, -0.7f);
    EXPECT_EQ(weapon->localRotation(), Quat::identity) << "a multiplier of 0 means no tilt";

    upper->enableOrDisableIKUpperBody(false);
    // Still enabled right after the call: the spine first has to straighten, and the weapon's
    // rotation point is released along with it.
    EXPECT_TRUE(upper->isIKUpperBodyEnabled());
    stepSeconds(0.5f);
    EXPECT_FALSE(upper->isIKUpperBodyEnabled() || upper->usingWeaponRotationPoint);
}

} // namespace
} // namespace game
