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
};

} // namespace game
