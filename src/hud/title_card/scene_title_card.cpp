#include "hud/title_card/scene_title_card.h"

#include "common/references.h"
#include "foundation/input/input_manager.h"
#include "foundation/menu/menu_pause.h"
#include "platform/input/input.h"

namespace game {

// Before the input manager, the menus and the player's action lists, which read the keys in their frame callbacks.
COMPONENT(sceneTitleCard, ORDER(-3),
          FIELDS(card, controls, (openDelay, "s", 0), (showSeconds, "s", 0), pauseManager, catalogue, menuGroup),
          STATE(cardShown, cardOpen), METHODS(closeCard));

namespace {

/// A pad button counts alike on every pad: the catalogue binds a button, not a pad.
bool binds(const inputManager::Axes& action, Key key) {
    if (!isPadKey(key)) return action.key == key;
    return static_cast<int>(action.joystickButton) == padButtonNumber(key);
}

bool touchedDown(const Touch& touch) { return touch.phase == TouchPhase::began; }

} // namespace

void sceneTitleCard::onStart() {
    fillFromScene(pauseManager, catalogue);
    card->setActive(false);
    if (!cardShown) restart(showing, showOnce());
}

void sceneTitleCard::onFrame() {
    // The menu's own press, which closes it or which one of its buttons took in this frame's pointer events.
    if (menuOpen()) return;
    bool sentAway = Input::touches().any(touchedDown);
    for (const Key key : allKeys()) {
        if (!Input::pressed(key)) continue;
        if (isMenusKey(key)) {
            menusKeyPressed = true;
            continue;
        }
        Input::holdBack(key);
        sentAway = true;
    }
    if (sentAway) closeCard();
}

void sceneTitleCard::onLateFrame() {
    if (std::exchange(menusKeyPressed, false) && !menuOpen()) closeCard();
}

/// Real time, since a menu or a tutorial may stop the clock.
Sequence sceneTitleCard::showOnce() {
    co_await realSeconds(openDelay);
    while (menuOpen())
        co_await nextFrame();
    cardShown = true;
    cardOpen = true;
    showControlsInUse();
    card->setActive(true);
    const float closesAt = Clock::realNow() + showSeconds;
    while (Clock::realNow() < closesAt && !menuOpen()) {
        co_await nextFrame();
        showControlsInUse();
    }
    closeCard();
}

/// Touch controls have neither keys nor buttons to name, but a pad may be in use beside them, as on a tablet, and
/// plugged in while the card is up: its buttons are named then, as the hint below asks for one.
void sceneTitleCard::showControlsInUse() const {
    if (!controls) return;
    const bool touchControls = pauseManager && pauseManager->isUsingTouchControls();
    controls->setActive(!touchControls || Input::lastDevice() == InputDevice::pad);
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

/// A help page's key, or one that the catalogue binds to actions of the menu group and of no other. A key shared with
/// play, such as a pad's bumpers, would act in play as well.
bool sceneTitleCard::isMenusKey(Key key) const {
    if (key == menuPause::controlsHelpKey || key == menuPause::movesHelpKey) return true;
    if (!catalogue) return false;
    bool bound = false;
    for (const inputManager::multiAxes& group : catalogue->multiAxesList) {
        if (!group.axes.any([key](const inputManager::Axes& action) { return binds(action, key); })) continue;
        if (group.axesName != menuGroup) return false;
        bound = true;
    }
    return bound;
}

} // namespace game
