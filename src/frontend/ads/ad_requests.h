#pragma once

#include "game.h"

namespace game {

/// From that advertiser's network; any other name, also an empty one, leaves the choice to the mediation.
void requestInterstitial(const std::string& advertiser);
/// The same, but only after the release date and outside the excluded country.
void requestInterstitialOnceReleased(const std::string& advertiser);

} // namespace game
