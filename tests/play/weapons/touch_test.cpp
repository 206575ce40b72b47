#include "foundation/touch/touch_button_listener.h"
#include "platform/render/texture.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/widget.h"
#include "powers/controller/other_powers.h"
#include "support/range_player_test.h"
#include "weapons/wheel/weapon_list_manager.h"

namespace game {
namespace {

const std::string touchButtons = "Players/Player 1/Managers/Canvas/Touch Panel/More Buttons/";

/// At the rifle's station on a touch platform, with the rifle taken and drawn. Fire is on the punch button, the
/// weapon's aim on the view's aim button.
class TouchRange : public RangePlayerTest {
protected:
    void SetUp() override {
        settings.touch = true;
        relaunch();
        enter("Rifle", {0, 0, -8.4f});
        take("Rifle");
        draw("Rifle");
        wheel = at("Players/Player 1/Managers/Canvas/Weapons Wheel")->get<weaponListManager>();
    }
    int roundsLeft() const {
        const auto& record = firing("Rifle")->weaponSettings;
        return record.clipSize + record.remainAmmo;
    }
    static Vec2 centerOf(const std::string& button) {
        return at(touchButtons + button)->get<Widget>()->screenRect().center();
    }
    void finger(int id, const char* phase, Vec2 point) {
        drive("touch {} {} {} {}", id, phase, point.x, point.y);
        step();
    }
    float timeScale() { return drive("stats")["timeScale"].get<float>(); }

    Ref<weaponListManager> wheel;
};

TEST_F(TouchRange, OneFingerAimsWhileAnotherFires) {
    finger(0, "down", centerOf("Aim"));
    ASSERT_TRUE(stepUntil([&] { return arms->aimingInThirdPerson && !weapon("Rifle")->moving; }, 3));
    const int before = roundsLeft();
    finger(1, "down", centerOf("Punch"));
    stepSeconds(0.5f);
    drive("shot {}touch_aimed_fire.png", testing::TempDir());
    finger(1, "up", centerOf("Punch"));
    EXPECT_LT(roundsLeft(), before);
    EXPECT_TRUE(arms->aimingInThirdPerson);

    finger(0, "up", centerOf("Aim"));
    EXPECT_TRUE(stepUntil([&] { return !arms->aimingInThirdPerson; }, 2));
}

TEST_F(TouchRange, AFingerRestingAtTheCentreOpensTheWheelAndLiftingItClosesIt) {
    const Vec2 centre = wheel->centerScreen->position().xy();
    finger(0, "down", centre);
    stepSeconds(wheel->timeToShowWeaponSlotsWheel / 2);
    EXPECT_FALSE(wheel->selectingWeapon);
    ASSERT_TRUE(stepUntil([&] { return wheel->selectingWeapon; }, wheel->timeToShowWeaponSlotsWheel));
    EXPECT_FLOAT_EQ(timeScale(), wheel->timeScaleWhenMenuActive);
    drive("shot {}touch_wheel.png", testing::TempDir());
    finger(0, "up", centre);
    step();
    EXPECT_FALSE(wheel->selectingWeapon);
    EXPECT_FLOAT_EQ(timeScale(), 1);
    EXPECT_TRUE(weapon("Rifle")->carryingWeapon);
}

// In the powers' mode the fist's button fires the power, and shows the powers' spark for it; the kick, which fights
// in close combat alone, is not offered.
TEST_F(TouchRange, InThePowersModeTheFistsButtonShowsAndFiresThePower) {
    tap("Players/Player 1/Managers/Canvas/Player HUD/Mode Badge");
    step(2);
    ASSERT_TRUE(hero->get<otherPowers>()->isPowersModeActive());
    const Ref<SceneObject> fist = at(touchButtons + "Punch");
    ASSERT_TRUE(fist->isActive());
    EXPECT_EQ(fist->find("Icon")->get<Image>()->picture, Asset<Texture>::load("ui/power"));
    EXPECT_FALSE(at(touchButtons + "Kick")->isActive());
    drive("shot {}touch_powers_mode.png", testing::TempDir());

    const Ref<otherPowers> powers = hero->get<otherPowers>();
    finger(0, "down", centerOf("Aim"));
    stepSeconds(0.5f);
    const float energy = powers->getCurrentEnergyAmount();
    finger(1, "down", centerOf("Punch"));
    step(4);
    finger(1, "up", centerOf("Punch"));
    EXPECT_EQ(energy - powers->getCurrentEnergyAmount(), powers->getCurrentPower()->amountPowerNeeded);
    finger(0, "up", centerOf("Aim"));
}

// The weapon's panels once lay over the run and crouch buttons and hid them.
TEST_F(TouchRange, TheWeaponsPanelsLeaveEveryTouchButtonInView) {
    const auto overlap = [](Rect a, Rect b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    };
    List<Ref<SceneObject>> buttons = at(touchButtons + "Run")->parent()->children();
    buttons.add(at("Players/Player 1/Managers/Canvas/Touch Panel/Jump"));
    for (const std::string panel : {"Single", "Pair", "Attachment"}) {
        const Rect area = at("Players/Player 1/Managers/Canvas/Weapons/" + panel)->get<Widget>()->screenRect();
        for (const Ref<SceneObject> button : buttons)
            EXPECT_FALSE(overlap(area, button->get<Widget>()->screenRect())) << panel << " over " << button->name();
    }
}

// The rope's button, which the wheel once shared, hides with the other touch controls while the wheel is open and
// so could never close it.
TEST_F(TouchRange, TheRopeButtonLeavesTheWheelShut) {
    finger(0, "down", centerOf("Rope"));
    stepSeconds(1);
    finger(0, "up", centerOf("Rope"));
    EXPECT_FALSE(wheel->selectingWeapon);
    EXPECT_FLOAT_EQ(timeScale(), 1);
}

/// At the rack on a touch platform, with the pistol and the rifle taken and the rifle drawn.
class TouchRack : public RangePlayerTest {
protected:
    void SetUp() override {
        settings.touch = true;
        relaunch();
        enter("Weapon Rack", {-3, 0, -7.4f});
        take("Pistol");
        hero->setPosition(station->pointToWorld({0, 0, -7.4f})); // The runner's keys do not walk a touch player.
        stepSeconds(0.5f);
        take("Rifle");
        draw("Rifle");
    }
    void swipe(float travel) {
        const Vec3 centre = arms->swipeCenterPosition->position();
        drive("touch 0 down {} {}", centre.x, centre.y);
        for (int frame = 1; frame <= 6; ++frame) {
            step();
            drive("touch 0 move {} {}", centre.x + travel * frame / 6, centre.y);
        }
        step();
        drive("touch 0 up {} {}", centre.x + travel, centre.y);
        step();
    }
    bool alone(const std::string& name) const {
        const std::string other = name == "Rifle" ? "Pistol" : "Rifle";
        return weapon(name)->carryingWeapon && !weapon(name)->moving && !weapon(other)->carrying &&
               arms->currentWeaponNameText->text == name;
    }
};

TEST_F(TouchRack, ASwipeSidewaysPutsTheWeaponAwayAndDrawsTheNextAndASwipeBackTheFirst) {
    swipe(-2 * arms->minSwipeDist);
    EXPECT_TRUE(stepUntil([&] { return alone("Pistol"); }, 4));
    swipe(2 * arms->minSwipeDist);
    EXPECT_TRUE(stepUntil([&] { return alone("Rifle"); }, 4));
    swipe(arms->minSwipeDist / 2); // Too short to be a swipe.
    stepSeconds(1);
    EXPECT_TRUE(alone("Rifle"));
}

} // namespace
} // namespace game
