/*
 * Offers the game for sharing through a plugin whose class the service settings name. The plugin
 * is looked up at each use, and the same test guards both the press and the buttons that depend on
 * sharing.
 */
#include "frontend/prompts/share.h"

#include "frontend/device.h"
#include "frontend/prompts/links.h"
#include "platform/services/sharing.h"

namespace game {

namespace {

SharePlugin plugin() { return findSharePlugin(serviceSettings().sharePluginClass); }

} // namespace

COMPONENT(Share, METHODS(share_game));

// The platform is tested first, so elsewhere no plugin is looked up.
bool Share::isPossible() { return onAndroid() && plugin(); }

void Share::onStart() {
    if (onAndroid()) logInfo(plugin() ? "sharePluginClass is not null" : "sharePluginClass is null");
}

void Share::share_game() {
    if (!isPossible()) return;
    logInfo("share call start");
    plugin()(serviceSettings().gameTitle, "Real awesome game",
             "Try this game as a challenge " + links::all().rate_us_link);
    logInfo("share call end");
}

} // namespace game
