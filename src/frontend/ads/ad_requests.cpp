/*
 * Passes an advertiser's name on as an interstitial request, with a name the service settings
 * don't hold replaced by an empty one; the second function puts the date and country checks before
 * the first.
 */
#include "frontend/ads/ad_requests.h"

#include "frontend/ads/read_date.h"
#include "platform/services/ads.h"
#include "platform/services/service_settings.h"

namespace game {

void requestInterstitial(const std::string& advertiser) {
    const ServiceSettings& settings = serviceSettings();
    const bool known = settings.adNetworks.contains(advertiser) || advertiser == settings.furtherAdNetwork;
    Ads::showInterstitial(known ? advertiser : "");
}

void requestInterstitialOnceReleased(const std::string& advertiser) {
    if (read_date::dev_release() && !inExcludedCountry()) requestInterstitial(advertiser);
}

} // namespace game
