#pragma once

#include "game.h"

namespace game {

/// Which way a unit faces, as the player sees it. The camera looks along -z, so Left is the world's +x.
enum class DIRECTION { Right = -1, Left = 1, Up = 2, Down = -2 };

/// The sign of the world's x in front of a unit.
constexpr float signOf(DIRECTION direction) { return static_cast<float>(direction); }
constexpr DIRECTION opposite(DIRECTION direction) { return static_cast<DIRECTION>(-static_cast<int>(direction)); }
constexpr DIRECTION directionOfStick(float x) { return x > 0 ? DIRECTION::Right : DIRECTION::Left; }

inline DIRECTION directionToward(Ref<SceneObject> from, Ref<SceneObject> to) {
    return to->position().x > from->position().x ? DIRECTION::Left : DIRECTION::Right;
}

} // namespace game
