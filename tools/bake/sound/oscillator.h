#pragma once

#include "sound/samples.h"
#include "sound/sound_book.h"

namespace bake::sound {

/// How a sound is asked to play.
struct Playing {
    float pitch = 1;   ///< multiplies the oscillators' frequencies
    float colour = 1;  ///< multiplies the filters' frequencies
    float seconds = 0; ///< the length of layers that name none
};

/// The layer's oscillator through its filters and envelope, with a peak of 1.
Samples renderOscillator(const Layer& layer, const Playing& playing, Dice& dice);

} // namespace bake::sound
