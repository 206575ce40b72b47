/*
 * Plays the menu as a player does, from the first consent through settings, heroes, weapons and
 * store into a level, and checks labels, coins and stored preferences on the way. Many tests call
 * relaunch and then open the menu again: what was shown is gone by then, so whatever is still
 * right must have come from storage. Several go on into the level to see that a choice made in the
 * menu arrives there. The coins given at the start are often chosen so that a certain purchase
 * just succeeds or just fails.
 */
#include "menu_test.h"

#include "frontend/menu/main_menu_1.h"
#include "platform/animation/animator.h"
#include "platform/audio/sound_source.h"
#include "platform/data/content.h"
#include "platform/render/renderer.h"
#include "platform/services/ads.h"
#include "platform/storage/xml.h"
#include "platform/ui/ui.h"

#include <set>

namespace game {
namespace {

TEST_F(MenuTest, OnlyTheFirstStartAsksForConsentAndLanguage) {
    openScene("preloading");
    // Long enough for loading to finish if it did not wait for the answer.
    stepSeconds(4);
    ASSERT_EQ(Scenes::currentName(), "preloading");
    // Declining lets the player in just as accepting does.
    tap("Canvas/Consent/Decline");
    stepSeconds(1);
    EXPECT_NEAR(at("Canvas/Loading/Bar/Fill")->get<Image>()->fillAmount(), 0.5f, 0.03f);
    awaitScene("main_menu");
    choose("Languages/List/English");
    EXPECT_TRUE(showing("Title"));
    EXPECT_EQ(label("Coins/Value"), "10");

    // A sum unlike the 10 of a fresh start, so the label shows whether the purse was kept or set
    // up again.
    Preferences::setInt("total_coins", 77);
    relaunch();
    openScene("preloading");
    awaitScene("main_menu");
    EXPECT_TRUE(showing("Title") && !showing("Languages"));
    EXPECT_EQ(label("Coins/Value"), "77");
    EXPECT_EQ(world->troubles().warnings, 0);
}

TEST_F(MenuTest, TheLanguageChangesAtOnceSurvivesARestartAndReachesTheLevel) {
    // The rating button checked below is shown on a phone, while a desktop hides it when its link
    // is a store address.
    becomeAPhone();
    launch();
    choose("Languages/List/Arabic");
    EXPECT_EQ(label("Title/Choices/Play/Label"), "العب");
    choose("Title/Choices/Tools/Language");
    choose("Languages/List/German");
    EXPECT_EQ(label("Title/Choices/Play/Label"), "SPIELEN");
    EXPECT_EQ(label("Title/Choices/Offers/Rate/Label"), "BEWERTEN");
    relaunch();
    launch();
    EXPECT_EQ(label("Title/Choices/Play/Label"), "SPIELEN");
    playFirstLevel();
    press("Escape");
    EXPECT_EQ(label("Pause/Choices/Resume/Label"), "FORTSETZEN");
    EXPECT_EQ(label("Pause/Music/Label"), "AN");
}

TEST_F(MenuTest, TheAdMarkHoldsItsWordAtFullSizeInEveryLanguage) {
    launch();
    for (const char* language : {"English", "Arabic", "French", "German", "Spanish"}) {
        choose(std::string("Languages/List/") + language);
        int marks = 0;
        for (const Ref<Text> text : at("Canvas")->getAllInChildren<Text>()) {
            // A mark is known by the name of its text's parent.
            if (text->object->parent()->name() != "Mark") continue;
            ++marks;
            // A word too long for its mark would be laid out smaller than its font size.
            EXPECT_EQ(text->layout().size, text->fontSize) << language << ": " << text->text;
        }
        // Guards against passing because no mark was found.
        EXPECT_GT(marks, 0) << language;
        choose("Title/Choices/Tools/Language");
    }
}

TEST_F(MenuTest, EveryLanguageHasEveryTextOfTheScenes) {
    const auto keysOf = [](const std::string& language) {
        std::set<std::string> keys;
        for (const XmlElement& entry : parseXml(readContent("languages/" + language + ".xml")).root.children)
            keys.insert(entry.attribute("key").value());
        return keys;
    };
    std::set<std::string> known = keysOf("english");
    // Whole sets are compared, so a language fails for a key too many as well as for one missing.
    for (const std::string& language : listContent("languages", ".xml"))
        EXPECT_EQ(keysOf(language), known) << language;

    // Names that stay the same in every language and so have no entry.
    known.insert({"KORVANE", "SABLE", "BASALT", "English", "Español", "Français", "Deutsch"});
    for (const std::string scene : {"preloading", "main_menu", "1"}) {
        openScene(scene);
        for (const Ref<Text> text : at("Canvas")->getAllInChildren<Text>(Search::includeHidden)) {
            // A text counts as worded from two letters on, so "x3" or a bare number needs no
            // entry. The unsigned type matters, because isalpha is undefined for the negative
            // values that UTF-8 bytes can have as plain char.
            const bool worded = std::ranges::count_if(text->text, [](unsigned char c) { return isalpha(c); }) > 1;
            EXPECT_TRUE(!worded || known.contains(text->text)) << text->object->path() << ": " << text->text;
        }
    }
}

TEST_F(MenuTest, SlidersSetTheVolumesAndSwitchesSilenceForGood) {
    openMenu();
    choose("Title/Choices/Tools/Settings");
    // Presses in the middle of the slider and releases at the given x, with steps between, so that
    // press, move and release are seen in different frames.
    const auto dragTo = [&](const std::string& row, float x) {
        const Vec2 middle = at("Canvas/Settings/Rows/" + row + "/Slider")->get<Widget>()->screenRect().center();
        drive("mouse at {} {}", middle.x, middle.y);
        drive("key Mouse0 down");
        step(2);
        drive("mouse at {} {}", x, middle.y);
        step(2);
        drive("key Mouse0 up");
        stepSeconds(1);
    };
    const auto clicks = at("Stage/Dolly/Main Camera")->get<SoundSource>();
    dragTo("Music", 1200);
    EXPECT_EQ(at("Music")->get<SoundSource>()->volume, 1);
    tap("Canvas/Settings/Rows/Music/Switch");
    // The control for the silent click further down: with the effects still on, a tap is heard.
    EXPECT_TRUE(clicks->isPlaying());
    EXPECT_EQ(label("Settings/Rows/Music/Switch/Label"), "OFF");
    EXPECT_TRUE(Audio::isMuted(SoundGroup::music) && !Audio::isMuted(SoundGroup::effects));
    // Turns the effects down to nothing, after which the tap on Back must make no sound.
    dragTo("Sound", 0);
    tap("Canvas/Settings/Back");
    EXPECT_FALSE(clicks->isPlaying());

    relaunch();
    launch();
    EXPECT_TRUE(Audio::isMuted(SoundGroup::music));
    choose("Title/Choices/Tools/Settings");
    // The switch was off, yet the slider kept its place: silence and volume are stored apart.
    EXPECT_EQ(at("Canvas/Settings/Rows/Music/Slider")->get<Slider>()->value(), 1);
    choose("Settings/Rows/Music/Switch");
    EXPECT_EQ(label("Settings/Rows/Music/Switch/Label"), "ON");
    EXPECT_FALSE(Audio::isMuted(SoundGroup::music));
}

TEST_F(MenuTest, APairOfButtonsSwitchesTheSoundToo) {
    openMenu();
    const auto menu = findComponent<main_menu_1>();
    // The pair is made here and handed to the menu, which has to manage two objects as it does the
    // single switch.
    menu->Sound_On_Btn = createObject("On");
    menu->Sound_Off_Btn = createObject("Off");
    for (const bool muted : {true, false}) {
        muted ? menu->Sound_OFF_Clicked() : menu->Sound_ONN_Clicked();
        EXPECT_EQ(Audio::isMuted(SoundGroup::effects), muted);
        // One of the two shows at a time: "Off" while muted, "On" otherwise.
        EXPECT_TRUE(shown("Off") == muted && shown("On") != muted);
    }
}

TEST_F(MenuTest, ABoughtHeroRunsAndFights) {
    // Exactly the price of hero 2, so hero 3 is refused and buying hero 2 leaves 0.
    openMenu(120);
    choose("Title/Choices/Play");
    EXPECT_TRUE(at("Stand/Hero 1/Model")->get<Animator>()->isInState("Land"));
    // The row is a ring: back from hero 1 leads to hero 3, and two steps forward lead over hero 1
    // to hero 2.
    choose("Characters/Cards/Previous");
    choose("Characters/Cards/Card 3/Locked/Buy");
    // The refusal hides the model on the stand until it is answered.
    EXPECT_TRUE(showing("Too Poor") && !shown("Stand/Hero 3"));
    choose("Too Poor/Answers/OK");
    EXPECT_TRUE(shown("Stand/Hero 3"));
    choose("Characters/Cards/Following");
    choose("Characters/Cards/Following");
    EXPECT_FALSE(showing("Characters/Cards/Card 2/Owned"));
    choose("Characters/Cards/Card 2/Locked/Buy");
    EXPECT_EQ(label("Coins/Value"), "0");
    EXPECT_TRUE(showing("Characters/Cards/Card 2/Owned"));
    choose("Characters/Back");
    EXPECT_FALSE(shown("Stand/Hero 2"));

    playFirstLevel();
    // The purchase has to reach the level twice: as the runner's mesh and as the fighter's name.
    const auto skin = Asset<Mesh>::load("hero_2#Body Mesh");
    EXPECT_EQ(at("Rooftops/Runner/Character/Model/Body Mesh")->get<MeshRenderer>()->mesh, skin);
    jumpToNextFight();
    EXPECT_EQ(fighterHealth()->PlayerName, "SABLE");
}

TEST_F(MenuTest, AWeaponIsBoughtAndUpgradedToTheTop) {
    openMenu(90);
    choose("Title/Choices/Weapons");
    // This row is a ring too: back from weapon 1 is weapon 6.
    choose("Weapon_Selection/Rack/Previous");
    EXPECT_TRUE(shown("Stand/Weapon 6"));
    // A locked weapon can neither be upgraded nor taken along.
    EXPECT_FALSE(canTap("Weapon_Selection/Cards/Card 6/Next") || canTap("Weapon_Selection/Cards/Card 6/damage/Buy"));
    choose("Weapon_Selection/Rack/Following");
    choose("Weapon_Selection/Rack/Following");
    const std::string card = "Weapon_Selection/Cards/Card 2/";
    // The weapon costs 40 and its first damage step 15, so 90 becomes 35. The second step costs 30
    // and leaves 5, too little for the zoom at 15.
    choose(card + "Locked/Buy");
    choose(card + "damage/Buy");
    EXPECT_EQ(label("Coins/Value"), "35");
    choose(card + "damage/Buy");
    // At the top step the button goes away, though the bar then stands at 0.6 and not full.
    EXPECT_FALSE(showing(card + "damage/Buy"));
    EXPECT_FLOAT_EQ(at("Canvas/" + card + "damage/Bar/Fill")->get<Image>()->fillAmount(), 0.6f);
    choose(card + "zoom/Buy");
    choose("Too Poor/Answers/OK");
    choose(card + "Next");
    EXPECT_TRUE(showing("Levels"));
    EXPECT_EQ(coins(), 5);
    EXPECT_EQ(Preferences::getInt("weapon_sel_1"), 2);
    // Two steps took the damage to 3; the refused purchase left the zoom at 1.
    EXPECT_EQ(game_data::Instance()->ist_damage, 3);
    EXPECT_EQ(game_data::Instance()->zoom, 1);
}

TEST_F(MenuTest, AFreshStartsStoreShowsTheItemsThatTheFirstFightHas) {
    openMenu();
    choose("Title/Choices/Store");
    EXPECT_NE(label("Store/Medic/Owned/Value"), "0");
    EXPECT_NE(label("Store/Power/Owned/Value"), "0");
    fightWithTheStoresItems();
}

TEST_F(MenuTest, StoreItemsReachTheLevelWhoseOwnStoreHoldsTime) {
    openMenu(80);
    choose("Title/Choices/Store");
    // Read rather than assumed, since a fresh start already owns some items.
    const int firstKicks = std::stoi(label("Store/Kicks/Owned/Value"));
    // Medic 15, Power 30 and Kicks 20 bring 80 down to 15. The second Power is then refused, which
    // is why the notice may appear only after the loop.
    for (const std::string item : {"Medic", "Power", "Kicks", "Power"}) {
        EXPECT_FALSE(showing("Store/Too Few Coins")) << item;
        choose("Store/" + item + "/Buy");
    }
    EXPECT_EQ(coins(), 15);
    EXPECT_TRUE(showing("Store/Too Few Coins"));
    stepSeconds(2);
    EXPECT_FALSE(showing("Store/Too Few Coins"));
    // One purchase brings three kicks.
    EXPECT_EQ(label("Store/Kicks/Owned/Value"), std::to_string(firstKicks + 3));
    const int kits = fightWithTheStoresItems();

    // One press more than there are kits: the last finds none left and opens the store.
    for (int i = 0; i <= kits; ++i)
        press("H");
    ASSERT_TRUE(showing("Store"));
    choose("Store/Medic/Buy");
    // The fight stands still while its store is open and goes on once it is closed.
    EXPECT_EQ(Clock::scale(), 0);
    EXPECT_EQ(coins(), 0);
    choose("Store/Close");
    EXPECT_EQ(Clock::scale(), 1);
    // All kits were used up, so these two come from the one purchase.
    EXPECT_EQ(label("HUD/Fight/Medic/Count"), "2");
}

TEST_F(MenuTest, TheNewestLevelSlidesIntoViewAndLoads) {
    Preferences::setInt("levels_unlocked", 12);
    openMenu();
    const std::string cards = "Levels/Strip/Content/";
    // The second visit checks that the strip finds its place again after the page was left, and it
    // stays on the page for the drag below.
    for (int visit = 0; visit < 2; ++visit) {
        goToLevels();
        EXPECT_NEAR(at("Canvas/" + cards + "Level 12")->get<Widget>()->screenRect().center().x, 490, 1);
        if (visit > 0) break;
        choose("Levels/Back");
        choose("Characters/Back");
    }
    EXPECT_FALSE(canTap(cards + "Level 13/Open"));
    for (const char* line :
         {"touch 0 down 500 340", "touch 0 move 600 340", "touch 0 move 800 340", "touch 0 up 800 340"}) {
        driveLine(line);
        step(30);
    }
    ASSERT_TRUE(showing("Levels")); // A drag that began on a card does not press it.
    tap("Canvas/" + cards + "Level 11/Open");
    int framesHeld = 0;
    ASSERT_TRUE(stepUntil([&] {
        // Asked first, because the loading bar belongs to the scene that is being left.
        if (Scenes::currentName() == "1") return true;
        // Adds 1 for each frame in which the bar stands at exactly 0.98.
        framesHeld += at("Canvas/Loading/Bar/Fill")->get<Image>()->fillAmount() == 0.98f;
        return false;
    }));
    EXPECT_EQ(framesHeld, 15);
    EXPECT_EQ(game_data::Instance()->level_no, 11);
    EXPECT_EQ(Clock::scale(), 0);
}

TEST_F(MenuTest, KeysAloneAndAPadAloneLeadIntoALevel) {
    for (const bool pad : {false, true}) {
        // Both devices take 30 steps for a push, so the pages have the same time to change for
        // either.
        const auto push = [&](const std::string& key, int button) {
            if (!pad) press(key);
            for (const char* edge : {"down", "up"}) {
                if (pad) drive("pad button {} {}", button, edge);
                step(15);
            }
        };
        relaunch();
        openMenu();
        push("Return", 0);
        push("E", 5);
        EXPECT_TRUE(shown("Stand/Hero 2"));
        push("Escape", 1);
        EXPECT_TRUE(showing("Title"));
        // Title, heroes, weapons and levels: one confirmation on each leads into the level.
        for (int page = 0; page < 4; ++page)
            push("Return", 0);
        awaitScene("1");
    }
}

TEST_F(MenuTest, QuittingAsksOnceAndANoTurnsRatingIntoMoreGames) {
    becomeAPhone();
    openMenu();
    choose("Title/Choices/Offers/Rate");
    EXPECT_EQ(lastOpened(), serviceSettings().rateLink);
    choose("Title/Choices/Tools/Quit");
    EXPECT_FALSE(world->isQuitting());
    // "No" quits as well; it only declines to rate.
    tap("Canvas/Question/Answers/No");
    EXPECT_TRUE(world->isQuitting());

    relaunch();
    launch();
    EXPECT_EQ(label("Title/Choices/Offers/Rate/Label"), "MORE GAMES");
    choose("Title/Choices/Offers/Rate");
    EXPECT_EQ(lastOpened(), serviceSettings().moreGamesLink);
    // This time the program quits without a question.
    tap("Canvas/Title/Choices/Tools/Quit");
    EXPECT_TRUE(world->isQuitting());
}

TEST_F(MenuTest, ADesktopOffersWebLinksButNoStoreAddress) {
    openMenu();
    Ads::showInterstitial();
    // Both links are store addresses, which a desktop does not open, so their buttons stay away.
    EXPECT_FALSE(showing("Title/Choices/Offers/Rate") || showing("House Ads/Interstitial/Poster/Ways/Open"));
    press("Escape");
    tryLine(R"(tap "Canvas/House Ads/Banner/Card")");
    EXPECT_EQ(lastOpened(), "");
    choose("Title/Choices/Tools/Quit");
    tap("Canvas/Question/Answers/Yes");
    EXPECT_TRUE(world->isQuitting());

    relaunch();
    // A web address brings the rating button back, and quitting now offers to rate.
    serviceSettings().rateLink = "https://example.org/rate";
    launch();
    EXPECT_TRUE(showing("Title/Choices/Offers/Rate"));
    choose("Title/Choices/Tools/Quit");
    choose("Rate/Answers/Rate");
    EXPECT_EQ(lastOpened(), "https://example.org/rate");
    EXPECT_EQ(Preferences::getInt("rate_us_pressed"), 1);
    // Rating does not quit by itself; the panel stays until it is told to.
    tap("Canvas/Rate/Answers/Quit");
    EXPECT_TRUE(world->isQuitting());
}

} // namespace
} // namespace game
