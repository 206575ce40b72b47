#pragma once

#include <cstddef>
#include <random>
#include <vector>

namespace bake::sound {

constexpr int sampleRate = 44100;

inline size_t framesIn(double seconds) { return size_t(seconds * sampleRate + 0.5); }

/// The same numbers from the same seed with every standard library.
class Dice {
public:
    explicit Dice(unsigned seed) : engine(seed) {}

    float unit() { return float(engine() >> 8) / float(1 << 24); }
    float signedUnit() { return unit() * 2 - 1; }

private:
    std::mt19937 engine;
};

/// A two-pole state-variable filter, which stays stable while its frequency sweeps.
class Filter {
public:
    struct Output {
        float low, band, high;
    };

    void tune(float hertz, float resonance);
    Output step(float input);

private:
    float slope = 0;
    float damping = 1;
    float bandState = 0;
    float lowState = 0;
};

/// A stretch of stereo sound.
struct Samples {
    std::vector<float> left;
    std::vector<float> right;

    size_t size() const { return left.size(); }
    void resize(size_t frames);
    float peak() const;

    /// Adds `other` from frame `start` on, growing to hold it.
    void mix(const Samples& other, size_t start, float gain, float pan = 0);
    void normalise(float newPeak);
    void saturate(float drive);
    void removeRumble();
    void addEcho(float seconds, float level);
    /// The reverberation alone, at about the level of its cause.
    Samples reverberation(float seconds) const;
    /// Lays what rings on past `frames` over the beginning, so that the loop has no seam.
    void foldIntoLoop(size_t frames);
    /// Cuts off the inaudible end.
    void trim();
};

} // namespace bake::sound
