/*
 * Checks which footstep sound a surface gives, how often steps fall while walking, and how long a
 * named step state lasts. Sounds are asked for directly from the manager, while the rhythm is
 * measured by counting the prints left during a timed walk. The counts are wide ranges, since the
 * exact number depends on where in the stride the timing begins.
 */
#include "foundation/feedback/foot_step_manager.h"
#include "foundation/feedback/foot_step_surface_system.h"
#include "support/player_on_floor.h"

namespace game {
namespace {

class FootSteps : public PlayerOnFloor {
protected:
    // Returns an empty string when the manager finds no clip, so a test can tell silence from a
    // wrong sound.
    std::string stepOn(Ref<SceneObject> ground, Vec3 position = {}) {
        const auto clip = steps->getSound(position, ground, footStep::footType::center);
        return clip ? clip->name : "";
    }
    // Counts steps by their prints. The list is emptied first and must not be capped, which is why
    // the callers turn useFootPrintMaxAmount off; with a cap the count would stop growing.
    int printsOver(float length) {
        steps->footPrints.clear();
        stepSeconds(length);
        return steps->footPrints.size();
    }

    Ref<footStepManager> steps = character->get<footStepManager>();
};

TEST_F(FootSteps, BothViewsStepInTimeOnTheSurfaceUnderfoot) {
    steps->useFootPrintMaxAmount = false;
    // Standing still has to give no prints, or the counts below would say nothing about walking.
    EXPECT_EQ(printsOver(2), 0);
    drive("key W down");
    for (const std::string surface : {"Metal", "Wood"}) {
        at("Floor")->getOrAdd<footStepSurfaceSystem>()->surfaceName = surface;
        const int prints = printsOver(3);
        EXPECT_GE(prints, 6) << surface;
        EXPECT_LE(prints, 14) << surface;
        EXPECT_EQ(steps->currentSurfaceName, surface);
        // Metal is walked in one view and wood in the other.
        press("V");
    }
}

TEST_F(FootSteps, APoolGoesRoundFromItsSecondClipAndOldPrintsGo) {
    const auto concrete = steps->footSteps[0];
    concrete->randomPool = false;
    // The index moves on before a clip is taken, so a pool of four starting at 0 plays 2, 3, 4 and
    // then wraps to 1.
    concrete->poolIndex = 0;
    steps->footPrints.clear();
    steps->footPrintMaxAmount = 2;

    EXPECT_EQ(stepOn(at("Floor")), "step_concrete_2");
    const auto oldest = steps->footPrints[0];
    // With no ground given, the last surface found stays in force, so the concrete pool simply
    // goes on.
    for (const std::string number : {"3", "4", "1"})
        EXPECT_EQ(stepOn(nullptr), "step_concrete_" + number);
    // The step lets the destruction of surplus prints take effect. The reference to the oldest
    // then reads as null, and the two newest are left.
    step();
    EXPECT_FALSE(oldest);
    EXPECT_EQ(steps->footPrints.size(), 2);

    concrete->poolSounds.clear();
    EXPECT_EQ(stepOn(at("Floor")), "");
}

TEST_F(FootSteps, ATerrainGoesByItsHeaviestTexture) {
    const auto terrain = make(R"({"position": [100, 0, 0], "components": {"TerrainCollider": {"size": [10, 1, 10],
        "textures": [{"weights": [[0.5, 0.2]]}, {"weights": [[0.5, 0.8]]}]}}})");
    steps->footSteps[1]->checkTerrain = true;
    steps->footSteps[1]->terrainTextureIndex = 1;
    // At 2 of 10 units along x the two textures weigh 0.5 each, and the first wins the tie, so the
    // surface bound to texture 1 does not answer. On the far edge 0.8 beats 0.2, and the edge
    // itself must still fall in the last cell.
    EXPECT_EQ(stepOn(terrain, {102, 0, 5}), "");
    EXPECT_EQ(steps->surfaceIndex, 0);
    EXPECT_TRUE(stepOn(terrain, {110, 0, 10}).starts_with("step_gravel"));
}

TEST_F(FootSteps, ALandingHoldsItsStateAgainstTheMotor) {
    // The motor sets states of its own at every turn, so the landing has to hold them off: still
    // there after 0.1 s, gone after 0.2 s.
    steps->setFootStepState("Air Landing");
    stepSeconds(0.1f);
    EXPECT_EQ(steps->currentFootStepStateName, "Air Landing");
    stepSeconds(0.1f);
    EXPECT_NE(steps->currentFootStepStateName, "Air Landing");
}

TEST_F(FootSteps, AChainOfDelayedStatesHoldsToItsEnd) {
    const auto first = Shared<footStepManager::footStepState>::make();
    *first = {.Name = "Stumble", .setNewStateAfterDelay = true, .newStateDelay = 0.1f, .newStateName = "Air Landing"};
    steps->footStepStateList.add(first);
    steps->setFootStepState("Stumble");
    // Stumbling gives way after 0.1 s, and the landing's hold counts from then. At 0.2 s, when a
    // landing set at the start would be over, this one must still be in force.
    stepSeconds(0.2f);
    EXPECT_EQ(steps->currentFootStepStateName, "Air Landing");
}

TEST_F(FootSteps, ASilentSurfaceKeepsTheBeatWithoutFeet) {
    // Without clips there is no sound to time the steps by, yet prints must keep coming at a
    // walking pace.
    steps->footSteps[0]->poolSounds.clear();
    steps->useFootPrintMaxAmount = false;
    press("V");
    drive("key W down");
    const int prints = printsOver(2);
    EXPECT_GE(prints, 4);
    EXPECT_LE(prints, 10);
}

TEST_F(FootSteps, HiddenFeetAreSwitchedBackOn) {
    steps->changeFootStespType(false);
    steps->enableOrDisableFootStepsComponents(false);
    steps->enableOrDisableFootStepsWithDelay(true, 0.5f);
    // No step runs after the delayed call, so the foot must be enabled at once and not after the
    // half second.
    EXPECT_TRUE(steps->leftFootStep->footStepEnabled);
}

} // namespace
} // namespace game
