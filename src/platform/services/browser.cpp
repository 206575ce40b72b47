/*
 * Checks an address, hands it to the system's opener and notes it in an app-wide list. Both open
 * and canShow trim before they test the scheme, because hasScheme refuses control characters and
 * would turn down a trailing line end. A store page is a prefix from the settings plus a package
 * id, sent through open like the rest.
 */
#include "platform/services/browser.h"

#include "platform/data/trimmed.h"
#include "platform/scene/app.h"
#include "platform/services/service_settings.h"
#include "platform/services/url.h"

#include <SDL.h>

namespace platform {
namespace {

struct History {
    List<std::string> addresses;
};

bool isWebAddress(const std::string& address) { return hasScheme(address, {"http", "https"}); }
bool isStoreAddress(const std::string& address) { return hasScheme(address, {"market", "amzn", "itms-apps"}); }

} // namespace

bool Browser::canShow(std::string_view url) {
    const std::string address = trimmed(url);
    return isWebAddress(address) || (appSettings().touch && isStoreAddress(address));
}

bool Browser::open(std::string_view url) {
    const std::string address = trimmed(url);
    if (address.empty()) return false;
    if (!isWebAddress(address) && !isStoreAddress(address)) {
        logWarning(fmt::format("Not opened, since it is no web or store address: {:?}", address));
        return false;
    }
    // The address reaches the system's opener as a single argument, not as a command line.
    if (!appSettings().headless && SDL_OpenURL(address.c_str()) != 0) {
        logWarning(fmt::format("Cannot open {}: {}", address, SDL_GetError()));
        return false;
    }
    // Reached only when the opener took the address or the run is headless, so refused and failed
    // ones are not listed.
    appWide<History>().addresses.add(address);
    return true;
}

bool Browser::openStorePage(const std::string& packageId) {
    const std::string& prefix = serviceSettings().storePagePrefix;
    return !prefix.empty() && !packageId.empty() && open(prefix + packageId);
}

const List<std::string>& Browser::opened() { return appWide<History>().addresses; }

} // namespace platform
