#pragma once

#include "sound/sound_book.h"

namespace bake::sound {

struct Note {
    double start = 0;  ///< in bars
    double length = 0; ///< in bars
    int semitones = 0; ///< above the A of 440 Hz
    float gain = 1;
};

/// Every note of the track. A pattern that is shorter than a section repeats to fill it.
std::vector<Note> notesOf(const Track& track, int sectionBars);

} // namespace bake::sound
