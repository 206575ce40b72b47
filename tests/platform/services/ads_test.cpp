/*
 * Tests which source an advert comes from: a registered network if it can serve, otherwise the
 * house adverts, which are raised as events, or a placeholder for rewarded videos. The scripted
 * networks, the house handlers and the video callback append to one log. Tests empty that log and
 * compare it as a whole, so they check the order of calls and the absence of others too.
 */
#include "platform/services/ads.h"
#include "platform/services/service_settings.h"
#include "support/play_test.h"

using namespace platform;

namespace {

class AdListener : public Component {};
COMPONENT(AdListener);

/// Notes what it is asked to do.
struct ScriptedNetwork : AdNetwork {
    ScriptedNetwork(std::string id, std::string& log) : id(std::move(id)), log(log) {}

    std::string name() const override { return id; }
    void start(bool answer) override { consent = answer; }
    bool hasInterstitial() const override { return stocked; }
    void showInterstitial() override { log += id + " interstitial;"; }
    bool hasBanner() const override { return stocked; }
    // Keeps the callback unanswered, so a test decides when the load ends and whether it worked.
    void showBanner(std::function<void(bool)> onLoaded) override { finishBanner = onLoaded; }
    void hideBanner() override { log += id + " hides;"; }

    std::string id;
    // Belongs to the fixture and must stay alive as long as the network is used.
    std::string& log;
    bool stocked = true;
    // Empty until start is called, which tells a network that was not started from one that was
    // refused consent.
    std::optional<bool> consent;
    std::function<void(bool)> finishBanner;
};

class Mediation : public PlayTest {
protected:
    Mediation() {
        // Otherwise the spacing rule would swallow the second of two interstitials shown in a row.
        serviceSettings().secondsBetweenInterstitials = 0;
        Ads::events().On_Show_Custom_Interstitial.subscribe(listener, [this] { log += "house interstitial;"; });
        Ads::events().On_Show_Custom_Banner.subscribe(listener, [this] { log += "house banner;"; });
        Ads::events().On_Hide_Custom_Banner.subscribe(listener, [this] { log += "house hides;"; });
    }

    void startWithTwoNetworks() {
        Ads::addNetwork(first);
        Ads::addNetwork(second);
        Ads::start();
    }

    void showVideo() {
        Ads::showRewardedVideo(listener, [this](bool completed, const std::string& network) {
            log += network + (completed ? " completed;" : " not completed;");
        });
    }

    std::string happened() { return std::exchange(log, ""); }

    std::string log;
    Ref<AdListener> listener = createObject("Listener")->add<AdListener>();
    std::shared_ptr<ScriptedNetwork> first = std::make_shared<ScriptedNetwork>("first", log);
    std::shared_ptr<ScriptedNetwork> second = std::make_shared<ScriptedNetwork>("second", log);
};

TEST_F(Mediation, ConsentIsKeptAndReachesTheNetworks) {
    EXPECT_FALSE(Ads::hasConsentAnswer());
    Ads::setConsent(true);
    // The answer has to come back from storage, since the networks are added only after the
    // restart and learn it when they are started.
    relaunch();
    startWithTwoNetworks();
    EXPECT_EQ(second->consent, true);

    // A scripted network learns the answer only through its start method, so a change has to call
    // that again on a network already running.
    Ads::setConsent(false);
    EXPECT_EQ(second->consent, false);
    EXPECT_TRUE(Ads::hasConsentAnswer());
}

TEST_F(Mediation, HouseAdsStandInUnlessOfflineOrAdsAreOff) {
    Ads::start();
    // The named network was not added, which counts as having none to ask.
    Ads::showInterstitial("admob");
    Ads::showBanner();
    Ads::hideBanner();
    EXPECT_EQ(happened(), "house interstitial;house banner;house hides;");

    serviceSettings().connection = ServiceSettings::Connection::offline;
    Ads::showInterstitial();
    EXPECT_EQ(happened(), "");

    // This replaces the whole settings object, so the offline connection and the fixture's spacing
    // of 0 go back to their defaults as well.
    serviceSettings() = {.adsEnabled = false};
    Ads::showInterstitial();
    Ads::showBanner();
    EXPECT_EQ(happened(), "");
}

TEST_F(Mediation, AnInterstitialComesFromTheNamedNetworkThenFromAny) {
    startWithTwoNetworks();
    Ads::showInterstitial("second");
    // Without a name, the networks are asked in the order they were added.
    Ads::showInterstitial();
    second->stocked = false;
    // The named network has nothing, so the other one serves. Once that is empty too, the house
    // does.
    Ads::showInterstitial("second");
    first->stocked = false;
    Ads::showInterstitial("second");
    EXPECT_EQ(happened(), "second interstitial;first interstitial;first interstitial;house interstitial;");
}

TEST_F(Mediation, InterstitialsAreSpacedOutInRealTime) {
    serviceSettings().secondsBetweenInterstitials = 2.5f;
    Ads::start();
    Clock::setScale(0);
    // 60 steps are one second, so requests come at 0, 1, 2, 3 and 4 seconds. With a gap of 2.5 the
    // ones at 0 and 3 are shown. The clock's scale is 0, so a gap measured in scaled time would
    // let only the first through.
    for (int second = 0; second < 5; ++second, step(60))
        Ads::showInterstitial();
    EXPECT_EQ(happened(), "house interstitial;house interstitial;");
}

TEST_F(Mediation, AFailedBannerPassesToTheNextNetworkAndThenToTheHouse) {
    startWithTwoNetworks();
    Ads::showBanner();
    first->finishBanner(false);
    second->finishBanner(true);
    EXPECT_TRUE(Ads::isBannerOnScreen());
    Ads::hideBanner();
    EXPECT_FALSE(Ads::isBannerOnScreen());
    // The first entry comes from the second network's success, which takes the house banner down.
    // The other two come from hideBanner, which tells the house and then the network.
    EXPECT_EQ(happened(), "house hides;house hides;second hides;");

    Ads::showBanner();
    first->finishBanner(false);
    second->finishBanner(false);
    // With network banners off, the house is asked at once and no network has to fail first.
    serviceSettings().networkBanners = false;
    Ads::showBanner();
    EXPECT_EQ(happened(), "house banner;house banner;");
}

TEST_F(Mediation, ABannerThatFailsAfterBeingHiddenBringsNoOther) {
    startWithTwoNetworks();
    Ads::showBanner();
    Ads::hideBanner();
    first->finishBanner(false);
    // A callback that is still empty shows that the second network was not asked.
    EXPECT_FALSE(second->finishBanner);
    EXPECT_EQ(happened(), "house hides;first hides;");
}

TEST_F(Mediation, ThePlaceholderVideoRewardsOnceEvenWhileTheGameIsPaused) {
    Ads::start();
    Clock::setScale(0);
    showVideo();
    showVideo();
    stepSeconds(3);
    // The second request is refused at once because a video is already playing, and its network
    // name is empty, hence the leading space. The first video is still running after 3 seconds and
    // has finished by 5.
    EXPECT_EQ(happened(), " not completed;");
    stepSeconds(2);
    EXPECT_EQ(happened(), "placeholder completed;");
    EXPECT_TRUE(Ads::isRewardedVideoAvailable());
}

TEST_F(Mediation, ASkippedOrInterruptedVideoGivesNothing) {
    Ads::start();
    showVideo();
    step();
    tap("Placeholder Video/Card/Skip");
    stepSeconds(5);
    EXPECT_EQ(happened(), "placeholder not completed;");

    // Keeps the listener alive through the change of scene, so it can hear that the video was cut
    // short.
    Scenes::keep(listener->object);
    showVideo();
    openObjects("[]");
    EXPECT_EQ(happened(), "placeholder not completed;");

    showVideo();
    // With the listener gone, its callback must not run, even after the video's full length.
    destroy(listener->object);
    stepSeconds(5);
    EXPECT_EQ(happened(), "");
}

} // namespace
