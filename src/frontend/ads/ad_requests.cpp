#include "frontend/ads/ad_requests.h"

#include "platform/services/ads.h"

namespace game {

void requestInterstitial(const std::string& advertiser) { Ads::showInterstitial(advertiser); }

void requestInterstitialOnceReleased(const std::string&) { notBuilt("read_date::dev_release"); }

} // namespace game
