#include "frontend/prompts/share.h"

#include "frontend/device.h"
#include "frontend/prompts/links.h"
#include "platform/services/sharing.h"

namespace game {

COMPONENT(Share, METHODS(share_game));

void Share::share_game() {
    if (!onAndroid()) return;
    logInfo("share call start");
    shareText(serviceSettings().gameTitle, "Real awesome game",
              "Try this game as a challenge " + links::all().rate_us_link);
    logInfo("share call end");
}

} // namespace game
