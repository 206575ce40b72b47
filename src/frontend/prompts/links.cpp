/*
 * Publishes one app-wide set of addresses for the rate, more-games and privacy buttons, and hides
 * objects whose address or service is unavailable. A links component fills its empty fields from
 * the service settings, then publishes by store, with iOS overriding the choice. NeedsLink tests
 * what has been published each time its object is enabled.
 */
#include "frontend/prompts/links.h"

#include "frontend/device.h"
#include "frontend/prompts/share.h"
#include "platform/services/ads.h"
#include "platform/services/browser.h"

namespace game {

namespace {

// An empty prefix or id gives an empty address rather than half of one; otherwise the id is
// appended to the prefix.
std::string iosStorePage(const std::string& id) {
    const std::string& prefix = serviceSettings().iosStorePagePrefix;
    return prefix.empty() || id.empty() ? "" : prefix + id;
}

} // namespace

ENUM(links::game_for, android, amazon);
COMPONENT(links, ORDER(-1),
          FIELDS(plate_form, android_app_link, android_more_games, ios_rate_app, ios_more_app, amazon_app_link,
                 amazon_more_games));

void links::onCreate() {
    if (android_app_link.empty()) android_app_link = serviceSettings().rateLink;
    if (android_more_games.empty()) android_more_games = serviceSettings().moreGamesLink;
    all().privacy_link = serviceSettings().privacyLink;
    // Only here, since an address from the server may have replaced it by the start.
    if (plate_form == game_for::android) all().more_games_link1 = android_more_games;
    publish();
}

// Runs at creation and again at the start, so it must stay repeatable: it derives the addresses
// from the fields alone.
void links::publish() const {
    const bool android = plate_form == game_for::android;
    all().rate_us_link = android ? android_app_link : amazon_app_link;
    all().more_games_link = android ? android_more_games : amazon_more_games;
    // The Android or Amazon addresses set above stand unless the device runs iOS, where both are
    // replaced whatever plate_form says.
    if (!onIos()) return;
    all().rate_us_link = iosStorePage(ios_rate_app);
    all().more_games_link = all().more_games_link1 = iosStorePage(ios_more_app);
}

void openStorePage(const std::string& packageId) {
    onIos() ? Browser::open(iosStorePage(packageId)) : Browser::openStorePage(packageId);
}

/// Hides a button or a dialog that would lead nowhere.
class NeedsLink : public Component {
public:
    enum class Link { rate, privacy, adPrivacy, share, video };

    Link link = Link::rate;
    EventList onHidden;

    void onEnable() override {
        if (leadsSomewhere()) return;
        object->setActive(false);
        // Raised after the object is inactive, so handlers already find it hidden.
        onHidden();
    }

private:
    bool leadsSomewhere() const {
        switch (link) {
        case Link::rate: return Browser::canShow(links::all().rate_us_link);
        case Link::privacy: return Browser::canShow(links::all().privacy_link);
        case Link::adPrivacy: return Browser::canShow(serviceSettings().adPrivacyLink);
        case Link::share: return Share::isPossible();
        case Link::video: return Ads::isRewardedVideoAvailable();
        }
        // Reached only if link holds a value outside the enumeration.
        return false;
    }
};

ENUM(NeedsLink::Link, rate, privacy, adPrivacy, share, video);
COMPONENT(NeedsLink, FIELDS(link, onHidden));

} // namespace game
