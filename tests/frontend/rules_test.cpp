/*
 * Checks front-end rules such as paying coins, reading language files, the date and country gate,
 * pop-up animation, store links and scrolling. The tests build small scenes from JSON, step frames
 * by hand and then read components, stored preferences or links::all(). Preferences and service
 * settings are shared state, so a test writes them before the call or the object that is to read
 * them. Sixty steps make one second, even where the clock's scale is 0.
 */
#include "frontend/ads/ad_requests.h"
#include "frontend/ads/read_date.h"
#include "frontend/prompts/links.h"
#include "frontend/settings/language_changer_manager.h"
#include "frontend/store/coins.h"
#include "platform/audio/sound_clip.h"
#include "platform/data/date_time.h"
#include "platform/render/particle_emitter.h"
#include "platform/services/ads.h"
#include "platform/services/service_settings.h"
#include "platform/storage/preferences.h"
#include "platform/ui/ui.h"
#include "support/game_test.h"
#include "support/loopback_server.h"

namespace game {
namespace {

using FrontEnd = GameTest;

// Text that is empty, negative, too large or followed by a letter is noPrice and takes nothing.
// With 50 coins stored, a price of 50 leaves 0, while 51 is refused and leaves all 50.
TEST_F(FrontEnd, APriceIsPaidWholeOrNotAtAll) {
    const Ref<Text> label = make(R"({"template": "ui/label"})")->get<Text>();
    const std::tuple<const char*, Payment, int> cases[] = {
        {"50", Payment::paid, 0},     {"51", Payment::tooFewCoins, 50}, {"", Payment::noPrice, 50},
        {"5x", Payment::noPrice, 50}, {"-5", Payment::noPrice, 50},     {"99999999999", Payment::noPrice, 50}};
    for (const auto& [price, outcome, left] : cases) {
        // Filled again for each case, since the paid one empties the purse.
        Preferences::setInt("total_coins", 50);
        label->text = price;
        EXPECT_EQ(pay(label), outcome) << price;
        EXPECT_EQ(storedCoins(), left) << price;
    }
}

// A key without an entry is its own translation, so "one B" means that A was read and B was not. A
// keyless entry, a repeated key or broken markup ends the reading there: A keeps its first value
// and the later B is lost. A wrong or absent language ID lets nothing in, which gives "A B".
TEST_F(FrontEnd, ABrokenLanguageFileKeepsWhatCameBeforeTheFlaw) {
    const std::string first = R"(<Language ID="0"><t key="A">one</t>)", last = R"(<t key="B">two</t></Language>)";
    const std::pair<std::string, std::string> cases[] = {{first + last, "one two"},
                                                         {first + "<t>keyless</t>" + last, "one B"},
                                                         {first + R"(<t key="A">again</t>)" + last, "one B"},
                                                         {first + "<t key=" + last, "one B"},
                                                         {R"(<Language ID="3">)" + last, "A B"},
                                                         {"<Language>" + last, "A B"},
                                                         {"", "A B"}};
    make(R"({"components": {"Language_Changer_Manager": {"languageFiles": ["languages/test.xml"]}}})");
    for (const auto& [file, expected] : cases) {
        writeContent("languages/test.xml", file);
        Language_Changer_Manager::instance()->language_has_been_changed();
        EXPECT_EQ(translated("A") + " " + translated("B"), expected) << file;
    }
    Preferences::setInt("language_selected", 9);
    Language_Changer_Manager::instance()->language_has_been_changed();
    EXPECT_EQ(translated("A"), "A");
}

TEST_F(FrontEnd, AMarkedLabelThatCodeFilledKeepsItsTextWhenShownAgain) {
    writeContent("languages/test.xml", R"(<Language ID="0"><t key="Empty">Leer</t></Language>)");
    make(R"({"components": {"Language_Changer_Manager": {"languageFiles": ["languages/test.xml"]}}})");
    const Ref<SceneObject> slot = make(
        R"({"template": "ui/label", "components": {"Text": {"text": "Empty"}, "Langauge_Changer_UI_Text": {}}})");
    const Ref<Text> label = slot->get<Text>();
    // Switching the slot off and on shows the marked label again, which is when a translation
    // could overwrite its text.
    const auto shownAgain = [&] {
        slot->setActive(false);
        slot->setActive(true);
        return label->text;
    };
    EXPECT_EQ(shownAgain(), "Leer") << "the typed key shows translated";
    label->text = "Pistol x 1"; // as the bag writes an item's name into its slot
    EXPECT_EQ(shownAgain(), "Pistol x 1");
    label->text = "Leer";
    EXPECT_EQ(shownAgain(), "Leer");
}

// The fourth step has the same date and country as the first but the opposite result, because the
// third has opened the gate; the steps must run in this order. The second shows that the date
// alone is not enough.
TEST_F(FrontEnd, TheGateOpensOnItsDateOutsideTheExcludedCountryAndStaysOpen) {
    const DateTime::Parts today = DateTime::nowUniversal().parts();
    int requests = 0;
    serviceSettings().secondsBetweenInterstitials = 0;
    Ads::start();
    Ads::events().On_Show_Custom_Interstitial.subscribe(make("{}")->add<links>(), [&] { ++requests; });
    const std::tuple<int, std::string, bool> steps[] = {
        {1, "Norway", false}, {0, excludedCountry, false}, {0, "Norway", true}, {1, "Norway", true}};
    for (const auto& [daysToGo, country, open] : steps) {
        Preferences::setString("which_country", country);
        make(fmt::format(
            R"({{"components": {{"read_date": {{"expected_year": {}, "expected_month": {}, "expected_date": {}}}}}}})",
            today.year, today.month, today.day + daysToGo));
        // Cleared after the scene is made, so that only the call below counts. The bool compares
        // as 0 or 1, which also rules out a second request.
        requests = 0;
        requestInterstitialOnceReleased("unheard of");
        EXPECT_EQ(requests, open);
        EXPECT_EQ(make(R"({"components": {"can_enable": {}}})")->isActive(), open);
    }
}

// The number is the frame around which each animator shows Next: popup_scaling must still hide it
// after 33 frames and show it after 35. The second showing begins with Next left active by the
// first, so the animator has to hide it again.
TEST_F(FrontEnd, CurveAnimatorsFinishWhileTimeIsFrozen) {
    Clock::setScale(0);
    const std::pair<const char*, int> revealFrames[] = {
        {"curveMove", 16}, {"curve_fadeout_image", 34}, {"popup_scaling", 34}, {"popup_scaling_disable", 17}};
    for (const auto& [type, frames] : revealFrames) {
        const auto panel = make(fmt::format(R"({{"children": [{{"name": "Next"}}], "components":
            {{"Image": {{}}, "{}": {{"curve": [[0, 0], [1, 1]], "next_obj": ["Next"]}}}}}})",
                                            type));
        for (int showing = 0; showing < 2; ++showing) {
            panel->setActive(true);
            step(frames - 1);
            EXPECT_FALSE(panel->find("Next")->isActive()) << type;
            step(2);
            EXPECT_TRUE(panel->find("Next")->isActive()) << type;
            step(30);
            EXPECT_TRUE(isNear(panel->localPosition(), Vec3::zero) && isNear(panel->localScale(), Vec3::one)) << type;
            panel->setActive(false);
        }
    }
}

TEST_F(FrontEnd, ASoundDrivenPopUpStrikesOnceAtThreeTenthsOfItsSound) {
    // A sound of two seconds would give 0.3 * 2 * 60 = frame 36.
    const int strikeFrame = static_cast<int>(0.3f * Asset<SoundClip>::load("win")->length() * 60);
    for (const auto& [type, reveals] : {std::pair{"popup_scaling", true}, {"popup_scaling_disable", false}}) {
        const auto popUp = make(fmt::format(R"({{
            "children": [{{"name": "Next"}}],
            "components": {{"SoundSource": {{}}, "{}": {{"curve": [[0, 0], [1, 1]], "next_obj": ["Next"],
                "is_sound_depended": true, "hit_sound": "win", "sound_end_effect": "@effects/dust"}}}}}})",
                                            type));
        // The strike has to fall between two frames before and two frames after the computed one.
        // Four more frames then show that no second effect is made.
        step(strikeFrame - 2);
        const int before = findAllComponents<ParticleEmitter>().size();
        step(4);
        const int after = findAllComponents<ParticleEmitter>().size();
        step(4);
        EXPECT_GT(after, before) << type;
        EXPECT_EQ(findAllComponents<ParticleEmitter>().size(), after) << type;
        // Driven by a sound, popup_scaling_disable leaves Next hidden, although the curve alone
        // made it appear in the test above.
        stepSeconds(5);
        EXPECT_EQ(popUp->find("Next")->isActive(), reveals) << type;
    }
}

TEST_F(FrontEnd, ACountdownRunsInRealTimeAndStartsAgainInFull) {
    Clock::setScale(0);
    const auto timer = make(R"({"components": {"Image": {}, "timer_counter": {"counter_text": "Count"}},
                                "children": [{"name": "Count", "components": {"Text": {}}}]})");
    for (int showing = 0; showing < 2; ++showing) {
        timer->setActive(true);
        std::string counted;
        // The text is read ten frames into each second, away from the moment it changes, until the
        // timer hides itself. The limit of nine characters ends the loop if it never does.
        for (step(10); timer->isActive() && counted.size() < 9; step(60))
            counted += timer->getInChildren<Text>()->text;
        EXPECT_EQ(counted, "54321");
    }
}

TEST_F(FrontEnd, EachStoreHasItsOwnLinks) {
    // The expected text joins the rate link and the two more-games links. On iOS an address is
    // prefix plus ID, "id" + "1" = "id1", whatever store is named. Amazon fills no second
    // more-games link, hence the trailing space.
    const std::tuple<const char*, bool, std::string> cases[] = {
        {"android", false, "a b b"}, {"amazon", false, "e f "}, {"amazon", true, "id1 id2 id2"}};
    settings.touch = true;
    for (const auto& [store, ios, expected] : cases) {
        // links::all() is reached without an object, so a new launch keeps out the addresses of
        // the case before.
        relaunch();
        serviceSettings().touchMeansIos = ios;
        serviceSettings().iosStorePagePrefix = "id";
        make(fmt::format(R"({{"components": {{"links": {{"plate_form": "{}", "android_app_link": "a",
            "android_more_games": "b", "ios_rate_app": "1", "ios_more_app": "2", "amazon_app_link": "e",
            "amazon_more_games": "f"}}}}}})",
                         store));
        step();
        const links::Addresses& all = links::all();
        EXPECT_EQ(all.rate_us_link + " " + all.more_games_link + " " + all.more_games_link1, expected);
    }
}

TEST_F(FrontEnd, TheCountryIsLookedUpAgainOnlyWhileItIsTheExcludedOne) {
    LoopbackServer server;
    serviceSettings().countryHost = server.url();
    make(R"({"components": {"infinite_object": {}, "GeoData": {}}})");
    step(10);
    EXPECT_TRUE(inExcludedCountry());
    // The country is the fifth field of a reply. "too,few" has none, so Pakistan stays and the
    // next scene asks again. Once Peru is stored, the reply naming Chad has no effect, so the
    // order of the replies matters.
    for (const auto& [reply, stored] :
         {std::pair{"too,few", "Pakistan"}, {"a,b,c,d,Peru", "Peru"}, {"a,b,c,d,Chad", "Peru"}}) {
        server.serve("/json/", reply);
        openScene("theme");
        step(10);
        EXPECT_EQ(Preferences::getString("which_country"), stored);
    }
}

TEST_F(FrontEnd, AVerticalScrollCentresItsButtonAndComesBackFromPastItsEnds) {
    const auto scroll = make(R"({
        "components": {"SnappingScroll": {"Scroll_Type": "VERTICAL", "panel": "List", "bttn": ["List/Row *"],
                                          "unlocked_level": "List/Row 2"}},
        "children": [{"name": "List", "components": {"Widget": {}}, "children": [
            {"name": "Row ${n}", "components": {"Widget": {"offset": [0, "$y"]}},
             "each": [{"n": 1, "y": 0}, {"n": 2, "y": -100}, {"n": 3, "y": -200}]}]}]})");
    const Ref<Widget> list = scroll->find("List")->get<Widget>();
    // A row is centred when the list is offset by the opposite of the row's y, so by 0, 100 or
    // 200. The first case is drawn from 0 to Row 2, the unlocked level. That happens once: 150
    // then rests between two rows, and 300 and -80 return only to the ends.
    for (const auto& [from, to] : {std::pair<float, float>{0, 100}, {150, 150}, {300, 200}, {-80, 0}}) {
        list->setOffset({0, from});
        stepSeconds(2);
        EXPECT_NEAR(list->offset().y, to, 2) << from;
    }
}

TEST_F(FrontEnd, MissingSoundsAndEmptyListsAreHarmless) {
    Ads::start();
    const auto popUp = make(R"({"components": {
        "Text": {}, "show_random_texts": {}, "custom_ad_static": {}, "custom_ad_panel": {}, "custom_banner": {},
        "more_games": {}, "native_icon_ad": {}, "HUDFPS": {},
        "popup_scaling": {"is_sound_depended": true, "curve": [[0, 0], [1, 1]]}}})");
    popUp->send("screen_change");
    step(10);
    // Still small after ten frames, so the pop-up animates without its sound instead of jumping to
    // full size.
    EXPECT_LT(popUp->localScale().x, 0.9f);
    stepSeconds(1);
    EXPECT_TRUE(isNear(popUp->localScale(), Vec3::one));
}

TEST_F(FrontEnd, AMissingRankKeepsTheEarnedPoints) {
    Preferences::setInt("rank_value", 42);
    // No current_rank has been stored, so the panel has to fall back to rank 1 without touching
    // the 42 points.
    make(R"({"components": {"Text": {}, "Image": {}, "header_panel": {"player_rank": ".", "rank_bar": "."}}})");
    step();
    EXPECT_EQ(Preferences::getInt("current_rank"), 1);
    EXPECT_EQ(Preferences::getInt("rank_value"), 42);
}

TEST_F(FrontEnd, AFailedMoreGamesFetchIsTriedAgainInTheNextScene) {
    settings.touch = true;
    relaunch();
    LoopbackServer server;
    serviceSettings().appCodes[0].moreGamesPrefix = server.url("/more");
    make(R"({"components": {"links": {}, "infinite_object": {}, "remote_more_games": {}}})");
    // The server has no page yet, so the fetch fails and the link is the one from the service
    // settings.
    step(30);
    EXPECT_EQ(links::all().more_games_link1, serviceSettings().moreGamesLink);
    // The pages all hold the same address, so it does not matter which of them is asked for.
    for (int page = 1; page <= 3; ++page)
        server.serve(fmt::format("/more{}.html", page), "https://example.org/games");
    openScene("main_menu");
    step(30);
    EXPECT_EQ(links::all().more_games_link1, "https://example.org/games");
}

} // namespace
} // namespace game
