#pragma once

#include "game.h"

namespace game {

class electronicDevice;
class playerInputManager;

/// Writes a line of hints into the text beside it, each after the key or pad button that its action has now, in the
/// chosen language. Under touch controls the hints stand alone: the buttons on the screen show what they do.
class ActionHints : public Component {
public:
    struct Hint {
        std::string action; ///< Of the catalogue. Without one the text stands alone.
        std::string text;   ///< A key of the language files.
    };

    /// Without one, the scene's first player's.
    Ref<playerInputManager> playerInput;
    /// For a line that a device shows: while a player uses it, his bindings in place of `playerInput`'s.
    Ref<electronicDevice> device;
    List<Hint> hints;

    void onStart() override;
    void onFrame() override;
};

} // namespace game
