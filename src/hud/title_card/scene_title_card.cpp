#include "hud/title_card/scene_title_card.h"

#include "common/references.h"
#include "foundation/menu/menu_pause.h"
#include "platform/input/input.h"

namespace game {

COMPONENT(sceneTitleCard, FIELDS(card, keysLine, (openDelay, "s", 0), (showSeconds, "s", 0), pauseManager),
          STATE(cardShown, cardOpen, menuWasOpen), METHODS(closeCard));

void sceneTitleCard::onStart() {
    fillFromScene(pauseManager);
    card->setActive(false);
    if (!cardShown) restart(showing, showOnce());
}

void sceneTitleCard::onLateFrame() {
    const bool menu = menuOpen();
    if (anyPress() && !menu && !menuWasOpen) closeCard();
    menuWasOpen = menu;
}

/// Real time, since a menu or a tutorial may stop the clock.
Sequence sceneTitleCard::showOnce() {
    co_await realSeconds(openDelay);
    while (menuOpen())
        co_await nextFrame();
    cardShown = true;
    cardOpen = true;
    if (keysLine) keysLine->setActive(!pauseManager || !pauseManager->isUsingTouchControls());
    card->setActive(true);
    const float closesAt = Clock::realNow() + showSeconds;
    while (Clock::realNow() < closesAt && !menuOpen())
        co_await nextFrame();
    closeCard();
}

void sceneTitleCard::closeCard() {
    showing.stop();
    cardShown = true;
    cardOpen = false;
    card->setActive(false);
    // Nothing is left to watch for in this visit.
    setEnabled(false);
}

/// The pause menu, the player's menus, a full-screen menu of another component, or a device in use.
bool sceneTitleCard::menuOpen() const {
    if (!pauseManager) return false;
    return pauseManager->gamePaused || pauseManager->playerMenuActive || pauseManager->usingSubMenu ||
           !pauseManager->inGameWindowOpened();
}

/// Any key, mouse or pad button that went down in this frame, or a finger that touched down.
bool sceneTitleCard::anyPress() {
    for (const Key key : allKeys())
        if (Input::pressed(key)) return true;
    return Input::touches().any([](const Touch& touch) { return touch.phase == TouchPhase::began; });
}

} // namespace game
