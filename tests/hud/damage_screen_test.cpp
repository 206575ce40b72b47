/*
 * Checks the tint and the direction arrows shown when the player is hurt. hurt() sets the health
 * that is left and reports the attacker to the damage screen, which keeps an entry for him and
 * raises the tint. Once the entries are gone the screen begins to heal, and the tint fades until
 * the damage screen is switched off.
 */
#include "damage/health/health.h"
#include "hud/damage/damage_screen_system.h"
#include "platform/render/camera.h"
#include "platform/ui/image.h"
#include "support/game_test.h"

namespace game {
namespace {

/// A player on a floor, hurt by attackers made around his eye.
class DamageScreen : public GameTest {
protected:
    DamageScreen() {
        openObjects(R"([
            {"template": "managers"},
            {"name": "Players", "components": {"playerCharactersManager": {"searchPlayersAtStart": true}},
             "children": [{"template": "player/player", "name": "Player 1"}]},
            {"name": "Floor", "position": [0, -0.5, 0], "components": {"BoxCollider": {"size": [200, 1, 200]}}}])");
        step(10);
        screen = at("Players/Player 1/Character")->get<damageScreenSystem>();
        life = screen->healtManager;
        eye = screen->mainCamera->object;
    }
    // Measured along the eye's own axes, so it works whichever way the player faces. A negative
    // ahead is behind him, a negative aside to his left.
    Ref<SceneObject> attacker(float ahead, float aside) {
        const Vec3 at = eye->position() + eye->forward() * ahead + eye->right() * aside;
        return make(fmt::format(R"({{"position": [{}, {}, {}]}})", at.x, at.y, at.z));
    }
    /// Leaves that share of the health and reports the hit by `from`.
    void hurt(float share, Ref<SceneObject> from) {
        life->healthAmount = life->getMaxHealthAmount() * share;
        screen->setDamageDir(from);
    }
    float alpha() const { return screen->damageImage->color.a; }

    Ref<damageScreenSystem> screen;
    Ref<health> life;
    Ref<SceneObject> eye;
};

TEST_F(DamageScreen, TheTintRisesTowardsTheHealthLostAndNeverAboveItsLimit) {
    const auto shooter = attacker(10, 0);
    // With 0.9 of the health left, the tint stops at the 0.1 lost however often the hit repeats.
    // In the second loop the loss is 0.9, and the limit is what holds the tint.
    for (int hit = 0; hit < 100; ++hit) {
        hurt(0.9f, shooter);
        step();
    }
    EXPECT_NEAR(alpha(), 0.1f, 0.01f);

    for (int hit = 0; hit < 100; ++hit) {
        hurt(0.1f, shooter);
        step();
    }
    EXPECT_FLOAT_EQ(alpha(), screen->maxAlphaDamage);
}

TEST_F(DamageScreen, AnAttackerBehindAndToTheRightIsPointedAtOnTheRightAndItsIconsGoWithIt) {
    // Six behind and four to the right is about 146 degrees clockwise from straight ahead. The
    // arrow is still expected at a quarter turn, 360 - 90 = 270, so here it tells the side and not
    // the exact bearing.
    const auto shooter = attacker(-6, 4);
    hurt(0.5f, shooter);
    stepSeconds(0.1f);
    ASSERT_EQ(screen->enemiesDamageList.size(), 1);
    const Ref<SceneObject> arrow = screen->enemiesDamageList[0].damageDirection;
    EXPECT_TRUE(arrow->isActiveSelf());
    EXPECT_FALSE(screen->enemiesDamageList[0].damagePosition->isActiveSelf());
    // The arrow points up until it turns: a quarter turn clockwise points it right.
    EXPECT_NEAR(arrow->localRotation().eulerAngles().z, 270, 10);

    destroy(shooter);
    step(3);
    EXPECT_TRUE(screen->enemiesDamageList.empty());
    // A reference to a destroyed object tests as false, so the arrow has gone together with its
    // entry.
    EXPECT_FALSE(arrow);
    EXPECT_TRUE(screen->healWounds);
}

TEST_F(DamageScreen, TheTintFadesOnceTheLastAttackerHasNotHitForAWhile) {
    hurt(0.2f, attacker(8, 0));
    // The two waits end 0.2 seconds before and 0.2 seconds after healing is due.
    stepSeconds(screen->timeToStartToHeal - 0.2f);
    EXPECT_TRUE(screen->wounding);
    EXPECT_TRUE(screen->damageScreen->isActiveSelf());
    stepSeconds(0.4f);
    EXPECT_TRUE(screen->healWounds);
    // Waits as long as the remaining tint needs to fade, plus a margin. The last step may take
    // alpha slightly below 0.
    stepSeconds(alpha() / screen->fadeToTransparentSpeed + 0.1f);
    EXPECT_FALSE(screen->damageScreen->isActiveSelf());
    EXPECT_LE(alpha(), 0);
}

TEST_F(DamageScreen, WithoutDirectionsTheEntriesGoAtTheNextStepSoTheTintDoesNotStay) {
    struct Case {
        bool showAll;
        bool showDirection;
    };
    for (const Case each : {Case{false, true}, Case{true, false}}) {
        screen->showAllDamageDirections = each.showAll;
        screen->showDamageDirection = each.showDirection;
        hurt(0.5f, attacker(8, 0));
        // Either flag being off is enough to drop the entry. With no entry left, wounding ends and
        // the tint can fade.
        stepSeconds(0.05f);
        EXPECT_TRUE(screen->enemiesDamageList.empty()) << each.showAll;
        EXPECT_FALSE(screen->wounding) << each.showAll;
        stepSeconds(3);
        EXPECT_FALSE(screen->damageScreen->isActiveSelf()) << each.showAll;
    }
}

} // namespace
} // namespace game
