/*
 * Checks how zones that limit the camera pass their settings to the rig, first by a zone that
 * applies itself when the game starts, then by a second one applied by hand for two visitors in
 * turn.
 */
#include "camera/zones/camera_2_5d_zone_limit_system.h"
#include "support/rig_test.h"

namespace game {
namespace {

using LimitZone = RigTest;

TEST_F(LimitZone, ReplacesEarlierLimitsAndLeavesAFreeCameraAlone) {
    open(R"({"name": "First", "position": [3, 0, 0], "components": {"camera2_5dZoneLimitSystem": {
                "startGameWithThisLimit": true, "playerForView": "/Player/Character", "widthLimitLeft": 2,
                "setCameraForwardPosition": true, "cameraForwardPosition": -20}}},
            {"name": "Second", "components": {"camera2_5dZoneLimitSystem": {"useWidthLimit": false, "heightLimitUpper": 4}}})");
    EXPECT_EQ(rig->currentCameraLimitPosition, Vec3(3, 0, 0));
    EXPECT_EQ(rig->widthLimitLeft, 2);
    EXPECT_EQ(eye->parent(), rig->mainCameraTransform);

    const auto second = at("Second")->get<camera2_5dZoneLimitSystem>();
    // The floor goes first: it isn't the player, so the first zone's width limit stays on. The
    // hero's turn then switches it off.
    for (const Ref<SceneObject> visitor : {at("Floor"), hero}) {
        second->setCurrentPlayer(visitor);
        second->setCameraLimitOnPlayer();
        EXPECT_EQ(rig->useWidthLimit, visitor != hero);
    }
    EXPECT_EQ(rig->heightLimitUpper, 4);
}

} // namespace
} // namespace game
