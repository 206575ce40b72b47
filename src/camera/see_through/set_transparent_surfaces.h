#pragma once

#include "game.h"

namespace game {

/// Will fade what stands between a player's camera and character.
class setTransparentSurfaces : public Component {
public:
    bool checkSurfaceEnabled = true;

    void setCheckSurfaceEnabled(bool state);
};

} // namespace game
