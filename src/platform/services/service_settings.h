#pragma once

#include "platform/data/list.h"
#include "platform/services/http_client.h"

#include <string>

namespace platform {

/// content/services.json. A host is written with its scheme and without a closing "/"; an empty host or link switches
/// off what needs it.
struct ServiceSettings {
    enum class Connection {
        detect, ///< Ask the system. A headless run counts as online, so that it is the same on every machine.
        online,
        offline
    };

    /// One of the maker's app codes.
    struct AppCode {
        std::string code;
        std::string host;            ///< Serves this code's native house ads.
        std::string moreGamesPrefix; ///< Of the numbered pages that hold a more-games address.
        std::string globalMoreGamesPrefix;
    };

    std::string appId; ///< This app's package id in the stores.
    std::string gameTitle;
    std::string sharePluginClass; ///< Names the way of sharing: see sharing.h.
    bool touchMeansIos = false;   ///< Otherwise a touch platform is taken for Android.

    Connection connection = Connection::detect;
    HttpLimits httpLimits;

    std::string countryHost;
    std::string localAdLinkHost;
    std::string globalAdLinkHost;
    List<AppCode> appCodes;

    std::string storePagePrefix;    ///< Followed by a package id.
    std::string iosStorePagePrefix; ///< Followed by a numeric id.
    std::string rateLink;
    std::string moreGamesLink;
    std::string privacyLink;
    std::string adPrivacyLink;

    bool adsEnabled = true;
    float secondsBetweenInterstitials = 0; ///< Of real time. Requests that come sooner are dropped.
    bool networkBanners = true;
    List<std::string> adNetworks; ///< The names by which an interstitial can be asked of one network.
    std::string furtherAdNetwork; ///< The name of one more network that can be asked for.
};

/// Read on first use. A test may change it.
ServiceSettings& serviceSettings();

} // namespace platform
