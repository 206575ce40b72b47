#pragma once

#include "core/recipe.h"
#include "sound/samples.h"

namespace bake::video {

/// The sounds that a video recipe's "sound" lays under its pictures, each at its time, over the whole length; empty
/// when it has none.
sound::Samples soundTrack(Recipe& recipe, float seconds);

} // namespace bake::video
