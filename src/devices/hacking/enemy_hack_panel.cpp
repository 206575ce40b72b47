/*
 * Stands between a device and its `hackTerminal`: switching the panel on or off starts or stops an
 * attempt, and a reported result is passed on to one of two event lists. The terminal is looked up
 * in `onStart`, which must run before the other calls that use it.
 */
#include "devices/hacking/enemy_hack_panel.h"

#include "devices/hacking/hack_terminal.h"
#include "common/wired_events.h"

namespace game {

COMPONENT(enemyHackPanel, FIELDS(hackPanel, startHackFunction, correctHackedlyFunction, incorrectlyHackedFunction),
          STATE(usingDevice, hackTerinalManager),
          METHODS(activateHackPanel, setCorrectlyHackedState, setIncorrectlyHackedState, setHackResult,
                  disablePanelHack));

void enemyHackPanel::onStart() { hackTerinalManager = hackPanel->get<hackTerminal>(); }

void enemyHackPanel::activateHackPanel(bool state) {
    usingDevice = state;
    if (!state) {
        // During an attempt this counts as a failed hack; outside one it only stops the camera
        // mover.
        hackTerinalManager->stopHacking();
        return;
    }
    // Raised before the terminal decides, so also when it declines because it is already hacked.
    raiseIfWired(startHackFunction);
    hackTerinalManager->activeHack();
}

void enemyHackPanel::setCorrectlyHackedState() { raiseIfWired(correctHackedlyFunction); }

void enemyHackPanel::setIncorrectlyHackedState() { raiseIfWired(incorrectlyHackedFunction); }

void enemyHackPanel::setHackResult(bool state) {
    if (state)
        setCorrectlyHackedState();
    else
        setIncorrectlyHackedState();
}

void enemyHackPanel::disablePanelHack() { startSequence(slideBackLater()); }

Sequence enemyHackPanel::slideBackLater() {
    co_await seconds(1);
    // A terminal that was never opened ignores this.
    hackTerinalManager->moveHackTerminal(false);
}

} // namespace game
