#pragma once

#include <functional>
#include <string>

namespace platform {

/// One source of ads; it overrides what it has to offer. Callbacks come on the main thread, once, at once or later.
class AdNetwork {
public:
    virtual ~AdNetwork() = default;

    virtual std::string name() const = 0;
    /// Comes before the first request, and again when the player's answer changes.
    virtual void start(bool /*consent*/) {}

    virtual bool hasInterstitial() const { return false; }
    virtual void showInterstitial() {}

    virtual bool hasBanner() const { return false; }
    /// At the bottom of the screen, in a size that fits it.
    virtual void showBanner(std::function<void(bool shown)> /*onLoaded*/) {}
    /// Also gives up one that is still loading.
    virtual void hideBanner() {}

    virtual bool hasRewardedVideo() const { return false; }
    virtual void showRewardedVideo(std::function<void(bool completed)> /*onClosed*/) {}
};

} // namespace platform
