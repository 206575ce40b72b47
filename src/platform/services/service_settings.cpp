/*
 * Loads services.json into a settings record on the first call to serviceSettings and keeps it for
 * the whole app. Callers get a reference to that one object, so a change shows to whoever reads it
 * next.
 */
#include "platform/services/service_settings.h"

#include "platform/data/listing.h"

namespace platform {

ENUM(ServiceSettings::Connection, detect, online, offline);
RECORD(HttpLimits, FIELDS((seconds, "s", 0), (bytes, "bytes", 0)));
RECORD(ServiceSettings::AppCode, FIELDS(code, host, moreGamesPrefix, globalMoreGamesPrefix));
RECORD(ServiceSettings, FIELDS(appId, gameTitle, sharePluginClass, touchMeansIos, connection, httpLimits, countryHost,
                               localAdLinkHost, globalAdLinkHost, appCodes, storePagePrefix, iosStorePagePrefix,
                               rateLink, moreGamesLink, privacyLink, adPrivacyLink, adsEnabled,
                               (secondsBetweenInterstitials, "s", 0), networkBanners, adNetworks, furtherAdNetwork));

namespace {

// Loads through its member's initialiser, so the file is read when appWide makes the object.
struct LoadedSettings {
    ServiceSettings settings = loadRecord<ServiceSettings>("services.json");
};

} // namespace

ServiceSettings& serviceSettings() { return appWide<LoadedSettings>().settings; }

} // namespace platform
