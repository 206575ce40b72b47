/*
 * Synthesises one layer: a Voice adds up its partials, sends the sum through the mouth and sweep
 * filters in series, and multiplies by the envelope at the end. renderOscillator runs the voice
 * once for the centre and twice more when the layer is detuned. Phases are counted in turns and
 * steps in turns per frame, while pitch, level and filter tuning are refreshed once every
 * controlFrames. Noise, roughness and random phases draw from the caller's Dice, so adding or
 * moving a draw changes whatever is rendered after it.
 */
#include "sound/oscillator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace bake::sound {

namespace {

constexpr float turn = 2 * std::numbers::pi_v<float>;
/// Frames between two looks at glides and wobbles.
constexpr size_t controlFrames = 16;

using Formants = std::array<float, 5>;
constexpr Formants formantWidths = {110, 120, 170, 250, 300};

/// The resonances of a man's mouth, in Hz.
Formants formantsOf(char vowel) {
    switch (vowel) {
    case 'a': return {780, 1220, 2600, 3500, 4500};
    case 'e': return {560, 1800, 2500, 3500, 4500};
    case 'i': return {320, 2200, 2950, 3600, 4500};
    case 'o': return {540, 880, 2450, 3400, 4500};
    case 'u': return {350, 850, 2300, 3300, 4500};
    case 'y': return {620, 1220, 2450, 3400, 4500};
    default: throw std::runtime_error(std::string("unknown vowel '") + vowel + "'");
    }
}

float timeOf(size_t frame) { return float(frame) / sampleRate; }

/// A falling ramp whose jump is rounded over two samples, which keeps high notes from aliasing.
float sawAt(double phase, float step) {
    const auto place = float(phase - std::floor(phase));
    float value = 1 - 2 * place;
    // Both corrections are squares that reach 0 at one step from the jump and 1 at the jump
    // itself, so the ramp passes through 0 there. With a step of 0.1, place 0.05 gives 0.9 - 0.25
    // = 0.65.
    if (place < step) value -= (1 - place / step) * (1 - place / step);
    if (place > 1 - step) value += (1 - (1 - place) / step) * (1 - (1 - place) / step);
    return value;
}

// The whole turns are dropped while the phase is still a double, because a float would lose
// precision as the phase grows.
float sineAt(double phase) { return std::sin(turn * float(phase - std::floor(phase))); }

class Voice {
public:
    Voice(const Layer& layer, const Playing& playing, Dice& dice)
        : layer(layer), playing(playing), dice(dice), length(layer.length > 0 ? layer.length : playing.seconds) {
        // Progress along the glides is time divided by length, so a length of 0 cannot be allowed
        // through.
        if (length <= 0) throw std::runtime_error("a layer needs a length");
    }

    /// `offPitch` multiplies the pitch.
    std::vector<float> render(float offPitch) {
        std::vector<float> channel(framesIn(length + layer.release));
        for (size_t index = 0; index < layer.partials.size(); ++index)
            addPartial(channel, layer.partials[index] * offPitch, float(index));
        if (!layer.vowels.empty()) shapeByMouth(channel);
        sweep(channel, layer.lowpass, &Filter::Output::low);
        sweep(channel, layer.highpass, &Filter::Output::high);
        sweep(channel, layer.bandpass, &Filter::Output::band);
        // The envelope comes last so that the ringing of the filters fades with the release as
        // well.
        for (size_t i = 0; i < channel.size(); ++i)
            channel[i] *= envelope(timeOf(i));
        return channel;
    }

private:
    float decay(float time) const {
        // With a halfLife of 0.5 s the level is 0.25 one second after the attack. It stays at 1
        // during the attack.
        return layer.halfLife > 0 ? std::exp2(-std::max(time - layer.attack, 0.f) / layer.halfLife) : 1;
    }

    float envelope(float time) const {
        const float rise = time < layer.attack ? time / layer.attack : 1;
        const float fall = time > length ? std::max(1 - (time - length) / layer.release, 0.f) : 1;
        // The cosine starts at 1, so a layer begins at full level and sinks to 1 - depth half a
        // cycle later.
        const float tremolo = 1 - layer.tremolo.depth * (0.5f - 0.5f * std::cos(turn * layer.tremolo.rate * time));
        return rise * fall * decay(time) * tremolo;
    }

    float waveAt(double phase, float step) {
        switch (layer.wave) {
        case Wave::sine: return sineAt(phase);
        case Wave::triangle: return 4 * std::abs(float(phase - std::round(phase))) - 1;
        case Wave::saw: return sawAt(phase, step);
        // Two ramps half a turn apart cancel to a flat line: at phase 0.25 they give 0.5 - -0.5 =
        // 1, at 0.75 -0.5 - 0.5 = -1.
        case Wave::square: return sawAt(phase, step) - sawAt(phase + 0.5, step);
        case Wave::noise: return dice.signedUnit();
        // The step is the chance of a click in each frame, so a pitch of 440 gives about 440
        // clicks a second.
        case Wave::crackle: return dice.unit() < step ? dice.signedUnit() : 0;
        }
        return 0;
    }

    void addPartial(std::vector<float>& channel, float multiple, float rank) {
        // Detuned voices start at random phases, so that they do not all begin in step.
        double phase = layer.detune > 0 ? dice.unit() : 0;
        float step = 0;
        float level = 0;
        float bend = 0;
        float unevenness = 0;
        for (size_t i = 0; i < channel.size(); ++i) {
            if (i % controlFrames == 0) {
                const float time = timeOf(i);
                // Moves a tenth of the way towards a new random target at each look, which turns
                // white noise into a slow drift.
                unevenness += (dice.signedUnit() * 4 * layer.rough - unevenness) * 0.1f;
                const float waver = layer.vibrato.depth * sineAt(layer.vibrato.rate * time) + unevenness * 0.12f;
                step = layer.pitch.at(time / length) * playing.pitch * multiple * (1 + waver) / sampleRate;
                // Partials above 0.45 of the sample rate, about 19.8 kHz, are muted before they
                // can fold back as false tones. Higher ranks start quieter and fade faster: once
                // decay is 0.5, rank 2 stands at 0.5^0.6 / 2, about 0.33.
                level = step > 0.45f ? 0 : std::pow(decay(time), rank * 0.3f) / (1 + rank * 0.5f) * (1 + unevenness);
                // Dividing by a full turn converts the depth from radians to the turns in which
                // the phase is counted.
                bend = layer.modulation * decay(time) / turn;
            }
            const double bent = bend > 0 ? phase + bend * sineAt(phase * layer.modulationRatio) : phase;
            channel[i] += (waveAt(bent, step) + layer.breath * dice.signedUnit()) * level;
            // The phase runs on without wrapping, because a wrap would make the modulator jump at
            // ratios that are not whole.
            phase += step;
        }
    }

    void sweep(std::vector<float>& channel, const Glide& glide, float Filter::Output::*output) const {
        if (!glide) return;
        Filter filter;
        for (size_t i = 0; i < channel.size(); ++i) {
            // Frame 0 tunes the filter before its first step. During the release the progress
            // exceeds 1, where the glide holds its last point.
            if (i % controlFrames == 0) filter.tune(glide.at(timeOf(i) / length) * playing.colour, layer.resonance);
            channel[i] = filter.step(channel[i]).*output;
        }
    }

    void shapeByMouth(std::vector<float>& channel) const {
        // A throat changes far less in size than a voice does in pitch.
        const float throat = std::pow(playing.colour, 0.35f);
        // The five resonances act one after another on the same channel, each gliding through its
        // own frequency of the vowels: for "ai" the first moves from 780 to 320 Hz, scaled by the
        // throat.
        for (size_t formant = 0; formant < formantWidths.size(); ++formant) {
            Glide glide;
            for (const char vowel : layer.vowels)
                glide.points.push_back(formantsOf(vowel)[formant] * throat);
            Filter filter;
            for (size_t i = 0; i < channel.size(); ++i) {
                if (i % controlFrames == 0) {
                    const float hertz = glide.at(timeOf(i) / length);
                    // Resonance is centre frequency over width: 780 Hz at a width of 110 gives
                    // about 7.1.
                    filter.tune(hertz, hertz / formantWidths[formant]);
                }
                channel[i] = filter.step(channel[i]).low;
            }
        }
        // A real mouth has further resonances, which lift the treble.
        Filter treble;
        treble.tune(3000, 0.6f);
        for (float& sample : channel)
            sample += 9 * treble.step(sample).high;
    }

    const Layer& layer;
    const Playing& playing;
    Dice& dice;
    float length;
};

} // namespace

Samples renderOscillator(const Layer& layer, const Playing& playing, Dice& dice) {
    Voice voice(layer, playing, dice);
    const std::vector<float> centre = voice.render(1);
    Samples samples{centre, centre};
    // Without detune both ears are identical. With 0.005 at 440 Hz, 437.8 Hz goes left and 442.2
    // Hz right; the braces guarantee that the left voice takes its random numbers first.
    if (layer.detune > 0) samples.mix({voice.render(1 - layer.detune), voice.render(1 + layer.detune)}, 0, 1);
    samples.normalise(1);
    return samples;
}

} // namespace bake::sound
