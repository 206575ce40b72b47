#include "platform/audio/sound_clip.h"

#include "platform/data/listing.h"

#include <sndfile.hh>

#include <filesystem>

namespace platform {

namespace {

/// Half an hour of stereo: a damaged header must not take all memory.
constexpr sf_count_t mostFrames = 30 * 60 * 48000;

std::shared_ptr<SoundClip> loadSoundClip(const std::string& name) {
    for (const char* ending : {".wav", ".ogg", "_1.wav"})
        if (const auto path = findContent("sounds/" + name + ending)) return SoundClip::readFile(*path);
    throw ContentError(fmt::format("there is no sound \"{}\"", name));
}

} // namespace

ASSET(SoundClip, LOADER(loadSoundClip), CODE_ONLY(samples, channels, sampleRate));

std::shared_ptr<SoundClip> SoundClip::readFile(const std::string& path) {
    SndfileHandle file(path);
    if (file.error()) throw ContentError(fmt::format("{}: {}", path, file.strError()));
    if (file.channels() > 2) throw ContentError(path + ": only mono and stereo can be played");
    if (file.frames() > mostFrames) throw ContentError(path + ": the sound is too long");

    auto clip = std::make_shared<SoundClip>();
    clip->name = std::filesystem::path(path).stem();
    clip->channels = file.channels();
    clip->sampleRate = file.samplerate();
    clip->samples.reserve(file.frames() * file.channels());
    // Read as floats: compressed files overshoot full scale, which would wrap around in 16 bits.
    std::vector<float> block(8192);
    while (const sf_count_t count = file.read(block.data(), std::ssize(block)))
        for (sf_count_t i = 0; i < count; ++i)
            clip->samples.push_back(static_cast<std::int16_t>(clamp(block[i], -1, 1) * 32767));
    if (clip->samples.empty()) throw ContentError(path + ": the sound is empty");
    return clip;
}

} // namespace platform
