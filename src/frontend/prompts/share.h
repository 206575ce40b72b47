#pragma once

#include "game.h"

namespace game {

/// Recommends the game through the device's share sheet, on Android only. One to a scene.
class Share : public Component {
public:
    static bool isPossible();

    void share_game();

    void onStart() override;
};

} // namespace game
