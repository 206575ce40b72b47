#include "frontend/ads/ad_requests.h"
#include "frontend/ads/read_date.h"
#include "frontend/prompts/links.h"
#include "frontend/settings/language_changer_manager.h"
#include "frontend/store/coins.h"
#include "platform/data/date_time.h"
#include "platform/services/ads.h"
#include "platform/services/service_settings.h"
#include "platform/storage/preferences.h"
#include "platform/ui/ui.h"
#include "support/game_test.h"
#include "support/loopback_server.h"

namespace game {
namespace {

using FrontEnd = GameTest;

TEST_F(FrontEnd, APriceIsPaidWholeOrNotAtAll) {
    const Ref<Text> label = make(R"({"template": "ui/label"})")->get<Text>();
    const std::tuple<const char*, Payment, int> cases[] = {
        {"50", Payment::paid, 0},     {"51", Payment::tooFewCoins, 50}, {"", Payment::noPrice, 50},
        {"5x", Payment::noPrice, 50}, {"-5", Payment::noPrice, 50},     {"99999999999", Payment::noPrice, 50}};
    for (const auto& [price, outcome, left] : cases) {
        Preferences::setInt("total_coins", 50);
        label->text = price;
        EXPECT_EQ(pay(label), outcome) << price;
        EXPECT_EQ(storedCoins(), left) << price;
    }
}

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

TEST_F(FrontEnd, TheGateOpensOnItsDateOutsideTheExcludedCountryAndStaysOpen) {
    const DateTime::Parts today = DateTime::nowUniversal().parts();
    int requests = 0;
    Ads::start();
    Ads::events().On_Show_Custom_Interstitial.subscribe(make("{}")->add<links>(), [&] { ++requests; });
    const std::tuple<int, std::string, bool> steps[] = {
        {1, "Norway", false}, {0, excludedCountry, false}, {0, "Norway", true}, {1, "Norway", true}};
    for (const auto& [daysToGo, country, open] : steps) {
        Preferences::setString("which_country", country);
        make(fmt::format(
            R"({{"components": {{"read_date": {{"expected_year": {}, "expected_month": {}, "expected_date": {}}}}}}})",
            today.year, today.month, today.day + daysToGo));
        requests = 0;
        requestInterstitialOnceReleased("unheard of");
        EXPECT_EQ(requests, open);
        EXPECT_EQ(make(R"({"components": {"can_enable": {}}})")->isActive(), open);
    }
}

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

TEST_F(FrontEnd, MissingSoundsAndEmptyListsAreHarmless) {
    Ads::start();
    const auto popUp = make(R"({"components": {
        "Text": {}, "show_random_texts": {}, "custom_ad_static": {}, "custom_ad_panel": {}, "custom_banner": {},
        "more_games": {}, "native_icon_ad": {}, "HUDFPS": {},
        "popup_scaling": {"is_sound_depended": true, "curve": [[0, 0], [1, 1]]}}})");
    popUp->send("screen_change");
    step(10);
    EXPECT_LT(popUp->localScale().x, 0.9f);
    stepSeconds(1);
    EXPECT_TRUE(isNear(popUp->localScale(), Vec3::one));
}

TEST_F(FrontEnd, AMissingRankKeepsTheEarnedPoints) {
    Preferences::setInt("rank_value", 42);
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
    step(30);
    EXPECT_EQ(links::all().more_games_link1, serviceSettings().moreGamesLink);
    for (int page = 1; page <= 3; ++page)
        server.serve(fmt::format("/more{}.html", page), "https://example.org/games");
    openScene("main_menu");
    step(30);
    EXPECT_EQ(links::all().more_games_link1, "https://example.org/games");
}

} // namespace
} // namespace game
