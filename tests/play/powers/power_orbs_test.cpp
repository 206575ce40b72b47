#include "hud/pickups/pick_ups_screen_info.h"
#include "platform/ui/text.h"
#include "support/range_player_test.h"

namespace game {
namespace {

/// The range's station of the power orb, the block and the plate that drains the power.
class PowerOrbs : public RangePlayerTest {
protected:
    PowerOrbs() { enter("Power Orbs", {0, 0, -8}); }

    /// The highest that a jump and a second one in the air lift the feet, standing in the open.
    float highestDoubleJump() {
        hero->setPosition(station->pointToWorld({2, 0, 2}));
        stepSeconds(1);
        const float ground = hero->position().y;
        float highest = ground;
        press("Space");
        step(14);
        press("Space");
        for (int frame = 0; frame < 90; ++frame) {
            step();
            highest = std::max(highest, hero->position().y);
        }
        stepSeconds(1);
        return highest - ground;
    }
    /// Walks forward from 3 m in front of that object of the station until `done`.
    [[nodiscard]] bool walkInto(const std::string& name, const std::function<bool()>& done) {
        hero->setPosition(station->find(name)->position() - Vec3{0, 0, 3});
        stepSeconds(0.5f);
        drive("key W down");
        const bool reached = stepUntil(done, 3);
        drive("key W up");
        stepSeconds(0.5f);
        return reached;
    }
};

TEST_F(PowerOrbs, TheOrbGivesTheDoubleJumpThatReachesTheBlockAndThePlateTakesItBack) {
    const float block = station->find("High block")->localScale().y;
    EXPECT_LT(highestDoubleJump(), block) << "the player starts without it";

    const Ref<SceneObject> orb = station->find("Double Jump Orb");
    ASSERT_TRUE(walkInto("Double Jump Orb", [&] { return !orb; }));
    const auto lines = at("Players/Player 1/Managers/Canvas/Pickups")->get<pickUpsScreenInfo>();
    ASSERT_FALSE(lines->textList.empty());
    EXPECT_EQ(lines->textList.last().pickupText->getInChildren<Text>()->text, "Double Jump Activated");
    EXPECT_GT(highestDoubleJump(), block);

    ASSERT_TRUE(walkInto("Drain", [&] { return station->find("Drain")->position().z < hero->position().z; }));
    EXPECT_LT(highestDoubleJump(), block) << "the plate took it back";
}

} // namespace
} // namespace game
