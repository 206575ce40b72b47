#pragma once

#include "game.h"

namespace game {

/// Plays a named sound that moves with its object.
class PlaySFXOnStart : public Component {
public:
    std::string sfx;

    void onStart() override;
};

} // namespace game
