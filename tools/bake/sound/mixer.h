#pragma once

#include "sound/samples.h"
#include "sound/sound_book.h"

namespace bake::sound {

/// The finished sound; `variant` counts from 0. The same recipe always gives the same samples.
Samples renderSound(const SoundBook& book, const std::string& name, int variant);

} // namespace bake::sound
