/*
 * Finds a video by asset name or path and loads its file's bytes undecoded, with a ContentError
 * for a missing or unreadable one.
 */
#include "platform/video/video_clip.h"

#include "platform/data/content.h"
#include "platform/data/listing.h"
#include "platform/storage/files.h"

#include <filesystem>

namespace platform {

namespace {

std::shared_ptr<VideoClip> loadVideoClip(const std::string& name) {
    // The name "intro" looks up videos/intro.ogv.
    if (const auto path = findContent("videos/" + name + ".ogv")) return VideoClip::readFile(*path);
    throw ContentError(fmt::format("there is no video \"{}\"", name));
}

} // namespace

ASSET(VideoClip, LOADER(loadVideoClip), CODE_ONLY(bytes));

std::shared_ptr<VideoClip> VideoClip::readFile(const std::string& path) {
    auto bytes = Files::read(path);
    if (!bytes) throw ContentError(path + ": the video cannot be read");
    auto clip = std::make_shared<VideoClip>();
    // The stem drops folder and extension: videos/intro.ogv gives "intro".
    clip->name = std::filesystem::path(path).stem();
    clip->bytes = std::move(*bytes);
    return clip;
}

} // namespace platform
