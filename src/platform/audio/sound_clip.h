#pragma once

#include "platform/data/asset.h"

#include <cstdint>
#include <vector>

namespace platform {

/// Where a streamed clip's sound is: a file that is read while it plays.
struct SoundFile {
    std::string path;
    std::int64_t frames = 0; ///< A frame holds one sample of each channel.
};

/// A sound in memory, or streamed from a file. The asset NAME is sounds/NAME.wav or .ogg, or else its first variant,
/// NAME_1.
struct SoundClip : Resource {
    std::vector<std::int16_t> samples;     ///< Left and right in turn when there are two channels. Empty when streamed.
    std::shared_ptr<const SoundFile> file; ///< Null when in memory.
    int channels = 1;
    int sampleRate = 44100;

    std::int64_t frames() const { return file ? file->frames : std::ssize(samples) / channels; }
    /// Seconds, at pitch 1.
    float length() const { return static_cast<float>(frames()) / sampleRate; }

    /// Any mono or stereo .wav or .ogg file, named after the file. Throws ContentError.
    static std::shared_ptr<SoundClip> readFile(const std::string& path);
    /// The same, for a long one such as a song of the player's: only its header is read now, and the rest as it
    /// plays, a little at a time. A file that is damaged further in sounds silent from there, with a warning.
    static std::shared_ptr<SoundClip> streamFile(const std::string& path);
};

} // namespace platform
