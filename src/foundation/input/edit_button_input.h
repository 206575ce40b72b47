#pragma once

#include "game.h"
#include "platform/ui/text.h"

namespace game {

/// One row of the rebinding menu.
class editButtonInput : public Component {
public:
    Ref<Text> actionNameText;
    Ref<Text> actionKeyText;
    std::string keyboardActionKey;
    std::string gamepadActionKey;
    int multiAxesIndex = 0; ///< The action's place in the catalogue.
    int axesIndex = 0;

    /// The name of the key or button that `actionKeyText` shows as a player reads it: the binding, or one captured
    /// and not yet saved. Empty while a capture is under way.
    std::string shownKey;
};

} // namespace game
