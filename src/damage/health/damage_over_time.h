#pragma once

#include "game.h"

namespace game {

/// Damage over time, as characters and vehicles take it: after `delay` seconds, `hurt` once every `rate` seconds, for
/// `duration` seconds or, with `toDeath`, for as long as `alive` holds as well.
Sequence hurtOverTime(float delay, float duration, float rate, bool toDeath, std::function<bool()> alive,
                      std::function<void()> hurt);

} // namespace game
