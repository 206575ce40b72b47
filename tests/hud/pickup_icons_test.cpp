#include "hud/pickups/pick_ups_screen_info.h"
#include "hud/pickups/player_pickup_icon_manager.h"
#include "inventory/pickups/pick_up_manager.h"
#include "platform/ui/widget.h"
#include "support/game_test.h"

namespace game {
namespace {

using checkIconType = playerPickupIconManager::checkIconType;

/// The scene's managers and pickup registry, and a player on a floor whose HUD has an icon for each pickup.
class PickupIcons : public GameTest {
protected:
    PickupIcons() {
        openObjects(R"([
            {"template": "managers"}, {"template": "pickups/registry"},
            {"name": "Players", "components": {"playerCharactersManager": {"searchPlayersAtStart": true}},
             "children": [{"template": "player/player", "name": "Player 1"}]},
            {"name": "Floor", "position": [0, -0.5, 0], "components": {"BoxCollider": {"size": [200, 1, 200]}}}])");
        step(10);
        icons = at("Players/Player 1/Managers")->get<playerPickupIconManager>();
        eye = icons->mainCameraTransform;
    }
    /// A health pickup that far ahead of the eye, at its height.
    Ref<SceneObject> pickupAhead(float ahead, float aside = 0) {
        const Vec3 at = eye->position() + eye->forward().withY(0).normalized() * ahead + eye->right() * aside;
        const auto pickup = spawn("pickups/health", at.withY(0));
        step();
        return pickup;
    }
    Ref<SceneObject> iconOf(Ref<SceneObject> pickup) const {
        const int index =
            icons->pickUpIconList.indexWhere([&](const pickUpIconInfo& each) { return each.target == pickup; });
        return index < 0 ? Ref<SceneObject>() : icons->pickUpIconList[index].iconObject;
    }
    /// Metres from the eye to the pickup's own point, as the manager measures.
    float reach(Ref<SceneObject> pickup) const { return distance(pickup->position(), eye->position()); }

    Ref<playerPickupIconManager> icons;
    Ref<Transform> eye;
};

TEST_F(PickupIcons, EachModeShowsAnIconInViewByItsOwnRule) {
    icons->checkIcontype = checkIconType::distance;
    const auto near = pickupAhead(6, -1.5f), far = pickupAhead(20, 3), behind = pickupAhead(-6);
    icons->maxDistanceIconEnabled = reach(near); // The range includes its bound.
    step(2);
    EXPECT_TRUE(iconOf(near)->isActiveSelf());
    EXPECT_FALSE(iconOf(far)->isActiveSelf());
    EXPECT_FALSE(iconOf(behind)->isActiveSelf()) << "out of view";

    icons->checkIcontype = checkIconType::always_visible;
    step(2);
    EXPECT_TRUE(iconOf(far)->isActiveSelf());
    EXPECT_FALSE(iconOf(behind)->isActiveSelf());

    icons->checkIcontype = checkIconType::raycast;
    icons->maxDistanceIconEnabled = 30;
    const Vec3 between = lerp(eye->position(), near->position(), 0.5f);
    make(fmt::format(R"({{"position": [{}, {}, {}], "components": {{"BoxCollider": {{"size": [0.6, 3, 0.2]}}}},
                          "rotation": [0, {}, 0]}})",
                     between.x, between.y, between.z, eye->rotation().eulerAngles().y));
    step(2);
    EXPECT_FALSE(iconOf(near)->isActiveSelf()) << "behind a wall";
    EXPECT_TRUE(iconOf(far)->isActiveSelf());
}

TEST_F(PickupIcons, InModeNothingNoIconIsMadeAndAPauseForAPlaceNotHeldIsIgnored) {
    icons->checkIcontype = checkIconType::nothing;
    const auto pickup = pickupAhead(5);
    EXPECT_TRUE(icons->pickUpIconList.empty());
    findComponent<pickUpManager>()->setPauseState(true, pickup);
    step(2);
}

TEST_F(PickupIcons, APausedIconStaysHiddenWhileThoseAfterItAreStillPlaced) {
    icons->checkIcontype = checkIconType::always_visible;
    const auto first = pickupAhead(6, -1), second = pickupAhead(6, 1);
    step(2);
    findComponent<pickUpManager>()->setPauseState(true, first);
    const Vec3 before = iconOf(second)->position();
    second->setPosition(second->position() + eye->right());
    step(2);
    EXPECT_FALSE(iconOf(first)->isActiveSelf());
    EXPECT_TRUE(iconOf(second)->isActiveSelf());
    EXPECT_GT(distance(iconOf(second)->position(), before), 10) << "the second icon follows its pickup";
}

TEST_F(PickupIcons, AVanishedPickupLosesItsIconHereAndAtTheRegistry) {
    const auto pickup = pickupAhead(5);
    ASSERT_TRUE(iconOf(pickup));
    destroy(pickup);
    step(3);
    EXPECT_TRUE(icons->pickUpIconList.empty());
    EXPECT_TRUE(findComponent<pickUpManager>()->pickUpIconList.empty());

    icons->removeAtTarget(0);
    EXPECT_TRUE(warned("the index to remove in player pickup icon manager is not correct"));
}

// A fault here fails the test: the registry told a player that had gone.
TEST_F(PickupIcons, APickupMadeAfterAPlayerLeftTheSceneSkipsHim) {
    destroy(at("Players/Player 1"));
    step();
    spawn("pickups/health", {0, 0, 5});
    step(2);
    EXPECT_EQ(findComponent<pickUpManager>()->pickUpIconList.size(), 1);
}

/// The lines that name what was picked up, with and without icons.
class PickupLines : public PickupIcons {
protected:
    PickupLines() { lines = at("Players/Player 1/Managers/Canvas/Pickups")->get<pickUpsScreenInfo>(); }
    float widthOf(int line) const { return lines->textList[line].pickupText->get<Widget>()->size().x; }

    Ref<pickUpsScreenInfo> lines;
};

TEST_F(PickupLines, LongTextsWidenTheirLineAndTheOldestGoesFirstWhileTheOthersMoveUp) {
    const float templateWidth = lines->originalText->get<Widget>()->size().x;
    lines->recieveInfo("Health x 50!");     // Twelve characters.
    lines->recieveInfo("Energy Cell x 25"); // Sixteen.
    lines->recieveInfo("Ammunition", Asset<Texture>());
    EXPECT_FLOAT_EQ(widthOf(0), templateWidth);
    EXPECT_FLOAT_EQ(widthOf(1), templateWidth + 4 * 20);
    const float firstHeight = lines->textList[0].targetPosition;
    ASSERT_TRUE(lines->textList[2].hasIcon);

    stepSeconds(lines->durationTimerPerText + 0.1f);
    ASSERT_EQ(lines->textList.size(), 2);
    EXPECT_FLOAT_EQ(lines->textList[0].targetPosition, firstHeight) << "the second line took the first's place";
    stepSeconds(lines->durationTimerPerText);
    EXPECT_EQ(lines->textList.size(), 1);
    stepSeconds(lines->durationTimerPerText);
    EXPECT_TRUE(lines->textList.empty());
    EXPECT_EQ(lines->currentHeight, 0);
}

// A letter of several bytes, as in French or Arabic, widens a line as one letter.
TEST_F(PickupLines, ALineWidensByItsLettersNotItsBytes) {
    const float templateWidth = lines->originalText->get<Widget>()->size().x;
    lines->recieveInfo("Carte ramassée à l'entrée"); // Twenty-five letters in twenty-eight bytes.
    EXPECT_FLOAT_EQ(widthOf(0), templateWidth + 13 * 20);
}

// Once the oldest line has gone, the next goes one step past the newest, as if none had gone, and not over it; also
// after a long line, which stands farther to the left.
TEST_F(PickupLines, ALineAddedAfterTheOldestLeftGoesOneStepPastTheNewest) {
    for (const char* text : {"Casing Stored", "Map Zone Picked", "+4 slots added to inventory"})
        lines->recieveInfo(text, Asset<Texture>());
    stepSeconds(lines->durationTimerPerText + 0.1f);
    ASSERT_EQ(lines->textList.size(), 2);
    lines->recieveInfo("Fuel Can Stored", Asset<Texture>());
    const auto heightOf = [&](int line) { return lines->textList[line].pickupText->get<Widget>()->offset().y; };
    EXPECT_FLOAT_EQ(heightOf(2) - heightOf(1), lines->verticalDistance + lines->verticalIconOffset);
    EXPECT_FLOAT_EQ(lines->textList[2].pickupIcon->get<Widget>()->offset().y, heightOf(2)) << "its icon beside it";
}

// A quick run of pickups past the stack's room sends the oldest lines away at once: the newest takes the top line's
// place and none goes past it, with an icon or without.
TEST_F(PickupLines, ALineBeyondTheMostSendsTheOldestAwayAndTakesTheTopPlace) {
    ASSERT_GT(lines->mostLines, 1) << "the player's HUD limits its stack";
    const auto heightOf = [&](int line) { return lines->textList[line].pickupText->get<Widget>()->offset().y; };
    for (int taken = 0; taken < lines->mostLines; ++taken)
        lines->recieveInfo("Ammunition", Asset<Texture>());
    const float topHeight = heightOf(lines->mostLines - 1);
    const Ref<SceneObject> oldest = lines->textList[0].pickupText, second = lines->textList[1].pickupText;

    lines->recieveInfo("Energy Cell x 25", Asset<Texture>());
    lines->recieveInfo("Health x 50!");
    ASSERT_EQ(lines->textList.size(), lines->mostLines);
    EXPECT_FALSE(lines->textList.any([&](const auto& line) {
        return line.pickupText == oldest || line.pickupText == second;
    })) << "the two oldest went";
    EXPECT_FLOAT_EQ(heightOf(lines->mostLines - 1), topHeight);
    EXPECT_FLOAT_EQ(heightOf(lines->mostLines - 2), topHeight - lines->verticalDistance)
        << "the one with an icon below";
}

} // namespace
} // namespace game
