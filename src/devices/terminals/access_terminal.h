#pragma once

#include "game.h"

namespace game {

/// A keypad terminal. So far it only holds its code, which a hack panel counts out.
class accessTerminal : public Component {
public:
    std::string code;
};

} // namespace game
