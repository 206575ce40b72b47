#pragma once

#include "platform/data/asset.h"

#include <cstdint>
#include <vector>

namespace platform {

/// A sound in memory. The asset NAME is sounds/NAME.wav or .ogg, or else its first variant, NAME_1.
struct SoundClip : Resource {
    std::vector<std::int16_t> samples; ///< Left and right in turn when there are two channels.
    int channels = 1;
    int sampleRate = 44100;

    /// Seconds, at pitch 1.
    float length() const { return static_cast<float>(samples.size() / channels) / sampleRate; }

    /// Any mono or stereo file, such as the player's own music, named after the file. Throws ContentError.
    static std::shared_ptr<SoundClip> readFile(const std::string& path);
};

} // namespace platform
