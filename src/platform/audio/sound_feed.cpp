/*
 * Decodes a streamed clip through libsndfile, one block of 16-bit samples per call. The
 * constructor opens the file anew and moves to the starting frame; `next` reads on from there and
 * keeps `position` in step with the handle. Once `ended` is set, by a failed opening, damage or
 * the end of the file, it stays set.
 */
#include "platform/audio/sound_feed.h"

#include "platform/audio/sound_clip.h"
#include "platform/scene/log.h"

#include <sndfile.hh>

namespace platform {

struct SoundFeed::File {
    SndfileHandle handle;
    std::string path;
    int channels = 1;
    std::int64_t frames = 0;
    std::int64_t position = 0;
};

SoundFeed::SoundFeed(const SoundClip& clip, std::int64_t fromFrame)
    : file(std::make_unique<File>(
          File{SndfileHandle(clip.file->path), clip.file->path, clip.channels, clip.file->frames, fromFrame})) {
    // The file may have been changed or removed since it was first opened.
    const SndfileHandle& handle = file->handle;
    if (handle.error() || handle.channels() != clip.channels || handle.samplerate() != clip.sampleRate) {
        logWarning(fmt::format("{}: the sound can no longer be read", file->path));
        ended = true;
    } else if (file->position > 0 && file->handle.seek(file->position, SEEK_SET) < 0) {
        ended = true;
    }
}

SoundFeed::~SoundFeed() = default;

std::vector<std::int16_t> SoundFeed::next(std::int64_t frames, bool loop) {
    std::vector<std::int16_t> samples;
    if (ended) return samples;
    samples.resize(static_cast<std::size_t>(frames * file->channels));
    std::int64_t filled = 0;
    while (filled < frames) {
        // Samples are interleaved, so with 100 stereo frames filled, reading goes on at sample
        // 200.
        const sf_count_t read = file->handle.readf(samples.data() + filled * file->channels, frames - filled);
        filled += read;
        file->position += read;
        if (read > 0) continue;
        if (file->position < file->frames)
            logWarning(fmt::format("{}: the sound is damaged {:.1f} s in", file->path,
                                   static_cast<float>(file->position) / file->handle.samplerate()));
        // Only a file read to its full length starts over. A file without frames would rewind
        // forever if position 0 did not end it.
        if (!loop || file->position == 0 || file->position < file->frames) {
            ended = true;
            break;
        }
        file->handle.seek(0, SEEK_SET);
        file->position = 0;
    }
    samples.resize(static_cast<std::size_t>(filled * file->channels));
    return samples;
}

} // namespace platform
