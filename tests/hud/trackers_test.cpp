/*
 * Checks the health bars and damage numbers that follow targets on each player's HUD. A hub for
 * each kind gives a target its number and passes additions, changes and removals on to the
 * managers of the players, which keep their own records. Most tests place bare objects relative to
 * the first player's eye, register them at a hub, let frames pass and then look at the managers'
 * records. The two players show that a change at the hub reaches both. A few tests at the end
 * cover how a number is written and one that falls in the scene.
 */
#include "hud/damage_in_screen.h"
#include "hud/damage_on_screen_info_system.h"
#include "hud/health_bar_management_system.h"
#include "hud/player_damage_on_screen_info_system.h"
#include "hud/player_health_bar_management_system.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/text/translation.h"
#include "platform/ui/widget.h"
#include "support/game_test.h"

namespace game {
namespace {

/// The scene's managers with their hubs, and two players, each with a manager of each kind on his HUD.
class Trackers : public GameTest {
protected:
    // Each player gets his own manager of bars, found on his "Managers" object; the manager of
    // numbers sits on the same object as that of the bars. The eye is the first player's, so
    // distances in these tests are measured from him.
    Trackers() {
        openObjects(R"([
            {"template": "managers"},
            {"name": "Players", "components": {"playerCharactersManager": {"searchPlayersAtStart": true}},
             "children": [{"template": "player/player", "name": "Player ${n}", "position": ["$n", 0, 0],
                           "each": {"n": [1, 2]}}]}])");
        step(10);
        bars = at("Players/Player 1/Managers")->get<playerHealthBarManagementSystem>();
        other = at("Players/Player 2/Managers")->get<playerHealthBarManagementSystem>();
        numbers = bars->object->get<playerDamageOnScreenInfoSystem>();
        eye = bars->mainCameraTransform;
    }
    /// A point that far ahead of the first player's eye, and that far to its right.
    Ref<SceneObject> owner(float ahead, float aside = 0) {
        // A negative value for ahead puts the point behind the eye. Nothing is added to the object
        // but a position, so it blocks no ray.
        const Vec3 at = eye->position() + eye->forward() * ahead + eye->right() * aside;
        return make(fmt::format(R"({{"position": [{}, {}, {}]}})", at.x, at.y, at.z));
    }
    Ref<healthBarManagementSystem> barHub() const { return findComponent<healthBarManagementSystem>(); }
    Ref<damageOnScreenInfoSystem> numberHub() const { return findComponent<damageOnScreenInfoSystem>(); }
    // The bar's maximum of 50 and the name "Crate" are what later checks compare with. The result
    // is the number the hub gave, which is the same in both players' managers.
    int addBar(Ref<SceneObject> owner) {
        return barHub()->addNewTargetSlider(owner, loadTemplate("hud/health_bar"), Vec3::up, 50, "Crate", Color::white,
                                            Color::red);
    }
    // The result is empty when that manager has no bar of this number, and the tests use that to
    // check for removal.
    static Shared<healthSliderInfo> barOf(Ref<playerHealthBarManagementSystem> manager, int id) {
        return manager->healthSliderInfoList.find([&](const auto& each) { return each->ID == id; });
    }

    Ref<playerHealthBarManagementSystem> bars, other;
    Ref<playerDamageOnScreenInfoSystem> numbers;
    Ref<Transform> eye;
};

TEST_F(Trackers, BarsAreNumberedFromOneAndGoFromEveryPlayerWhicheverWayTheyAreRemoved) {
    const Ref<SceneObject> first = owner(5), second = owner(6);
    EXPECT_EQ(addBar(first), 1);
    EXPECT_EQ(addBar(second), 2);
    EXPECT_FLOAT_EQ(barOf(bars, 1)->healthSlider->maxValue, 50);

    // Bar 1 goes through a call to the hub and bar 2 below through the loss of its owner; both
    // ways have to clear the two players' lists.
    barHub()->removeTargetSlider(1);
    EXPECT_FALSE(barOf(bars, 1) || barOf(other, 1));
    EXPECT_EQ(addBar(first), 3) << "numbers are not given again";

    destroy(second);
    step(3);
    EXPECT_FALSE(barOf(bars, 2) || barOf(other, 2)) << "the first manager to notice removes it for all";
    EXPECT_EQ(barHub()->healthSliderInfoList.size(), 1);
    // The number is already gone, so removing it again must leave the one remaining bar alone.
    barHub()->removeTargetSlider(2);
    EXPECT_EQ(barHub()->healthSliderInfoList.size(), 1);
}

// A player taken out of the scene leaves the others their bars and numbers; the hubs no longer call his managers.
TEST_F(Trackers, APlayerWhoLeavesTheSceneLeavesTheOthersTheirBarsAndNumbers) {
    // Has to be made before the first player is destroyed, because owner() places it by his eye.
    const Ref<SceneObject> crate = owner(5);
    destroy(at("Players/Player 1"));
    step(2);
    const int bar = addBar(crate);
    EXPECT_TRUE(barOf(other, bar));
    barHub()->setSliderAmount(bar, 20);
    const int target = numberHub()->addNewTarget(crate);
    numberHub()->setDamageInfo(target, 5, true, Vec3::forward, 20);
    step(2);
    EXPECT_EQ(barHub()->playerHealthBarManagementSystemList.size(), 1);
    EXPECT_EQ(numberHub()->playerDamageOnScreenInfoSystemList.size(), 1);
}

TEST_F(Trackers, ABarShowsOnceItsOwnerWasInViewAndOnlyWithinRange) {
    // Two points just inside and just outside the range of 10 set below. The third, despite its
    // name, is not off to the side but five metres behind the eye.
    const Ref<SceneObject> near = owner(9.9f), atRange = owner(10.1f), aside = owner(-5);
    bars->distanceToShowSlider = 10;
    bars->checkBarType = playerHealthBarManagementSystem::checkBarTypes::always_visible;
    const int nearID = addBar(near), atRangeID = addBar(atRange), asideID = addBar(aside);
    // Checked before any frame has passed; it is the following steps that hide a bar whose owner
    // was not in view.
    EXPECT_TRUE(barOf(bars, asideID)->sliderSceneObject->isActiveSelf()) << "a new bar starts shown";
    step(4); // Physics steps come at 50 a second, so not in every frame.
    EXPECT_FALSE(barOf(bars, asideID)->sliderSceneObject->isActiveSelf()) << "behind the eye: never sighted";
    EXPECT_TRUE(barOf(bars, nearID)->sliderSceneObject->isActiveSelf());

    bars->checkBarType = playerHealthBarManagementSystem::checkBarTypes::raycast;
    step(2);
    EXPECT_TRUE(barOf(bars, nearID)->sliderSceneObject->isActiveSelf());
    EXPECT_FALSE(barOf(bars, atRangeID)->sliderSceneObject->isActiveSelf());

    // Pausing hides the parent of the bars and leaves the bars' own active flags alone, so
    // resuming brings back just those that were showing.
    bars->pauseOrResumeShowHealthSliders(true);
    EXPECT_FALSE(bars->healtSlidersParent->isActiveSelf());
    bars->pauseOrResumeShowHealthSliders(false);
    EXPECT_TRUE(barOf(bars, nearID)->sliderSceneObject->isActive()) << "each bar as it was";
}

// The shown bars are kept nearest first among their siblings, so that the farther of two gives way; a bar whose widget
// was taken off the HUD while it showed is passed over.
TEST_F(Trackers, ShownBarsAreKeptNearestFirstPassingOverOneWhoseWidgetWent) {
    bars->checkBarType = playerHealthBarManagementSystem::checkBarTypes::always_visible;
    // Added farthest first, the reverse of the order expected, so the check cannot pass merely
    // because bars keep the order they were made in.
    const int farID = addBar(owner(8)), middleID = addBar(owner(6, 1)), nearID = addBar(owner(4, -1));
    step(4);
    const auto place = [&](int id) { return barOf(bars, id)->sliderSceneObject->siblingIndex(); };
    EXPECT_LT(place(nearID), place(middleID));
    EXPECT_LT(place(middleID), place(farID));

    // Takes away the widget while the bar's owner is still there, so the manager meets a record
    // without its object when it sorts.
    destroy(barOf(bars, middleID)->sliderSceneObject);
    step(4);
    EXPECT_LT(place(nearID), place(farID));
}

TEST_F(Trackers, ABarNamesItsOwnerInTheChosenLanguage) {
    // The brackets mark a text that went through translation. Both the name given with a new bar
    // and one set later have to carry them, and the first is checked on both players' HUDs.
    Translation::setLookup([](const std::string& text) { return "[" + text + "]"; });
    const int id = addBar(owner(5));
    EXPECT_EQ(barOf(bars, id)->sliderInfo->nameText->text, "[Crate]");
    EXPECT_EQ(barOf(other, id)->sliderInfo->nameText->text, "[Crate]");
    barHub()->setSliderInfo(id, "Friendly Turret", Color::white, Color::green);
    EXPECT_EQ(barOf(bars, id)->sliderInfo->nameText->text, "[Friendly Turret]");
}

// Whether or not a character is tagged as an enemy, his bar names his kind.
TEST_F(Trackers, EveryKindOfCharacterNamesHisBar) {
    const std::pair<const char*, const char*> kinds[] = {
        {"ai/guard", "Guard"}, {"ai/brawler", "Brawler"}, {"ai/civilian", "Civilian"},
        {"ai/worker", "Worker"}, {"ai/ally", "Scout Ren"}};
    make(R"({"template": "ai/factions"})");
    for (const auto& [kind, name] : kinds) {
        const Ref<SceneObject> character = make(fmt::format(R"({{"template": "{}", "position": [0, 0, 8]}})", kind));
        step(2);
        // The bar belongs to the child "Character" and not to the template's root, so the search
        // has to compare with this object.
        const Ref<SceneObject> body = character->find("Character");
        const auto bar = bars->healthSliderInfoList.find([&](const auto& each) { return each->sliderOwner == body; });
        ASSERT_TRUE(bar) << kind;
        EXPECT_EQ(bar->sliderInfo->nameText->text, name) << kind;
        // Removed before the next one is made, as each kind is placed at the same point.
        destroy(character);
    }
}

// From one up the amount is rounded to a whole number, 12.6 to 13. Below one a tenth is kept, and
// 0.04, which would round to 0.0, is raised to 0.1 so that a hit does not read as nothing. With
// random colours a sign tells damage from healing, as the colour no longer can.
TEST_F(Trackers, NumbersReadWholeFromOneAndToATenthBelow) {
    const struct {
        float amount;
        bool damage, randomColor;
        const char* text;
    } cases[] = {
        {12.6f, true, false, "13"},  {1, true, false, "1"},  {0.5f, true, false, "0.5"},
        {0.04f, true, false, "0.1"}, {3, false, true, "+3"}, {3, true, true, "-3"},
    };
    for (const auto& each : cases) {
        const damageNumberLook look =
            damageNumberLookOf(each.amount, each.damage, each.randomColor, 0.5f, Color::red, Color::green);
        EXPECT_EQ(look.text, each.text) << each.amount;
        // The 0.5 handed in is the opacity for random colours; red and green keep their own, which
        // is 1.
        EXPECT_EQ(look.color.a, each.randomColor ? 0.5f : 1) << each.amount;
    }
}

TEST_F(Trackers, ADeadTargetTakesNoMoreNumbersAndGoesWhenItsLastOneHas) {
    // The two managers took 0 and 1 from the same count, so the first target gets 2 and the next
    // 3.
    EXPECT_EQ(numbers->damageOnScreenId, 0) << "each player's manager took one number before any target";
    const Ref<SceneObject> target = owner(8);
    EXPECT_EQ(numberHub()->addNewTarget(owner(9)), 2);
    const int id = numberHub()->addNewTarget(target);
    EXPECT_EQ(id, 3);

    // The last argument is the health left: zero marks the target as dead, yet this final number
    // is still shown.
    numberHub()->setDamageInfo(id, 20, true, Vec3::zero, 0);
    // Index 1, because the target at nine metres was added first. The record is held here so that
    // it can still be read after the list drops it.
    const auto record = numbers->targetInfoList[1];
    ASSERT_EQ(record->damageNumberInfoList.size(), 1);
    EXPECT_EQ(record->damageNumberInfoList[0]->damageNumberText->text, "20");
    EXPECT_TRUE(record->isDead);
    numberHub()->setDamageInfo(id, 5, true, Vec3::zero, 0);
    EXPECT_EQ(record->damageNumberInfoList.size(), 1);

    step(2);
    EXPECT_TRUE(record->targetRectTransformSceneObject->isActiveSelf());
    // Kept apart so that its destruction can be seen. Once the last number has gone the record
    // leaves both lists, and one more frame is needed before the anchor itself is gone.
    const Ref<SceneObject> anchor = record->targetRectTransformSceneObject;
    EXPECT_TRUE(stepUntil([&] { return numbers->targetInfoList.size() == 1; }, 2));
    EXPECT_EQ(numberHub()->targetInfoList.size(), 1);
    step();
    EXPECT_FALSE(anchor);
}

TEST_F(Trackers, AnAnchorOnlyNeedsItsTargetInFrontOfTheEye) {
    // The second point is five metres ahead but 500 to the right: in front of the eye, yet far
    // outside the view. That separates the test for "in front" from a test for "on the canvas".
    const Ref<SceneObject> behind = owner(-10), aside = owner(5, 500);
    for (const auto& target : {behind, aside})
        numberHub()->setDamageInfo(numberHub()->addNewTarget(target), 1, true, Vec3::zero, 10);
    step(2);
    const auto behindRecord = numbers->targetInfoList[0], asideRecord = numbers->targetInfoList[1];
    EXPECT_FALSE(behindRecord->targetRectTransformSceneObject->isActiveSelf());
    EXPECT_EQ(behindRecord->targetRectTransformSceneObject->localPosition(), Vec3::zero) << "not moved";
    EXPECT_TRUE(asideRecord->targetRectTransformSceneObject->isActiveSelf()) << "off the canvas, but shown";
}

TEST_F(Trackers, WithoutFadingAThreeDNumberGoesAtTheEndOfItsFallThoughStillSeen) {
    // The fade is so slow and the fall so fast that the number reaches its end almost opaque; that
    // end, not the fading, has to remove it.
    const Ref<damageInScreen> shown = make(R"({"components": {"damageInScreen": {
        "showScreenInfoEnabled": true, "damageNumberTemplate": "@hud/damage_number_3d", "movementSpeed": 20,
        "fadeSpeed": 0.01}}})")
                                          ->get<damageInScreen>();
    step(2);
    shown->showScreenInfo(7, true, Vec3::zero, 50);
    ASSERT_EQ(shown->numbersList.size(), 1);
    const Ref<WorldText> text = shown->numbersList[0]->meshNumber;
    EXPECT_EQ(text->text, "7");
    float alpha = 0;
    // While the text exists, the comma stores its opacity and yields false, so the wait goes on.
    // Once the text is gone the wait ends, and alpha holds the last value seen.
    EXPECT_TRUE(stepUntil([&] { return text ? (alpha = text->color.a, false) : true; }, 3));
    EXPECT_GT(alpha, 0.9f) << "destroyed at the end of its fall while still visible";
    // The list drops its entry a frame after the text has gone.
    step();
    EXPECT_TRUE(shown->numbersList.empty());
}

} // namespace
} // namespace game
