#include "camera/rig_test.h"

namespace game {
namespace {

class AimAssistTest : public RigTest {
protected:
    AimAssistTest() {
        open(R"({"name": "$name", "tag": "enemy", "position": "$at", "each": [
                    {"name": "Near", "at": [-3, 1, 2]}, {"name": "Ahead", "at": [2, 1, 12]},
                    {"name": "Behind", "at": [0, 1, -8]}, {"name": "Too far", "at": [0, 1, 40]}]})");
    }

    std::string found() {
        rig->setLookAtTargetState(true, nullptr);
        const std::string name = rig->isPlayerLookingAtTarget() ? rig->targetToLook->name() : "";
        rig->setLookAtTargetState(false, nullptr);
        return name;
    }
};

TEST_F(AimAssistTest, TheSearchKeepsToItsSettings) {
    EXPECT_EQ(found(), "Ahead");
    rig->setMaxDistanceToCameraCenter(true, 20);
    EXPECT_EQ(found(), "");
    EXPECT_EQ(found(), "Ahead"); // The limit went with the assist.

    rig->checkObstaclesToTarget = true;
    make(R"({"position": [1, 1, 6], "components": {"BoxCollider": {"size": [2, 4, 1]}}})");
    EXPECT_EQ(found(), "Near");

    destroyNow(at("Near"));
    EXPECT_EQ(found(), "");
    rig->lookOnlyIfTargetOnScreen = rig->getClosestToCameraCenter = false;
    EXPECT_EQ(found(), "Behind");
}

TEST_F(AimAssistTest, EndsWithItsTargetOrAfterATimeUnlessThePlayerAsked) {
    rig->setLookAtTargetState(true, nullptr);
    stepSeconds(rig->timeToStopAimAssist + 0.1f);
    EXPECT_FALSE(rig->isPlayerLookingAtTarget());

    rig->inputLookAtTarget();
    stepSeconds(3);
    EXPECT_TRUE(rig->lookAtTargetIcon->isActive());
    destroyNow(rig->targetToLook);
    step();
    EXPECT_FALSE(rig->lookAtTargetIcon->isActive());

    // The player's request is over, and does not keep the next one going.
    rig->setLookAtTargetState(true, at("Near"));
    stepSeconds(rig->timeToStopAimAssist + 0.1f);
    EXPECT_FALSE(rig->isPlayerLookingAtTarget());
}

} // namespace
} // namespace game
