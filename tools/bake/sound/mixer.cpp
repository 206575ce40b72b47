/*
 * Renders a named recipe from a SoundBook into finished stereo samples. renderSound picks the
 * variant's pitch and random seed, then a Mixer builds the sound recursively, since tracks and
 * layers can name other sounds that go back through the same render. The recursion shares one
 * Dice, so the order of the random draws is part of the result. The final peak is set last, after
 * rumble removal and looping or trimming have changed the level.
 */
#include "sound/mixer.h"

#include "sound/oscillator.h"
#include "sound/score.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace bake::sound {

namespace {

double barSeconds(const Sound& sound) { return 4 * 60.0 / sound.tempo; }

double loopSeconds(const Sound& sound) {
    if (sound.tracks.empty()) return sound.length;
    // The first track can stand for the rest because renderTracks refuses tracks with differing
    // section counts. At tempo 120 a bar lasts 2 s, so three sections of 4 bars make 24 s.
    return barSeconds(sound) * sound.sectionBars * double(sound.tracks.front().order.size());
}

void pump(Samples& samples, double beatSeconds, float depth) {
    for (size_t i = 0; i < samples.size(); ++i) {
        const auto place = float(std::fmod(double(i) / sampleRate / beatSeconds, 1));
        // The dip comes in over the first fortieth of a beat, as a sudden drop would click, then
        // lets go along a fourth power: about 0.90 at place 0.025 and 0.06 at 0.5.
        const float dip = std::min(place * 40, 1.f) * std::pow(1 - place, 4.f);
        samples.left[i] *= 1 - depth * dip;
        samples.right[i] *= 1 - depth * dip;
    }
}

class Mixer {
public:
    Mixer(const SoundBook& book, unsigned seed) : book(book), dice(seed) {}

    /// With a peak of 1.
    Samples render(const std::string& name, const Playing& playing) {
        // Counts nested renders, so a recipe that leads back to itself stops at the ninth level
        // instead of overflowing the stack.
        if (++depth > 8) throw std::runtime_error("'" + name + "' uses itself");
        const Sound& sound = book.find(name);
        Samples mix = renderTracks(sound);
        for (const Layer& layer : sound.layers)
            addLayer(mix, layer, playing);
        if (sound.drive > 0) mix.saturate(sound.drive);
        if (sound.reverb > 0) mix.mix(mix.reverberation(sound.room), 0, sound.reverb);
        mix.normalise(1);
        --depth;
        return mix;
    }

private:
    void addLayer(Samples& mix, const Layer& layer, const Playing& playing) {
        const Repeat& repeat = layer.repeat;
        for (int index = 0; index < repeat.count; ++index) {
            const auto count = float(index);
            const float spread = std::exp2(repeat.vary * dice.signedUnit());
            const float factor = layer.transpose * std::pow(repeat.rise, count) * spread;
            const Playing shifted{playing.pitch * factor, playing.colour * factor, playing.seconds};
            // The random draws stand in statements of their own, spread before scatter, because
            // the arguments of one call may be evaluated in any order.
            const float start = layer.at + repeat.every * (count + repeat.scatter * dice.unit());
            mix.mix(layer.use.empty() ? renderOscillator(layer, shifted, dice) : render(layer.use, shifted),
                    framesIn(start), layer.gain * std::pow(repeat.fade, count));
        }
    }

    Samples renderTracks(const Sound& sound) {
        Samples mix;
        Samples room;
        for (const Track& track : sound.tracks) {
            if (track.order.size() != sound.tracks.front().order.size())
                throw std::runtime_error("the track of '" + track.use + "' has another number of sections");
            const Samples line = renderTrack(sound, track);
            mix.mix(line, 0, track.gain, track.pan);
            room.mix(line, 0, track.gain * track.reverb, track.pan);
        }
        if (room.size() > 0) mix.mix(room.reverberation(sound.room), 0, 1);
        return mix;
    }

    Samples renderTrack(const Sound& sound, const Track& track) {
        const double bar = barSeconds(sound);
        std::map<std::pair<int, size_t>, Samples> rendered;
        Samples line;
        for (const Note& note : notesOf(track, sound.sectionBars)) {
            // Notes with the same pitch and length in frames are rendered once. A new entry is
            // empty, which marks it as still to be rendered.
            Samples& samples = rendered[{note.semitones, framesIn(note.length * bar)}];
            if (samples.size() == 0)
                samples = render(track.use, {std::exp2(float(note.semitones) / 12), 1, float(note.length * bar)});
            line.mix(samples, framesIn(note.start * bar), note.gain);
        }
        // The echo comes before the pump, so the echoes dip on the beat too.
        if (track.echo > 0) line.addEcho(float(bar * 3 / 16), track.echo);
        if (track.pump > 0) pump(line, bar / 4, track.pump);
        return line;
    }

    const SoundBook& book;
    Dice dice;
    int depth = 0;
};

unsigned seedOf(const std::string& name, int variant) {
    auto seed = unsigned(variant);
    for (const unsigned char letter : name)
        seed = seed * 31 + letter;
    return seed;
}

} // namespace

Samples renderSound(const SoundBook& book, const std::string& name, int variant) {
    const Sound& sound = book.find(name);
    // Spreads the variants evenly over -1 to 1: three of them get -1, 0 and 1, which a vary of
    // 0.12 turns into factors of about 0.92, 1 and 1.09.
    const float place = sound.variants > 1 ? 2 * float(variant) / float(sound.variants - 1) - 1 : 0;
    const float factor = std::exp2(sound.vary * place);
    Samples samples = Mixer(book, seedOf(name, variant)).render(name, {factor, factor, sound.length});
    samples.removeRumble();
    if (sound.loop)
        samples.foldIntoLoop(framesIn(loopSeconds(sound)));
    else
        samples.trim();
    // Tested before normalise, which would otherwise lift a nearly silent result up to the full
    // peak.
    if (samples.peak() < 1e-6f) throw std::runtime_error("it is silent");
    samples.normalise(sound.peak);
    return samples;
}

} // namespace bake::sound
