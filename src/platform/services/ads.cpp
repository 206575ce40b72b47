/*
 * Passes requests for ads on to the added networks, and raises the custom events when none has a
 * banner or an interstitial to offer. All calls share one Mediation, which finds nothing to offer
 * until start has run. A banner request moves down the list as networks fail to load, while an
 * interstitial goes to a single network and is held back by a minimum interval.
 */
#include "platform/services/ads.h"

#include "platform/scene/clock.h"
#include "platform/services/http.h"
#include "platform/services/placeholder_video.h"
#include "platform/services/service_settings.h"
#include "platform/storage/preferences.h"

namespace platform {
namespace {

const std::string consentKey = "ad_consent_answer";

// Only a stored 1 is a yes. A refusal is stored as 0, which hasConsentAnswer still counts as an
// answer.
bool hasConsent() { return Preferences::getInt(consentKey) == 1; }

struct Mediation {
    /// The place in the list of the first network from `first` on that has this to offer, or -1.
    int find(bool (AdNetwork::*offers)() const, int first = 0) const {
        for (int i = first; running && i < networks.size(); ++i)
            if ((*networks[i].*offers)()) return i;
        return -1;
    }

    void startNetworks() {
        for (const auto& network : networks)
            network->start(hasConsent());
    }

    // With three networks, of which 0 has no banner and 1 fails to load its own, the second round
    // starts at 2. If that has none either, bannerNetwork becomes -1 and the custom banner's event
    // is raised.
    void requestBanner(int firstNetwork) {
        bannerNetwork = serviceSettings().networkBanners ? find(&AdNetwork::hasBanner, firstNetwork) : -1;
        if (bannerNetwork < 0) return events.On_Show_Custom_Banner();
        networks[bannerNetwork]->showBanner([this, request = ++bannerRequests](bool shown) {
            if (request == bannerRequests) bannerLoaded(shown);
        });
    }

    void bannerLoaded(bool shown) {
        bannerOnScreen = shown;
        if (!shown) return requestBanner(bannerNetwork + 1);
        events.On_Hide_Custom_Banner();
    }

    void dropBanner() {
        // Counted up before hideBanner, so that an answer which arrives during that call is
        // already out of date.
        ++bannerRequests;
        bannerOnScreen = false;
        if (bannerNetwork >= 0) networks[std::exchange(bannerNetwork, -1)]->hideBanner();
    }

    List<std::shared_ptr<AdNetwork>> networks;
    AdEvents events;
    bool running = false;
    int bannerNetwork = -1; ///< The one whose banner is loading or on screen.
    int bannerRequests = 0; ///< Tells the late answer to a request that was given up from the present one's.
    bool bannerOnScreen = false;
    float nextInterstitialAt = 0; ///< Real time.
};

Mediation& mediation() { return appWide<Mediation>(); }

} // namespace

void Ads::addNetwork(std::shared_ptr<AdNetwork> network) {
    mediation().networks.add(network);
    if (isRunning()) network->start(hasConsent());
}

void Ads::start() {
    if (isRunning()) return;
    if (mediation().networks.empty()) addNetwork(std::make_shared<PlaceholderNetwork>());
    // Set only after the placeholder is added: addNetwork starts a network at once while running,
    // and startNetworks would then start it a second time.
    mediation().running = true;
    mediation().startNetworks();
}

bool Ads::isRunning() { return mediation().running; }

bool Ads::hasConsentAnswer() { return Preferences::has(consentKey); }

void Ads::setConsent(bool consent) {
    Preferences::setInt(consentKey, consent);
    Preferences::save();
    if (isRunning()) mediation().startNetworks();
}

bool Ads::mayShowAds() { return isRunning() && serviceSettings().adsEnabled; }

AdEvents& Ads::events() { return mediation().events; }

void Ads::showInterstitial(const std::string& preferredNetwork) {
    if (!mayShowAds() || Clock::realNow() < mediation().nextInterstitialAt) return;
    const auto& networks = mediation().networks;
    const int first = mediation().find(&AdNetwork::hasInterstitial);
    if (first < 0 && !Http::isOnline()) return;
    // The interval also begins for a custom interstitial, but not when the call gave up for being
    // offline. Shown at 100 s with 60 s between them, the next can come from 160 s on.
    mediation().nextInterstitialAt = Clock::realNow() + serviceSettings().secondsBetweenInterstitials;
    if (first >= 0) {
        const auto preferred = networks.find(
            [&](const auto& network) { return network->name() == preferredNetwork && network->hasInterstitial(); });
        (preferred ? preferred : networks[first])->showInterstitial();
    } else {
        events().On_Show_Custom_Interstitial();
    }
}

void Ads::showBanner() {
    if (mayShowAds() && mediation().bannerNetwork < 0) mediation().requestBanner(0);
}

void Ads::hideBanner() {
    events().On_Hide_Custom_Banner();
    mediation().dropBanner();
}

bool Ads::isBannerOnScreen() { return mediation().bannerOnScreen; }

bool Ads::isRewardedVideoAvailable() { return mediation().find(&AdNetwork::hasRewardedVideo) >= 0; }

// Depends on the networks running but not on adsEnabled, so rewarded videos stay on offer when the
// other ads are switched off. If the owner is gone by the time the video closes, onClosed is not
// called.
void Ads::showRewardedVideo(Ref<Component> owner, VideoCallback onClosed) {
    const int chosen = mediation().find(&AdNetwork::hasRewardedVideo);
    if (chosen < 0) return onClosed(false, "");
    AdNetwork& network = *mediation().networks[chosen];
    network.showRewardedVideo([owner, onClosed, name = network.name()](bool completed) {
        if (owner) guarded(owner.get(), "the end of a rewarded video", [&] { onClosed(completed, name); });
    });
}

} // namespace platform
