/*
 * Plays a timed card in place of a video and tells the caller once whether it ran to the end. The
 * network clones the card from a template, hands it the callback, and offers no second video while
 * the card exists.
 */
#include "platform/services/placeholder_video.h"

#include "platform/services/http.h"
#include "platform/ui/image.h"

namespace platform {

COMPONENT(PlaceholderVideo, FIELDS((length, "s", 0), progressBar), CODE_ONLY(onClosed), METHODS(skip));

void PlaceholderVideo::onFrame() {
    played += Clock::realFrameTime();
    progressBar->setFillAmount(played / length);
    if (played >= length) close(true);
}

void PlaceholderVideo::close(bool completed) {
    object->setActive(false);
    destroy(object);
    report(completed);
}

// Empties the callback before calling it, so onDestroy after a close reports nothing more.
void PlaceholderVideo::report(bool completed) {
    if (onClosed) std::exchange(onClosed, nullptr)(completed);
}

bool PlaceholderNetwork::hasRewardedVideo() const { return !card && Http::isOnline(); }

void PlaceholderNetwork::showRewardedVideo(std::function<void(bool)> onClosed) {
    card = clone(loadTemplate("services/placeholder_video"));
    card->setName("Placeholder Video");
    card->get<PlaceholderVideo>()->onClosed = std::move(onClosed);
}

} // namespace platform
