#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

struct SoundClip;

/// Reads a streamed clip's file from a place on, a stretch at a time, for one channel of the device.
class SoundFeed {
public:
    /// A file that can no longer be opened gives a warning, and nothing.
    SoundFeed(const SoundClip& clip, std::int64_t fromFrame);
    ~SoundFeed();

    /// At most `frames` frames, going on from the start when it loops. Empty once it has ended.
    std::vector<std::int16_t> next(std::int64_t frames, bool loop);
    bool hasEnded() const { return ended; }

private:
    struct File;
    std::unique_ptr<File> file;
    bool ended = false;
};

} // namespace platform
