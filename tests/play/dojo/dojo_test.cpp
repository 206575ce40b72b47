/*
 * Plays the dojo scene through key presses and taps, then checks what the screen and the scene's
 * objects show. The fixture opens the scene and runs it for 60 steps before a test body begins.
 * Its lookup helpers search afresh at each call, so they still work after a scene change. Time
 * passes through the stepping calls, so the waits between an input and its check are part of what
 * is tested.
 */
#include "level/screens/ui_button.h"
#include "level/screens/ui_manager.h"
#include "platform/animation/clip_player.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/ui/ui.h"
#include "support/fighter_bot.h"
#include "support/play_test.h"

namespace game {
namespace {

class DojoPlay : public PlayTest {
protected:
    DojoPlay() {
        openScene("dojo");
        step(60);
    }
    // Runs after the test body but before the base class is destroyed, so a warning raised at any
    // point of the test still fails it.
    ~DojoPlay() override { EXPECT_EQ(world->troubles().warnings, 0); }

    static Ref<SceneObject> fighter() { return findWithTag("Player"); }
    static Ref<SceneObject> hud(const std::string& path) { return at("Practice/Canvas/HUD/" + path); }
    static Ref<SceneObject> menu(const std::string& path) { return findComponent<UIManager>()->object->find(path); }
    static bool offers(const std::string& button) {
        return hud("Fight Controls/Buttons/" + button)->get<UIButton>()->isEnabled();
    }

    // A raises x and D lowers it. From 14, walkTo(21) holds A until x is above 21; from 0,
    // walkTo(-2.5f) holds D until x is -2.5 or less. A timeout is reported with EXPECT, so the key
    // is released even when the walk fails.
    void walkTo(float x) {
        const bool leftward = x > fighter()->position().x;
        drive("key {} down", leftward ? "A" : "D");
        EXPECT_TRUE(stepUntil([&] { return (fighter()->position().x > x) == leftward; }, 15));
        drive("key {} up", leftward ? "A" : "D");
        step(2);
    }
    // A failed ASSERT returns from this helper alone; the calling test carries on with its next
    // line.
    void winBout() {
        ASSERT_TRUE(FighterBot(*world).winFight());
        ASSERT_TRUE(stepUntil([] { return menu("Level Complete")->isActive(); }));
    }
    // The point must be in the main camera's view. Viewport y grows upwards while pixel rows count
    // from the top, hence 1 - y: a viewport place of (0.5, 0.25) reads pixel (320, 270).
    static Color seenAt(Vec3 point) {
        constexpr int width = 640, height = 360;
        const Vec3 place = Camera::main()->worldToViewport(point);
        return Camera::main()
            ->capture(width, height)
            ->pixel(roundToInt(place.x * width), roundToInt((1 - place.y) * height));
    }
    // The spread between the strongest and weakest channel: any grey gives 0, while (0.8, 0.5,
    // 0.3) gives 0.5.
    static float colourfulness(Color c) { return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}); }
};

TEST_F(DojoPlay, AnAirStrikeFellsTheWaveAndTheHandPointsPastItsBarrier) {
    const auto enemyBar = hud("Enemy Health/Bar");
    EXPECT_FALSE(enemyBar->isActive());
    press("F");
    // The two waits bracket the barrier's fall: it must still stand 1.3 seconds after the key and
    // be gone by 1.7.
    stepSeconds(1.3f);
    EXPECT_TRUE(at("Practice/Barrier 1")->isActive());
    stepSeconds(0.4f);
    EXPECT_FALSE(at("Practice/Barrier 1")->isActive());
    EXPECT_EQ(findAllWithTag("Enemy").size(), 2);
    EXPECT_FLOAT_EQ(hud("Progress/Fill")->get<Image>()->fillAmount(), 0.25f);

    EXPECT_TRUE(enemyBar->isActive() && enemyBar->get<Slider>()->value() == 0);
    EXPECT_NE(hud("Enemy Health/Name")->get<Text>()->text, "");
    stepSeconds(2.1f);
    EXPECT_FALSE(enemyBar->isActive());

    EXPECT_TRUE(hud("Hand Pointer/Hand")->isActive());
    walkTo(-12.2f);
    EXPECT_FALSE(hud("Hand Pointer/Hand")->isActive());
}

TEST_F(DojoPlay, PowerMovesAreOfferedOnlyWithRoomAndALoneEnemyInView) {
    EXPECT_TRUE(offers("Power Kick"));
    EXPECT_FALSE(offers("Magic Kick"));
    walkTo(-2.5f);
    step(30);
    EXPECT_TRUE(offers("Magic Kick"));
    press("T");
    EXPECT_TRUE(stepUntil([] { return hud("Enemy Health/Bar")->isActive(); }, 4));

    stepSeconds(3);
    // The pairs bracket both ends of the allowed stretch: it begins between -7.3 and -6.7 and ends
    // between 24.2 and 24.8. The fighter is placed directly, and one step lets the button react.
    for (const auto& [x, offered] : {std::pair{-7.3f, false}, {-6.7f, true}, {24.2f, true}, {24.8f, false}}) {
        fighter()->setPosition({x, 0, 1.8f});
        step();
        EXPECT_EQ(offers("Power Kick"), offered) << x;
    }
}

TEST_F(DojoPlay, TheChosenFighterGoesFromBoutToBoutAndThenRepeatsTheLast) {
    press("X");
    press("D");
    press("D");
    press("D");
    press("Return");
    step(10);
    press("Return");
    stepSeconds(2);
    EXPECT_EQ(hud("Health/Name")->get<Text>()->text, "BASALT");
    EXPECT_EQ(hud("Health/Portrait")->get<Image>()->picture, Asset<Texture>::load("portraits/hero_3"));
    EXPECT_FALSE(menu("Fader")->get<Image>()->isEnabled());

    // Both wins lead to the same scene, so its name alone can't prove that the second bout
    // restarted; the enemy and the closed panel checked below show that.
    for (const char* prompt : {"Press any key to continue", "Press any key to restart"}) {
        winBout();
        EXPECT_EQ(menu("Level Complete/Prompt")->get<Text>()->text, prompt);
        press("Return");
        stepSeconds(1.2f);
        EXPECT_EQ(Scenes::currentName(), "dojo_showdown");
        EXPECT_TRUE(findWithTag("Enemy") && !menu("Level Complete")->isActive());
    }

    // Replaces the scene with an empty one, so a UIManager that outlived its scene would be found
    // here.
    openObjects("[]");
    step(2);
    EXPECT_FALSE(findComponent<UIManager>());
}

TEST_F(DojoPlay, TheExhibitsRunThroughWithoutAFault) {
    const auto crossed = [&] {
        return drive("find EnemySpawnPointsHandler")["objects"][0]["fields"]["IsCrossed"] == true;
    };
    EXPECT_FALSE(crossed());
    fighter()->setPosition({14, 0, 0});
    walkTo(21);
    EXPECT_TRUE(crossed());
    EXPECT_FALSE(findObject("Dropout")->parent());
    const auto escort = at("Practice/Exhibits/Chase/Escort");
    const Vec3 toLeader = at("Practice/Exhibits/Chase/Leader")->position() - escort->position();
    EXPECT_NEAR(toLeader.length(), 0.36f, 0.05f);
    EXPECT_LT(angleBetween(escort->forward(), toLeader), 1);

    EXPECT_EQ(at("Practice/Exhibits/Vanish/Show")->children().size(), 6);
    // After the wait three of the six children remain, and none of them may have a renderer, on
    // itself or below.
    stepSeconds(10.2f);
    EXPECT_EQ(at("Practice/Exhibits/Vanish/Show")->children().size(), 3);
    EXPECT_TRUE(at("Practice/Exhibits/Vanish/Show")->getAllInChildren<Renderer>().empty());
    EXPECT_EQ(at("Practice/Exhibits/Scripts/Show/Bar/Fill")->localScale().x, 0);
}

TEST_F(DojoPlay, TheShowroomDyesAndPetrifiesItsFigures) {
    press("V");
    step(2);
    const std::string buttons = "Practice/Showroom/Canvas(Clone)/";
    const auto face = [] { return seenAt(at("Practice/Showroom/Pupil")->find("**/Head")->position()); };
    const Color skin = face();
    EXPECT_TRUE(skin.r > skin.g && skin.g > skin.b + 0.05f); // Not the pure red of its picture.
    const auto head = at("Practice/Showroom/Pupil/Head Mesh")->get<Renderer>();
    // Kept from before the tap, since the check needs the old colour to compare with.
    const Color dye = head->materialAt(0).getColor("_SkinColor");
    tap(buttons + "Change Skin");
    EXPECT_NE(head->materialAt(0).getColor("_SkinColor"), dye);

    const auto brute = at("Practice/Showroom/Brute");
    // Takes a new picture at each call, so the same point can be compared before and after the
    // change.
    const auto belly = [&] { return seenAt(brute->find("**/Spine")->position() + Vec3::up * 0.1f); };
    tap(buttons + "Stone Brute");
    EXPECT_GT(colourfulness(belly()), 0.35f);
    stepSeconds(1.5f);
    tap(buttons + "Stone Brute");
    stepSeconds(0.6f);
    // The limits 0.35 and 0.25 leave a gap, so a slight change in shade can't pass for the turn to
    // stone. The idle clip must stop as well, and run at speed 1 again once the figure is flesh.
    EXPECT_LT(colourfulness(belly()), 0.25f);
    EXPECT_EQ(brute->get<ClipPlayer>()->speed("idle"), 0);
    tap(buttons + "Stone To Flesh");
    stepSeconds(2.1f);
    EXPECT_EQ(brute->get<ClipPlayer>()->speed("idle"), 1);

    press("V");
    EXPECT_EQ(Camera::main()->object->parent(), at("Practice/Fight Camera"));
}

} // namespace
} // namespace game
