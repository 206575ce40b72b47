/*
 * Destroys its object LifeTime seconds after the start, by a delayed call to DestroyGO.
 */
#pragma once

#include "game.h"

namespace game {

class TimeToLive : public Component {
public:
    float LifeTime = 1; ///< Seconds.

    void DestroyGO() { destroy(object); }

    void onStart() override { callAfter(LifeTime, &TimeToLive::DestroyGO); }
};

} // namespace game
