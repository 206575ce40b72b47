#pragma once

#include "platform/scene/events.h"
#include "platform/services/ad_network.h"

namespace platform {

/// Tell the house ads when to stand in.
struct AdEvents {
    Signal<> On_Show_Custom_Interstitial; ///< One was asked for, no network has one, and the device is online.
    Signal<> On_Show_Custom_Banner;       ///< One was asked for, and no network's can be shown.
    Signal<> On_Hide_Custom_Banner;       ///< Banners were hidden, or a network's has appeared.
};

/// Ad mediation: each request goes to the first network that can serve it. Until `start`, none can.
struct Ads {
    using VideoCallback = std::function<void(bool completed, const std::string& network)>;

    /// In order of preference. When none was added before `start`, the placeholder network is.
    static void addNetwork(std::shared_ptr<AdNetwork> network);
    static void start();
    static bool isRunning();

    /// The answer is kept between runs. No answer counts as no consent.
    static bool hasConsentAnswer();
    static void setConsent(bool consent);

    /// False until `start`, and with ads switched off: then no banner or interstitial is shown and no house ad asked
    /// for. The player may still choose a video.
    static bool mayShowAds();
    static AdEvents& events();

    /// From the network of that name if it has one ready, otherwise from any. The settings space them out.
    static void showInterstitial(const std::string& preferredNetwork = "");

    static void showBanner();
    static void hideBanner();
    /// A network's, not the house banner.
    static bool isBannerOnScreen();

    static bool isRewardedVideoAvailable();
    /// Calls back once, unless `owner` is destroyed by then; at once and not completed when there is no video.
    static void showRewardedVideo(Ref<Component> owner, VideoCallback onClosed);
};

} // namespace platform
