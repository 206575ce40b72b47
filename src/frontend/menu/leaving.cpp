// The main menu's ways out of the game: quitting, rating, sharing and links.

#include "common/showing.h"
#include "frontend/menu/main_menu_1.h"
#include "frontend/panels.h"
#include "frontend/prompts/links.h"
#include "frontend/prompts/share.h"
#include "platform/services/browser.h"
#include "platform/storage/preferences.h"

namespace game {

namespace {

// Values of the stored answer to the rating question. The last two are also what yes_or_no
// accepts.
constexpr int notAsked = -1, declined = 0, willing = 1;

void clickAndOpen(const std::string& link) {
    playClick();
    Browser::open(link);
}

} // namespace

// An open question is asked once a visit; leaving again without answering it quits, because once
// is then set. A willing player gets the rating panel at every exit, and a stored refusal quits
// directly.
void main_menu_1::exit_rate() {
    setActiveIfPresent(MainMenuCharacter, false);
    const int answer = Preferences::getInt("yes_no_rate_us");
    if (answer == notAsked && !std::exchange(once, true))
        want_to_rate->setActive(true);
    else if (answer == willing)
        show_pop_up();
    else
        quitApp();
}

void main_menu_1::yes_or_no(int temp) {
    // Any other number is ignored: nothing is stored and the question stays on screen.
    if (temp != declined && temp != willing) return;
    want_to_rate->setActive(false);
    Preferences::setInt("yes_no_rate_us", temp);
    temp == willing ? show_pop_up() : quitApp();
}

void main_menu_1::rate_us_main_menu() {
    // Records that the link was pressed, not that a rating was given.
    Preferences::setInt("rate_us_pressed", 1);
    clickAndOpen(links::all().rate_us_link);
}

void main_menu_1::close_btn_rate_us() {
    playClick();
    quitApp();
}

// Ends in close_btn_rate_us, so it plays the click and quits. Sharing itself does not quit.
void main_menu_1::close_share_btn() {
    share_panel->setActive(false);
    close_btn_share_us();
}

void main_menu_1::simple_share() {
    findComponent<Share>()->share_game();
    playClick();
}

void main_menu_1::more_game_pressed() { clickAndOpen(links::all().more_games_link); }

void main_menu_1::more_game_pressed_1() { clickAndOpen(links::all().more_games_link1); }

void main_menu_1::privacy_link() { clickAndOpen(links::all().privacy_link); }

void main_menu_1::fb_link() { playClick(); }

} // namespace game
