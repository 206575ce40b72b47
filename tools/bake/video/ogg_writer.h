#pragma once

#include "sound/samples.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace bake::video {

/// One picture: red, green and blue in sRGB, top row first.
struct Frame {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;
};

/// Writes an Ogg file with a Theora picture stream and, unless `sound` is empty, a stereo Vorbis stream beside it.
/// Every frame has the same size. Throws std::runtime_error.
void writeOgg(const std::filesystem::path& path, const std::vector<Frame>& frames, int framesPerSecond,
              const sound::Samples& sound);

} // namespace bake::video
