#pragma once

#include "game.h"

namespace game {

/// Values that all scenes share: `GameManager1::values().sound_volume`.
struct GameManager1 {
    float music_volume = 0.5f; ///< 0..1
    float sound_volume = 0.5f;
    int guns_no = 0; ///< The character being previewed.

    static GameManager1& values() { return appWide<GameManager1>(); }
};

} // namespace game
