/*
 * Turns one button into either a rating button or a more-games button, depending on a stored
 * answer. Label, pictures and address all derive from that same answer, which is read afresh at
 * each use, so a press follows the current choice even if it changed after the button was dressed.
 */
#include "frontend/prompts/rate_us_check.h"

#include "frontend/prompts/links.h"
#include "frontend/settings/language_changer_manager.h"
#include "platform/render/texture.h"
#include "platform/services/browser.h"
#include "platform/storage/preferences.h"
#include "platform/ui/button.h"

namespace game {

namespace {

bool hasDeclined() { return Preferences::getInt("yes_no_rate_us") == 0; }
const std::string& offeredLink() { return hasDeclined() ? links::all().more_games_link : links::all().rate_us_link; }

} // namespace

COMPONENT(rate_us_check, FIELDS(text, icon, SecondIcon, more_Games, SecondIconMoreGames, rate_us),
          METHODS(Do_Rate_Us_Things, call_listner));

void rate_us_check::onStart() {
    Do_Rate_Us_Things();
    if (!Browser::canShow(offeredLink())) object->setActive(false);
}

void rate_us_check::Do_Rate_Us_Things() {
    text = object->getInChildren<Text>(Search::includeHidden);
    if (text) text->text = translated(hasDeclined() ? "MORE GAMES" : "RATE US");
    // The pictures change only after a refusal; the icon also takes the new texture's own width
    // and height.
    if (hasDeclined() && icon) {
        icon->picture = more_Games;
        icon->widget()->setSize({static_cast<float>(more_Games->width), static_cast<float>(more_Games->height)});
    }
    if (hasDeclined() && SecondIcon) SecondIcon->picture = SecondIconMoreGames;
    EventList& onClick = object->get<Button>()->onClick;
    // This method runs at every enabling and at the start, so without clearing, the handlers would
    // pile up and one press would open the address several times.
    onClick.entries.clear();
    onClick.wire(RefBase(this), "call_listner");
}

void rate_us_check::call_listner() { Browser::open(offeredLink()); }

} // namespace game
