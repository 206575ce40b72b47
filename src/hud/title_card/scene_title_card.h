#pragma once

#include "game.h"
#include "platform/input/key.h"

namespace game {

class inputManager;
class menuPause;

/// The card that opens a scene: what the scene shows and which keys or pad buttons to try. It comes once a visit,
/// after the fade from black and never over a menu, and goes after a few seconds, as soon as a menu opens, or at the
/// player's first key, pad button or touch: also one that comes before the card, which then does not come over the
/// game begun. That first key or button only sends the card away: it is held back from the player's controls until it
/// is released. A press that opens or closes a menu is the menu's, and a key that the menus and help pages alone
/// answer is theirs.
class sceneTitleCard : public Component {
public:
    // Settings.

    Ref<SceneObject> card;           ///< The panel that is shown; hidden at start.
    /// The lines of keys and pad buttons, hidden while touch controls are in use and no pad is.
    Ref<SceneObject> controls;
    float openDelay = 1;             ///< s of real time between the scene's start and the card
    float showSeconds = 8;           ///< s of real time that it stays at most
    Ref<menuPause> pauseManager;     ///< The first player's; found when not set.
    Ref<inputManager> catalogue;     ///< The scene's actions and their keys; found when not set.
    std::string menuGroup = "Menus"; ///< The catalogue's group of the actions that open and close menus.

    // State.

    bool cardShown = false; ///< It has come, or been sent away before it came, in this visit.
    bool cardOpen = false;

    /// Hides it, or keeps it from coming, for the rest of the visit.
    void closeCard();

    void onStart() override;
    /// Takes the first press of the visit before the player's controls read it.
    void onFrame() override;
    /// Sends the card away at a key of the menus that has opened none.
    void onLateFrame() override;

private:
    Sequence showOnce();
    void showControlsInUse() const;
    bool menuOpen() const;
    bool isMenusKey(Key key) const;

    SequenceHandle showing;
    bool menusKeyPressed = false; ///< In this frame, with no menu open before it.
};

} // namespace game
