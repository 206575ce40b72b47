/*
 * Holds the stereo buffer's operations and the filter and reverberation beneath them. Both
 * channels of a Samples keep the same length, since size() looks at the left one alone. Mixing and
 * ringing effects lengthen the buffer, and foldIntoLoop or trim brings it back to its final
 * length.
 */
#include "sound/samples.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace bake::sound {

namespace {

class Delay {
public:
    explicit Delay(size_t frames) : line(frames) {}

    // The value pushed a full line ago. It has to be read before push, which overwrites that
    // place.
    float front() const { return line[place]; }

    void push(float value) {
        // Denormal numbers in a dying tail would slow the processor a hundredfold.
        line[place] = std::abs(value) < 1e-12f ? 0 : value;
        if (++place == line.size()) place = 0;
    }

private:
    std::vector<float> line;
    size_t place = 0;
};

/// Parallel damped comb filters into a chain of all-pass filters. `spread` makes the two ears differ.
std::vector<float> reverberate(const std::vector<float>& input, float seconds, size_t spread) {
    constexpr std::array<size_t, 8> combLengths = {1087, 1181, 1283, 1361, 1433, 1499, 1579, 1657};
    constexpr std::array<size_t, 4> diffuserLengths = {563, 439, 337, 223};
    std::vector<float> output(input.size() + framesIn(seconds));
    for (const size_t length : combLengths) {
        Delay comb(length + spread);
        // Chosen so that the echoes have fallen to a thousandth, or -60 dB, after `seconds`. For
        // 0.6 s the comb of 1087 frames keeps about 0.75 on each round.
        const float feedback = std::pow(0.001f, float(length) / (seconds * sampleRate));
        // A comb's energy grows as 1 / (1 - feedback²), so this share keeps the level of the eight
        // together steady whatever the room.
        const float share = std::sqrt((1 - feedback * feedback) / combLengths.size());
        float damped = 0;
        for (size_t i = 0; i < output.size(); ++i) {
            // The smoothing sits inside the feedback loop, so treble dies sooner than bass on each
            // round. The tiny offset keeps the value out of the denormal range.
            damped += (comb.front() - damped) * 0.55f + 1e-20f;
            output[i] += damped * share;
            comb.push((i < input.size() ? input[i] : 0) + damped * feedback);
        }
    }
    for (const size_t length : diffuserLengths) {
        Delay diffuser(length + spread);
        for (float& sample : output) {
            // The same factor fed forward and back with opposite signs leaves the level of each
            // frequency alone and only smears the echoes in time.
            const float fed = sample + diffuser.front() * 0.5f;
            sample = diffuser.front() - fed * 0.5f;
            diffuser.push(fed);
        }
    }
    return output;
}

void highpass(std::vector<float>& channel, float hertz) {
    Filter filter;
    filter.tune(hertz, 0.7f);
    for (float& sample : channel)
        sample = filter.step(sample).high;
}

} // namespace

void Filter::tune(float hertz, float resonance) {
    // The limit keeps the tangent's argument below a quarter turn, where it would run to infinity.
    slope = std::tan(std::numbers::pi_v<float> * std::min(hertz / sampleRate, 0.45f));
    damping = 1 / resonance;
}

Filter::Output Filter::step(float input) {
    // Solves the filter's feedback loop for the current frame directly instead of using the
    // previous frame's output. Band and low must then be taken from the old states before these
    // are updated.
    const float high = (input + 1e-15f - (damping + slope) * bandState - lowState) / (1 + slope * (damping + slope));
    const float band = slope * high + bandState;
    const float low = slope * band + lowState;
    bandState = slope * high + band;
    lowState = slope * band + low;
    return {low, band, high};
}

void Samples::resize(size_t frames) {
    left.resize(frames);
    right.resize(frames);
}

float Samples::peak() const {
    float highest = 0;
    for (size_t i = 0; i < size(); ++i)
        highest = std::max({highest, std::abs(left[i]), std::abs(right[i])});
    return highest;
}

void Samples::mix(const Samples& other, size_t start, float gain, float pan) {
    resize(std::max(size(), start + other.size()));
    // Keeps left² + right² constant: pan 0 gives 1 and 1, pan 0.7 about 0.55 and 1.30. Pan must
    // stay within -1 to 1, or a root turns into NaN.
    const float leftGain = gain * std::sqrt(1 - pan);
    const float rightGain = gain * std::sqrt(1 + pan);
    for (size_t i = 0; i < other.size(); ++i) {
        left[start + i] += other.left[i] * leftGain;
        right[start + i] += other.right[i] * rightGain;
    }
}

void Samples::normalise(float newPeak) {
    // The lower bound on the peak keeps silence silent instead of dividing by 0.
    const float gain = newPeak / std::max(peak(), 1e-9f);
    for (auto* channel : {&left, &right})
        for (float& sample : *channel)
            sample *= gain;
}

void Samples::saturate(float drive) {
    normalise(drive);
    for (auto* channel : {&left, &right})
        for (float& sample : *channel)
            sample = std::tanh(sample);
}

void Samples::removeRumble() {
    // Leaves 0.1 s for the filter to ring out, which would otherwise be cut off at the old end.
    resize(size() + framesIn(0.1));
    highpass(left, 28);
    highpass(right, 28);
}

void Samples::addEcho(float seconds, float level) {
    // A copy is needed because mix writes into this object, and each bounce must repeat the dry
    // sound alone. The bounces alternate sides, starting on the left.
    const Samples dry = *this;
    for (int bounce = 1; bounce <= 4; ++bounce)
        mix(dry, framesIn(seconds * float(bounce)), level * std::pow(0.45f, float(bounce - 1)),
            bounce % 2 ? -0.7f : 0.7f);
}

Samples Samples::reverberation(float seconds) const {
    Samples wet{reverberate(left, seconds, 0), reverberate(right, seconds, 29)};
    highpass(wet.left, 180);
    highpass(wet.right, 180);
    return wet;
}

void Samples::foldIntoLoop(size_t frames) {
    // The remainder wraps a tail longer than the loop several times: with 100 frames, frame 250
    // lands on 50.
    for (auto* channel : {&left, &right})
        for (size_t i = frames; i < channel->size(); ++i)
            (*channel)[i % frames] += (*channel)[i];
    resize(frames);
}

void Samples::trim() {
    // A thousandth of the peak is -60 dB. Both ears have to be below it before a frame is cut.
    const float floor = peak() * 0.001f;
    size_t end = size();
    while (end > 0 && std::abs(left[end - 1]) < floor && std::abs(right[end - 1]) < floor)
        --end;
    resize(end);
}

} // namespace bake::sound
