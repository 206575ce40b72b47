#pragma once

#include "core/value.h"

#include <map>
#include <string>
#include <vector>

/// What a file in content/sounds says. docs/sounds.md explains the format.
namespace bake::sound {

/// A frequency in Hz that glides through its points, spread evenly over a layer's length. Empty when unused.
struct Glide {
    std::vector<float> points;

    explicit operator bool() const { return !points.empty(); }
    float at(float progress) const;
};

struct Wobble {
    float rate = 0;  ///< Hz
    float depth = 0; ///< 0..1
};

struct Repeat {
    int count = 1;
    float every = 0;   ///< seconds
    float scatter = 0; ///< random share of `every` added to each start
    float fade = 1;    ///< each one's gain relative to the one before
    float rise = 1;    ///< each one's pitch relative to the one before
    float vary = 0;    ///< random pitch spread, in octaves either way
};

enum class Wave { sine, triangle, saw, square, noise, crackle };

/// An oscillator with its filters and envelope, or another sound of the file.
struct Layer {
    std::string use;     ///< the part or sound to play in place of an oscillator
    float transpose = 1; ///< multiplies every frequency
    float at = 0;        ///< start, in seconds
    float gain = 1;      ///< an oscillator's peak, whatever its filters take away
    Repeat repeat;

    Wave wave = Wave::sine;
    Glide pitch{{440}};             ///< for crackle, clicks a second; in an instrument, 440 is the note played
    std::vector<float> partials{1}; ///< multiples of the pitch; later ones are quieter and die sooner
    float detune = 0;               ///< above 0, two more voices this share off pitch, to the left and right
    float modulationRatio = 1;      ///< frequency modulation: the modulator's pitch over the carrier's
    float modulation = 0;           ///< its depth in radians; fades with the layer
    float breath = 0;               ///< noise mixed in before the filters
    float rough = 0;                ///< random unevenness of pitch and level, as of a strained voice
    Wobble vibrato;
    Wobble tremolo;

    std::string vowels; ///< a mouth shape gliding through these of "aeiouy" (y as in "uh")
    Glide lowpass;
    Glide highpass;
    Glide bandpass;
    float resonance = 0.7f;

    float length = 0;      ///< seconds; 0 is as long as the note or the loop
    float attack = 0.001f; ///< seconds
    float halfLife = 0;    ///< seconds after the attack in which the level halves; 0 sustains
    float release = 0.02f; ///< seconds of fade after `length`
};

/// One instrument's line through a tune.
struct Track {
    std::string use;
    /// A pattern is one line of bars, or a list of such lines.
    std::map<std::string, std::vector<std::string>> patterns;
    std::vector<std::string> order; ///< a pattern's name for each section, "." for silence
    float gain = 1;
    float pan = 0;    ///< -1 left to 1 right
    float echo = 0;   ///< level of the first dotted-eighth echo
    float reverb = 0; ///< level of the reverberation
    float pump = 0;   ///< how far the level dips on each beat, to make room for the drum
};

struct Sound {
    std::vector<Layer> layers;
    std::vector<Track> tracks;
    float tempo = 120; ///< beats a minute, four to a bar
    int sectionBars = 4;

    int variants = 1;
    float vary = 0.12f; ///< pitch spread of the variants, in octaves either way
    bool loop = false;
    float length = 0;   ///< seconds of a loop without tracks
    float drive = 0;    ///< saturation: 1 is gentle, 5 harsh
    float reverb = 0;   ///< level of the reverberation
    float room = 0.6f;  ///< seconds in which it dies away
    float peak = 0.85f; ///< the file's highest sample
};

struct SoundBook {
    std::map<std::string, Sound> parts; ///< only used by others
    std::map<std::string, Sound> sounds;

    const Sound& find(const std::string& name) const;
};

/// Throws on a key, wave or value that it does not know.
SoundBook readSoundBook(const Value& root);

} // namespace bake::sound
