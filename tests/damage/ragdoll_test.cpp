/*
 * Drops, kills, sedates, revives and rebuilds a humanoid dummy standing on a floor, and follows it
 * through its ragdoll, animator and health. Two states are watched: currentState tells whether
 * physics or animation moves the body, playerState whether the character is alive or fallen. Head
 * height serves as the plain measure of lying (under 0.5 m) or standing (over 1.4 m). The fighting
 * tests add a second dummy as a boxer, and the last test moves all the systems to a new model.
 */
#include "damage/builders/ragdoll_builder.h"
#include "damage/combat/close_combat_system.h"
#include "damage/ragdoll/ragdoll_activator.h"
#include "damage/router/apply_damage.h"
#include "inventory/checkpoints/checkpoint_system.h"
#include "movement/ik/ik_foot_system.h"
#include "platform/animation/animator.h"
#include "platform/physics/physics.h"
#include "platform/render/renderer.h"
#include "support/game_test.h"

namespace game {
namespace {

using Body = ragdollActivator::ragdollState;
using State = ragdollActivator::healthState;

class RagdollTest : public GameTest {
protected:
    void SetUp() override {
        // The box is 1 m thick and centred at -0.5, which puts the floor's surface at y = 0. The
        // height checks depend on it.
        make(R"({"position": [0, -0.5, 0], "components": {"BoxCollider": {"size": [60, 1, 60]}}})");
        dummy = spawn("damage/dummy");
        ragdoll = dummy->get<ragdollActivator>();
        life = dummy->get<health>();
        animator = dummy->get<Animator>();
        step(5);
    }
    // Read from the bone on each call, so it follows the body in both ragdoll and animation.
    Vec3 head() const { return animator->bone(HumanBone::Head)->position(); }

    /// Faces the dummy from an arm's length.
    Ref<closeCombatSystem> makeBoxer() {
        // The limb triggers are assigned as part of the object's description, and the five steps
        // let the boxer settle before it strikes. Only the Enemy layer is in its damage mask.
        const auto boxer = make(R"({"template": "damage/dummy", "position": [0, 0, -1.1], "components": {
            "closeCombatSystem": {"combatSystemEnabled": true, "currentPlayerMode": true, "layerMaskToDamage": ["Enemy"],
                "hitCombatTemplate": "@damage/limb_trigger", "defaultArmHitDamage": 5, "defaultLegHitDamage": 10}},
            "author": [[".", "assignBasicCombatTriggers"]]})");
        step(5);
        return boxer->get<closeCombatSystem>();
    }

    Ref<SceneObject> dummy;
    Ref<ragdollActivator> ragdoll;
    Ref<health> life;
    Ref<Animator> animator;
};

TEST_F(RagdollTest, BuildingAgainLeavesOneSetOfBodiesWithTheirShares) {
    const auto builder = dummy->get<ragdollBuilder>();
    // The mass must be set before building, which shares it out over the bones.
    builder->totalMass = 200;
    ASSERT_TRUE(builder->createRagdoll());
    std::vector<float> masses;
    for (const auto& part : builder->bones)
        masses.push_back(part.boneTransform->get<RigidBody>()->mass());
    // The shares add up to the total of 200, with 40 for the first bone, a fifth of it.
    EXPECT_EQ(masses, (std::vector<float>{40, 18, 18, 16, 16, 20, 14, 14, 12, 12, 20}));
    // One collider for each of the eleven bones; a build that left the old set in place would give
    // more.
    EXPECT_EQ(dummy->find("Model")->getAllInChildren<Collider>().size(), 11);
}

TEST_F(RagdollTest, GetsUpFromBackAndBellyWithoutAPop) {
    // The sign chooses the side: -0.6 x 10 throws the chest and head backward at 6 m/s, so the
    // dummy lands on its back. The second round uses the same dummy, so it must have recovered
    // fully.
    for (const auto& [push, getUp] : {std::pair{-0.6f, "Get Up From Back"}, {0.6f, "Get Up From Belly"}}) {
        ragdoll->damageToFall();
        // The velocities are set after the fall has begun, when the bones are moved by physics.
        for (const HumanBone bone : {HumanBone::Chest, HumanBone::Head})
            animator->bone(bone)->get<RigidBody>()->setVelocity(dummy->forward() * push * 10);
        ASSERT_TRUE(stepUntil([&] { return ragdoll->currentState == Body::blendToAnim; }));
        EXPECT_LT(head().y, 0.5f);
        EXPECT_EQ(animator->stateName(), getUp);
        Vec3 last = head();
        ASSERT_TRUE(stepUntil([&] {
            // exchange stores the new head position and returns the previous one, so this measures
            // the movement of a single step. A jump between the lying pose and the animation would
            // exceed 0.12 m.
            EXPECT_LT(distance(std::exchange(last, head()), head()), 0.12f);
            return ragdoll->canMove;
        }));
        stepSeconds(0.5f);
        EXPECT_GT(head().y, 1.4f);
        // The root object has to end up on the floor again with the model's body back under it,
        // not just the visible bones.
        EXPECT_NEAR(dummy->position().y, 0, 0.15f);
        EXPECT_EQ(ragdoll->characterBody->parent(), dummy);
    }
}

TEST_F(RagdollTest, TheDeadLieUntilTheyAreRevived) {
    // The direction passed is back, yet the head is expected at positive z: the argument points
    // opposite to the throw.
    applyDamage::checkHealth(nullptr, dummy, 500, Vec3::back, head(), nullptr, false, false);
    stepSeconds(4);
    EXPECT_EQ(ragdoll->currentState, Body::ragdolled);
    EXPECT_GT(head().z, 0.5f) << "thrown away from the hit";
    EXPECT_EQ(dummy->tag(), "Untagged");
    // On death the tag moves from the root to the ragdoll's moving part.
    EXPECT_EQ(ragdoll->getRootMotion()->tag(), ragdoll->tagForColliders);
    // No checkpoint system exists in this test, so the dummy gets up by itself, with full health.
    ragdoll->checkLastCheckpoint();
    EXPECT_TRUE(stepUntil([&] { return ragdoll->canMove; }));
    EXPECT_EQ(life->healthAmount, 100);
}

TEST_F(RagdollTest, AQuickGetUpLeavesTheDeathPose) {
    // The type must be chosen before the kill. A keyframed death plays the Dead state, which a
    // quick get-up has to leave, or the head would stay low.
    ragdoll->typeOfDeath = ragdollActivator::deathType::keyframed;
    life->killByButton();
    stepSeconds(2);
    EXPECT_EQ(animator->stateName(), "Dead");
    ragdoll->quickGetUp();
    stepSeconds(0.5f);
    EXPECT_GT(head().y, 1.4f);
}

TEST_F(RagdollTest, ABodyWithoutBonesIsNotPushedAndDiesAnimated) {
    // Without ragdoll bones a push cannot topple the body, so it must stay alive and standing; its
    // death falls back to the animation.
    const auto bare = make(R"({"template": "damage/dummy", "position": [3, 0, 0], "author": [[".", "removeRagdoll"]],
                               "components": {"ragdollActivator": {"usedByAI": false}}})");
    step();
    applyDamage::pushCharacter(bare, Vec3::forward);
    EXPECT_EQ(bare->get<ragdollActivator>()->playerState, State::alive);
    bare->get<health>()->killByButton();
    stepSeconds(1);
    EXPECT_EQ(bare->get<Animator>()->stateName(), "Dead");
    EXPECT_TRUE(bare->get<ragdollActivator>()->onGround);
}

TEST_F(RagdollTest, SedationWorksSoonerOnAWeakSpotAndEndsWithDamage) {
    // The delay is 2 s, but the hit counts as a weak spot, so the dummy is down after three steps.
    // With the duration 0 and the flag before it set, the sedation lasts until damage ends it.
    applyDamage::sedateCharacter(dummy, animator->bone(HumanBone::Chest)->position(), 2, true, true, 0);
    step(3);
    EXPECT_EQ(ragdoll->playerState, State::fallen);
    stepSeconds(6);
    EXPECT_TRUE(life->sedateActive);
    EXPECT_EQ(ragdoll->playerState, State::fallen);
    // A single point is enough to wake the dummy. It then needs time to get up, hence the wait of
    // up to 3 s.
    life->takeHealth(1);
    EXPECT_TRUE(stepUntil([&] { return ragdoll->playerState == State::alive; }, 3));
}

TEST_F(RagdollTest, AMarkedDummyShowsItsWeakSpotsAndDiesOfATapOnTheHead) {
    const auto marked = spawn("damage/marked_dummy", {3, 0, 0});
    step(5);
    const auto skull = marked->get<Animator>()->bone(HumanBone::Head);
    const Color shown = skull->find("**/Glow")->get<Renderer>()->materials[0]->color;
    EXPECT_EQ(shown, Color::yellow.withAlpha(0.6f));
    // One point of damage would leave 99 health, so the death comes from the weak spot at the
    // skull.
    applyDamage::checkHealth(nullptr, marked, 1, Vec3::back, skull->position(), nullptr, false, true);
    EXPECT_TRUE(applyDamage::checkIfDead(marked));
}

TEST_F(RagdollTest, ATimedSedationWaitsLastsAndThenLetsTheBodyRise) {
    // A delay of 1 s and a duration of 4 s end the sedation at 5 s. The checks fall at 0.9, 2.9,
    // 4.9 and 5.1 s, on either side of both limits.
    applyDamage::sedateCharacter(dummy, head(), 1, false, false, 4);
    stepSeconds(0.9f);
    EXPECT_EQ(ragdoll->playerState, State::alive);
    stepSeconds(2);
    life->takeHealth(1);
    stepSeconds(2);
    EXPECT_TRUE(life->sedateActive) << "damage does not end this kind";
    stepSeconds(0.2f);
    EXPECT_FALSE(life->sedateActive);
    // The end of the sedation only allows the body to rise; it is still on the ground at this
    // moment.
    EXPECT_EQ(ragdoll->playerState, State::fallen);
    EXPECT_TRUE(stepUntil([&] { return ragdoll->playerState == State::alive; }, 3));
}

TEST_F(RagdollTest, AFallenBodyIsHurtByHardImpactsButNotTooEarlyOrTooOften) {
    // The switch exists on both the health and the ragdoll, and the test turns on both.
    life->advancedSettings.ragdollCanReceiveDamageOnImpact = ragdoll->ragdollCanReceiveDamageOnImpact = true;
    ragdoll->minTimeToReceiveDamageOnImpact = ragdoll->minTimToReceiveImpactDamageAgain = 0.5f;
    ragdoll->minVelocityToReceiveDamageOnImpact = 15;
    ragdoll->receiveDamageOnImpactMultiplier = 0.5f;
    ragdoll->damageToFall();
    // rock is left empty and stands for a collider that is not part of the body, unlike the hips.
    const Ref<Collider> ownHips = ragdoll->getRootMotion()->get<Collider>(), rock;
    struct Impact {
        float wait, speed;
        Ref<Collider> with;
        float left;
    };
    // In turn: too early, as 0.1 s is under 0.5; 15 is not above the minimum; the body's own part
    // is ignored. Then 20 x 0.5 takes 10, a repeat after 0.3 s is too soon, and after 0.6 s 40 x
    // 0.5 takes 20. The ignored impacts do not start the waiting time, or the fourth would fail.
    for (const Impact& impact : {Impact{0.1f, 20, rock, 100},
                                 {0.5f, 15, rock, 100},
                                 {0, 20, ownHips, 100},
                                 {0, 20, rock, 90},
                                 {0.3f, 20, rock, 90},
                                 {0.3f, 40, rock, 70}}) {
        stepSeconds(impact.wait);
        life->setImpactReceivedInfo(Vec3::down * impact.speed, impact.with);
        EXPECT_EQ(life->healthAmount, impact.left);
    }
}

TEST_F(RagdollTest, TheCheckpointsChooseHowThePlayerComesBack) {
    const auto checkpoints = createObject("Checkpoints")->add<checkpointSystem>();
    const auto reached = createObject("Checkpoint", checkpoints->object)->add<checkpointElement>();
    // Away from the player's spawn point at x = 5, so the two ways of coming back differ in
    // position.
    reached->object->setPose({9, 0, 2}, Quat::euler(0, 90, 0));
    checkpoints->currentCheckpointElement = reached;
    using Choice = checkpointSystem::deathLoadCheckpoint;
    // With none the player rises from where it lies, through the blend. With respawn it is placed
    // at the checkpoint and animated at once.
    for (const auto& [choice, body] : {std::pair{Choice::none, Body::blendToAnim}, {Choice::respawn, Body::animated}}) {
        checkpoints->deathLoackCheckpointType = choice;
        const auto player = spawn("damage/dummy", {5, 0, 0})->get<ragdollActivator>();
        player->usedByAI = false;
        step();
        player->healthManager->killByButton();
        stepSeconds(1);
        player->checkLastCheckpoint();
        EXPECT_EQ(player->currentState, body);
        EXPECT_EQ(player->healthManager->healthAmount, 100);
        EXPECT_EQ(player->object->position() == reached->object->position(), choice == Choice::respawn);
    }
}

TEST_F(RagdollTest, AComboEndsWhenItsTimerLandsExactlyOnZero) {
    const auto boxer = makeBoxer();
    boxer->kick();
    // Set after the kick and to exactly one frame, so the next step brings the timer to zero and
    // not below. The combo must end there too.
    boxer->timerCombat = Clock::frameTime();
    step();
    EXPECT_EQ(boxer->nkick, 0);
}

TEST_F(RagdollTest, AComputerCharacterAlternatesOnlyAfterAFirstAttack) {
    const auto boxer = makeBoxer();
    boxer->alternateKickAndPunchs = true;
    boxer->minTimeBetweenAttacks = 0.05f;
    // disableCombat clears the counters first, so the result is 1 for a kick, -1 for a punch and 0
    // when no attack was made.
    const auto attackAfter = [&](int frames) {
        step(frames);
        boxer->disableCombat();
        boxer->AIMeleeAttack();
        return boxer->nkick - boxer->npunch;
    };
    // Alternating needs an earlier attack to differ from. There is none yet, so nothing happens
    // until a random one has been made.
    EXPECT_EQ(attackAfter(6), 0);
    boxer->randomAttack = true;
    const int first = attackAfter(6);
    ASSERT_NE(first, 0);
    boxer->randomAttack = false;
    // One frame is less than the 0.05 s between attacks. The refused attempt must not count as a
    // turn: the next attack is still the opposite of the first.
    EXPECT_EQ(attackAfter(1), 0) << "too soon";
    EXPECT_EQ(attackAfter(6), -first);
    EXPECT_EQ(attackAfter(6), first);
}

TEST_F(RagdollTest, CombosStopAtThreePunchesAndFourKicksAndHurt) {
    const auto boxer = makeBoxer();
    // Five presses, six steps apart, are more than either combo allows, so the surplus ones must
    // be ignored.
    const auto mash = [&](void (closeCombatSystem::*blow)()) {
        for (int i = 0; i < 5; ++i) {
            (boxer.get()->*blow)();
            step(6);
        }
    };
    mash(&closeCombatSystem::punch);
    EXPECT_EQ(boxer->npunch, 3);
    ASSERT_TRUE(stepUntil([&] { return boxer->npunch == 0; }, 2));
    const float afterPunches = life->healthAmount;
    // Three punches of 5 take at least 15.
    EXPECT_LE(afterPunches, 85);

    step(20);
    boxer->punch();
    step(3);
    // Starts while a punch is still running, to show that kicks interrupt it. That punch may land
    // as well, so the check below gives an upper limit: four kicks of 10 take at least 40.
    mash(&closeCombatSystem::kick);
    EXPECT_EQ(boxer->nkick, 4) << "a kick takes over from a punch";
    ASSERT_TRUE(stepUntil([&] { return boxer->nkick == 0; }, 5));
    EXPECT_LE(life->healthAmount, afterPunches - 40);
    EXPECT_EQ(boxer->object->get<health>()->healthAmount, 100);
}

TEST_F(RagdollTest, TheCharacterBuilderMovesEverythingToANewModel) {
    std::string byHand = R"("assignBonesManually": true)";
    for (std::string field :
         {"head", "neck", "chest", "spine", "hips", "leftLowerArm", "leftHand", "rightLowerArm", "rightHand",
          "leftLowerLeg", "leftFoot", "leftToes", "rightLowerLeg", "rightFoot", "rightToes"})
        byHand += fmt::format(R"(, "{}": "Hero/**/{:c}{}")", field, std::toupper(field[0]), field.substr(1));

    // The same build runs twice, once finding the bones by itself and once with each one given by
    // path. Both must give the same character.
    for (const std::string& bones : {std::string(R"("assignBonesManually": false)"), byHand}) {
        openObjects(R"([{"position": [0, -0.5, 0], "components": {"BoxCollider": {"size": [60, 1, 60]}}},
            {"template": "damage/dummy", "author": [[".", "buildCharacter"]],
             "children": [{"name": "Hero", "model": "hero_2", "components": {"Animator": {"enabled": false}}}],
             "components": {"closeCombatSystem": {}, "IKFootSystem": {"enabled": false}, "buildPlayer": {
                 "player": ".", "currentCharacterModel": "Model", "newCharacterModel": "Hero",
                 "trail": "@damage/limb_trail", "hitCombat": "@damage/limb_trigger", )" +
                    bones + "}}}]");
        step(5);
        const auto rebuilt = at("Dummy"), hero = at("Dummy/Hero");
        // The old model must be gone, and the limb trail, the weak spots, the foot system and the
        // hips' body must all belong to the new one. The hips stay kinematic while the character
        // lives.
        EXPECT_FALSE(rebuilt->find("Model"));
        EXPECT_TRUE(rebuilt->get<closeCombatSystem>()->combatLimbList[3].trail);
        EXPECT_TRUE(applyDamage::getCharacterWeakSpotList(rebuilt)[0]->spotTransform->isInside(hero));
        EXPECT_EQ(rebuilt->get<IKFootSystem>()->hips, hero->find("**/Hips"));
        EXPECT_TRUE(hero->find("**/Hips")->get<RigidBody>()->isKinematic());
        // The kill proves that the new ragdoll works: the head can only drop below 0.5 m if the
        // rebuilt bodies take over.
        rebuilt->get<health>()->killByButton();
        stepSeconds(3);
        EXPECT_LT(hero->find("**/Head")->position().y, 0.5f);
    }
}

} // namespace
} // namespace game
