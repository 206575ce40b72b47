#pragma once

#include "platform/data/asset.h"

#include <string>

namespace platform {

/// A video, kept as the bytes of its file: Ogg with one Theora picture stream and at most one Vorbis sound stream. The
/// asset NAME is videos/NAME.ogv. Nothing is decoded until a `VideoPlayer` prepares it, so a damaged file loads and
/// fails only then.
struct VideoClip : Resource {
    std::string bytes;

    /// Any such file, named after it. Throws ContentError when it cannot be read.
    static std::shared_ptr<VideoClip> readFile(const std::string& path);
};

} // namespace platform
