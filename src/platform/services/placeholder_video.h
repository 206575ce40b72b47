#pragma once

#include "platform/scene/component.h"
#include "platform/services/ad_network.h"

namespace platform {

class Image;

/// The card that stands in for a rewarded video. It runs in real time, since the game is often paused behind it.
class PlaceholderVideo : public Component {
public:
    float length = 4; ///< Seconds.
    Ref<Image> progressBar;
    std::function<void(bool completed)> onClosed;

    void skip() { close(false); }

    void onFrame() override;
    void onDestroy() override { report(false); }

private:
    void close(bool completed);
    void report(bool completed);

    float played = 0;
};

/// The network of a game that has no account anywhere: no banner, no interstitial, and a card for a video.
class PlaceholderNetwork : public AdNetwork {
public:
    std::string name() const override { return "placeholder"; }
    bool hasRewardedVideo() const override;
    void showRewardedVideo(std::function<void(bool completed)> onClosed) override;

private:
    Ref<SceneObject> card;
};

} // namespace platform
