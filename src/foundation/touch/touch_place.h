#pragma once

#include "game.h"

namespace game {

class menuPause;

/// Moves a widget to another place while the player's touch controls are in use, where at its own it would lie under
/// a stick or a button: the pickup lines, for one, go from over the move stick to beside it. Off touch controls it
/// stays where it was laid out.
class TouchPlace : public Component {
public:
    // Settings.

    Vec2 offset;                 ///< Its offset under touch controls, in its canvas's pixels.
    Ref<menuPause> pauseManager; ///< The player's, which knows whether touch controls are in use.

    // State.

    bool placedForTouch = false;

    void onStart() override;
    void onFrame() override;

private:
    Vec2 ownOffset; // as laid out
};

} // namespace game
