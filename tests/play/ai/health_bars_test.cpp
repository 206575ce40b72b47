#include "hud/player_health_bar_management_system.h"
#include "platform/render/camera.h"
#include "platform/ui/text.h"
#include "platform/ui/widget.h"
#include "support/play_test.h"

namespace game {
namespace {

/// The compound with the player turned by the mouse towards the gun turret on the east wall.
class CompoundBars : public PlayTest {
protected:
    CompoundBars() {
        openScene("compound");
        bars = at("Players/Player 1/Managers")->get<playerHealthBarManagementSystem>();
        turret = at("Turret Stations/Turrets/Gun Turret");
        step(3); // A new bar starts shown, until a physics step finds its owner not yet seen.
    }
    /// Turns the view with the mouse, a little at a time, until the point is in the middle of the screen.
    bool lookAt(Vec3 point) {
        const Ref<Transform> eye = bars->mainCameraTransform;
        for (int frame = 0; frame < 180; ++frame) {
            const Vec3 local = eye->directionToLocal(point - eye->position());
            const float yaw = std::atan2(local.x, local.z) * 57.3f;
            const float pitch = std::atan2(local.y, std::hypot(local.x, local.z)) * 57.3f;
            if (std::abs(yaw) < 1 && std::abs(pitch) < 1) return true;
            drive("mouse by {} {}", clampInt(roundToInt(yaw * 2), -20, 20), clampInt(roundToInt(pitch * 2), -20, 20));
            step();
        }
        return false;
    }
    Shared<healthSliderInfo> bar() const {
        return bars->healthSliderInfoList.find([&](const auto& each) { return each->sliderOwner == turret; });
    }

    Ref<playerHealthBarManagementSystem> bars;
    Ref<SceneObject> turret;
};

TEST_F(CompoundBars, TheTurretsBarGoesWhenItLeavesTheViewAndShowsOverItWithItsNameWhenTurnedTo) {
    ASSERT_TRUE(bar());
    // Away from the turret, across the yard to the west.
    ASSERT_TRUE(lookAt(bars->mainCameraTransform->position() + Vec3{-10, 0, 0}));
    step(3);
    EXPECT_FALSE(bar()->sliderSceneObject->isActive());
    ASSERT_TRUE(lookAt(turret->position()));
    stepSeconds(0.5f); // The camera settles.
    ASSERT_TRUE(bar()->sliderOwnerLocated);
    EXPECT_TRUE(bar()->sliderSceneObject->isActive());
    EXPECT_EQ(bar()->sliderInfo->nameText->text, "Turret");
    // Drawn where the camera sees the point over the turret, as of the last physics step.
    const Vec3 over = turret->position() + bar()->sliderOffset;
    const Vec2 drawn = bar()->sliderRectTransform->screenRect().center();
    EXPECT_LT(distance(drawn, bars->mainCamera->worldToScreen(over).xy()), 4);
}

} // namespace
} // namespace game
