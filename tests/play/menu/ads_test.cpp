/*
 * Plays the menu, a level and the dojo to see which advertisements show, what closes them, which
 * link a press opens and what a watched video pays. Tests on MenuTest use the built-in ads, while
 * those on ServedMenu point the service settings at a loopback server. What that server holds is
 * put there before the menu opens, so that the start already meets it. Links are checked through
 * the last address opened, and coins through the stored purse.
 */
#include "menu_test.h"

#include "frontend/ads/get_data_from_server.h"
#include "platform/input/input.h"
#include "platform/render/window.h"
#include "platform/services/ads.h"
#include "platform/ui/ui.h"
#include "support/loopback_server.h"

#include <set>

namespace game {
namespace {

// Paths below "Canvas/", as label, showing and choose take them; at and tap need that prefix
// added.
const std::string poster = "House Ads/Interstitial/Poster";
const std::string banner = "House Ads/Banner/Card";

// Runs as a phone, because a desktop does not open the market addresses that these tests expect.
class ServedMenu : public MenuTest {
protected:
    ServedMenu() {
        becomeAPhone();
        // Without a gap an interstitial can follow the last at once, which the loops over
        // showInterstitial rely on.
        serviceSettings().secondsBetweenInterstitials = 0;
        useHost(server.url());
    }

    // Sends country, link and picture requests to one host. A test may call it again to replace
    // the host set by the constructor.
    static void useHost(const std::string& host) {
        ServiceSettings& services = serviceSettings();
        services.countryHost = services.localAdLinkHost = services.appCodes[0].host = host;
        services.appCodes[0].moreGamesPrefix = host + "/more";
    }

    /// Picture n is n pixels wide.
    void servePictures(const std::string& folder, int count) {
        // The width later tells which download an ad is drawing: a picture 3 pixels wide came from
        // 3.jpg and belongs to the third link.
        for (int n = 1; n <= count; ++n)
            server.serve(fmt::format("{}{}.jpg", folder, n), Texture(n, 1, Color::red).encodePng());
    }

    // A member is built before the constructor's body runs, so its url is ready for useHost.
    LoopbackServer server;
};

TEST_F(MenuTest, HouseAdsStandInAndAVideoDoublesTheCoins) {
    openMenu(0);
    std::set<std::string> games;
    // Eight looks, three seconds apart, must find more than one name, which shows that the banner
    // changes by itself.
    for (int i = 0; i < 8; ++i, stepSeconds(3))
        games.insert(label(banner + "/Name"));
    EXPECT_GT(games.size(), 1u);
    EXPECT_TRUE(showing(banner));

    playFirstLevel();
    EXPECT_FALSE(showing(banner));
    press("Escape");
    ASSERT_TRUE(showing(poster));
    press("Escape");
    EXPECT_TRUE(!showing(poster) && showing("Pause"));
    press("Escape");

    at("Game")->send("game_ended", true);
    stepSeconds(2);
    EXPECT_FALSE(showing(poster)); // Too soon after the last.
    choose("Success/Offers/Double");
    stepSeconds(5);
    // The purse began at 0, so these 40 coins all come from this level and its doubling.
    EXPECT_EQ(coins(), 40);
    choose("Doubled/Answers/OK");
    EXPECT_FALSE(showing("Success/Offers/Double"));
    tap("Canvas/Success/Ways/Next");
    awaitScene("main_menu");
    EXPECT_TRUE(showing("Levels/Strip/Content/Level 2/Open"));
    EXPECT_EQ(label("Coins/Value"), "40");
    // Poster, pause and video are all over by now, so none of them may have left the clock stopped
    // or the cursor locked.
    EXPECT_EQ(Clock::scale(), 1);
    EXPECT_FALSE(Input::cursorLocked());
}

TEST_F(MenuTest, OnAPhoneOnlyAWatchedVideoPaysAndSharingDoesNot) {
    becomeAPhone();
    openMenu(0);
    choose("Title/Choices/Offers/Video");
    // Leaves the video before its end. The check for 0 coins after sharing covers this as well.
    press("Escape");
    choose("Title/Choices/Tools/Share");
    EXPECT_EQ(Input::clipboard(), "Try this game as a challenge " + serviceSettings().rateLink);
    EXPECT_EQ(coins(), 0);
    choose("Title/Choices/Offers/Video");
    stepSeconds(5);
    choose("Reward/Answers/OK");
    // The reward is a range, not one number, so the label is compared with the stored purse.
    EXPECT_TRUE(coins() >= 10 && coins() <= 20);
    EXPECT_EQ(label("Coins/Value"), std::to_string(coins()));
    EXPECT_FALSE(showing("Title/Choices/Offers/Video"));
}

TEST_F(MenuTest, OnePressOfAnythingLikelyClosesTheInterstitialAndDoesNoMore) {
    serviceSettings().secondsBetweenInterstitials = 0;
    Preferences::setInt("levels_unlocked", 2);
    openMenu();
    goToLevels();
    tap("Canvas/Levels/Strip/Content/Level 2/Open");
    awaitScene("1");
    // Each pair is put together as "control edge place". Touch needs a position on both edges, as
    // in "touch 0 down 20 20"; the others leave it empty.
    const std::pair<const char*, const char*> presses[] = {
        {"key Return", ""},   {"key Escape", ""},   {"key Mouse0", ""},   {"pad button 0", ""},
        {"pad button 1", ""}, {"pad button 7", ""}, {"touch 0", " 20 20"}};
    drive("mouse at 20 20");
    for (const auto& [control, place] : presses) {
        ASSERT_TRUE(showing(poster)) << control;
        for (const char* edge : {"down", "up"}) {
            drive("{} {}{}", control, edge, place);
            step(2);
        }
        // "Start" lies beneath the poster. Its still showing, with the clock at 0, proves that the
        // closing press did not also start the level.
        EXPECT_TRUE(!showing(poster) && !showing("House Ads/Interstitial/Backdrop") && showing("Start")) << control;
        EXPECT_EQ(Clock::scale(), 0) << control;
        // Puts up the poster for the next control in the table.
        Ads::showInterstitial();
        step();
    }
    EXPECT_EQ(lastOpened(), "");
}

TEST_F(MenuTest, OfflineNoAdShowsAndPrivacySlidesOutAndBack) {
    serviceSettings().connection = ServiceSettings::Connection::offline;
    serviceSettings().privacyLink = "https://example.org/privacy";
    openMenu();
    Ads::showInterstitial();
    EXPECT_FALSE(showing(banner) || showing(poster) || showing("Title/Choices/Offers/Video"));
    const std::string privacy = "Title/Slot/Tray/Privacy";
    // The tray is shut until Info slides it out, and a second press on Info slides it back.
    EXPECT_FALSE(canTap(privacy));
    choose("Title/Choices/Tools/Info");
    choose(privacy);
    EXPECT_EQ(lastOpened(), "https://example.org/privacy");
    choose("Title/Choices/Tools/Info");
    EXPECT_FALSE(canTap(privacy));
}

TEST_F(ServedMenu, DownloadedAdsReplaceTheBuiltInOnesButNeverWithThisApp) {
    server.serve("/json/", R"({"country_code":"NO","country_name":"Norway"})");
    std::string links;
    // Each link ends in a comma and a line break, and the break must not become part of the next
    // address.
    for (int n = 1; n <= 8; ++n)
        links += fmt::format("market://details?id=game{},\r\n", n);
    server.serve("/inst/inst_links.html", links);
    // Commas and line breaks both part the entries: five links come first, then names for them in
    // the same order. The second link is this app itself, the fourth is no web or market address,
    // and the fifth has no name.
    server.serve("/korvane/native/native_links_korvane.html",
                 "market://details?id=a,market://details?id=org.example.korvane\nhttps://example.org/c,"
                 "file:///etc/passwd,market://details?id=e\nA,Self,C,D");
    servePictures("/inst/", 8);
    servePictures("/korvane/native/", 5);
    openMenu();
    EXPECT_EQ(Preferences::getString("which_country"), "Norway");

    std::map<std::string, std::string> openedByName;
    for (int i = 0; i < 40; ++i, stepSeconds(3)) {
        // A refused click leaves lastOpened at the earlier link, so the count of opened links is
        // what tells a refusal.
        const int before = Browser::opened().size();
        const std::string name = label(banner + "/Name");
        at("Canvas/" + banner)->get<Button>()->click();
        openedByName[name] = Browser::opened().size() > before ? lastOpened() : "refused";
    }
    // The built-in "Pebble Putt" takes the place of the second entry, "D" shows but does not open,
    // and the fifth link works under an empty name. Comparing whole maps also rules out further
    // names.
    EXPECT_EQ(openedByName,
              (std::map<std::string, std::string>{{"A", "market://details?id=a"},
                                                  {"Pebble Putt", "market://details?id=org.example.pebbleputt"},
                                                  {"C", "https://example.org/c"},
                                                  {"D", "refused"},
                                                  {"", "market://details?id=e"}}));

    // Each further picture pairs with its link, and there are never more than four.
    for (int i = 0; i < 6; ++i) {
        Ads::showInterstitial();
        const int picture = at("Canvas/" + poster)->get<Image>()->picture->width;
        choose(poster + "/Ways/Open");
        EXPECT_EQ(lastOpened(), fmt::format("market://details?id=game{}", picture));
        findAdsObject()->check_more_inst_images();
        step(30);
    }
    // Eight pictures were on offer and six more were asked for, yet the count stops at 4.
    EXPECT_EQ(Get_Data_From_Server::counters().inst_counter, 4);
}

TEST_F(ServedMenu, ABadServerNeitherStallsNorFaults) {
    // Each request fails in its own way: an error status, an answer that does not come, four
    // million bytes that are not valid UTF-8, a text in place of a picture, and a picture of nine
    // million bytes.
    server.serve("/json/", "oops", 500);
    server.stall("/inst/inst_links.html");
    server.serve("/korvane/native/native_links_korvane.html", std::string(4'000'000, '\xff') + ",=,==");
    server.serve("/korvane/native/1.jpg", "no picture");
    server.serve("/korvane/native/2.jpg", std::string(9'000'000, 'x'));
    launch();
    // The country that stands when the lookup gives no usable answer.
    EXPECT_EQ(Preferences::getString("which_country"), "Pakistan");
    EXPECT_TRUE(showing("Title") && !showing("Title/Choices/Tools/Language"));
    EXPECT_FALSE(Preferences::has("language_selected"));
    Ads::showInterstitial();
    choose(poster + "/Ways/Open");
    EXPECT_EQ(lastOpened(), "market://details?id=org.example.tincomet");
}

TEST_F(ServedMenu, AServerThatIsDownLeavesTheBuiltInAds) {
    // The temporary server is gone at the end of this statement, so the address it gave no longer
    // has a listener.
    useHost(LoopbackServer().url());
    openMenu();
    EXPECT_EQ(Preferences::getString("which_country"), "Pakistan");
    choose(banner);
    EXPECT_TRUE(lastOpened().starts_with("market://details?id=org.example."));
    playFirstLevel();
}

TEST_F(ServedMenu, GarbageThatGetsThroughCanBeStoredAndDrawn) {
    // The length is given because the text holds a null byte, at which it would otherwise end
    // after one character. The 11 counts ten bytes and the literal's own terminator.
    const std::string garbage = std::string("\xc3\0<b>{}%s\xd8", 11) + std::string(5000, '\xf0');
    std::string list;
    for (int piece = 0; piece < 10; ++piece)
        list += garbage + ",";
    for (const char* path : {"/json/", "/inst/inst_links.html", "/korvane/native/native_links_korvane.html"})
        server.serve(path, list);
    servePictures("/korvane/native/", 5);
    server.serveRaw("/inst/1.jpg", garbage);
    openMenu();
    // Makes sure that the garbage reached the label; otherwise the capture below would draw
    // nothing unusual.
    EXPECT_TRUE(label(banner + "/Name").starts_with('\xc3'));
    Window::capture();
    tryLine("tap \"Canvas/" + banner + "\"");
    EXPECT_EQ(lastOpened(), "");
    relaunch();
    // The purse of a fresh start is still read correctly beside the stored garbage.
    EXPECT_EQ(coins(), 10);
}

TEST_F(MenuTest, TheDojosSparePartsWork) {
    Preferences::setInt("total_coins", 900);
    Preferences::setInt("levels_unlocked", 25);
    openScene("dojo");
    step(10);
    const std::string shelf = "Spare Parts/Shelf/";
    press("Tab");
    step(30);
    for (int i = 0; i < 2; ++i)
        tap(shelf + "Stores/Button(Clone)[1]");
    // Two purchases at 400 each: 900 - 800 = 100.
    EXPECT_EQ(coins(), 100);
    EXPECT_EQ(Preferences::getInt("medic_pack_count"), 4);

    tap(shelf + "Tabs/Ads");
    tap(shelf + "Ads/Top");
    EXPECT_EQ(lastOpened(), serviceSettings().moreGamesLink);
    tap(shelf + "Ads/Static");
    EXPECT_TRUE(lastOpened().starts_with("market://details?id=org.example."));

    tap(shelf + "Tabs/Scrolls");
    // Leaves the scroll views time to come to rest by themselves before their offsets are read.
    stepSeconds(30);
    EXPECT_NEAR(at(shelf + "Scrolls/Snapping/Content")->get<Widget>()->offset().x, -400, 0.5f);
    EXPECT_NEAR(at(shelf + "Scrolls/Touching/Content")->get<Widget>()->offset().x, -792, 1);
    EXPECT_TRUE(shown(shelf + "Scrolls/Missions/Mission 2/Open") && shown(shelf + "Scrolls/Missions/Mission 3/Locked"));

    tap(shelf + "Tabs/Sprint");
    stepSeconds(1);
    EXPECT_NEAR(at("Sprint/Sprinter")->localPosition().z, 5, 0.2f);
}

} // namespace
} // namespace game
