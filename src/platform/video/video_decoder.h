#pragma once

#include <memory>
#include <stdexcept>
#include <string_view>

namespace platform {

struct SoundClip;
struct Texture;

/// Why a video cannot be played: a one-line reason.
struct VideoError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Reads an Ogg file held in memory: its pictures one after the other, and its sound all at once. Throws VideoError.
class VideoDecoder {
public:
    /// Reads the headers and the sound, and keeps a copy of the pictures' packets.
    explicit VideoDecoder(std::string_view bytes);
    ~VideoDecoder();

    int width() const;
    int height() const;
    float framesPerSecond() const;
    int frameCount() const;
    /// Null when the file has no sound.
    std::shared_ptr<SoundClip> sound() const;

    /// Puts picture `index` (0 .. frameCount - 1) into `picture`, sized to fit. Going back starts over from the first.
    void show(int index, Texture& picture);

private:
    struct Streams;
    std::unique_ptr<Streams> streams;
};

} // namespace platform
