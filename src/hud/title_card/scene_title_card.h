#pragma once

#include "game.h"

namespace game {

class menuPause;

/// The card that opens a scene: what the scene shows and which keys to try. It comes once a visit, after the fade
/// from black and never over a menu, and goes after a few seconds, as soon as a menu opens, or at the player's first
/// key, pad button or touch: also one that comes before the card, which then does not come over the game begun. A
/// press that opens or closes a menu is the menu's. The player keeps playing meanwhile, so a key that sends the card
/// away also does its own work.
class sceneTitleCard : public Component {
public:
    // Settings.

    Ref<SceneObject> card;     ///< The panel that is shown; hidden at start.
    Ref<SceneObject> keysLine; ///< Hidden while touch controls are in use, which have no keys.
    float openDelay = 1;       ///< s of real time between the scene's start and the card
    float showSeconds = 8;     ///< s of real time that it stays at most
    Ref<menuPause> pauseManager; ///< The first player's; found when not set.

    // State.

    bool cardShown = false; ///< It has come, or been sent away before it came, in this visit.
    bool cardOpen = false;
    bool menuWasOpen = false; ///< In the frame before.

    /// Hides it, or keeps it from coming, for the rest of the visit.
    void closeCard();

    void onStart() override;
    /// Watches the presses from the visit's first frame, after the menus have taken theirs.
    void onLateFrame() override;

private:
    Sequence showOnce();
    bool menuOpen() const;
    static bool anyPress();

    SequenceHandle showing;
};

} // namespace game
