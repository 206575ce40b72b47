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

/// Opens the file and checks what every clip must be.
SndfileHandle openSound(const std::string& path, SoundClip& clip) {
    SndfileHandle file(path);
    if (file.error()) throw ContentError(fmt::format("{}: {}", path, file.strError()));
    if (file.channels() < 1 || file.channels() > 2) throw ContentError(path + ": only mono and stereo can be played");
    if (file.samplerate() <= 0 || file.frames() <= 0) throw ContentError(path + ": the sound is empty");
    clip.name = std::filesystem::path(path).stem();
    clip.channels = file.channels();
    clip.sampleRate = file.samplerate();
    return file;
}

} // namespace

ASSET(SoundClip, LOADER(loadSoundClip), CODE_ONLY(samples, file, channels, sampleRate));

std::shared_ptr<SoundClip> SoundClip::readFile(const std::string& path) {
    auto clip = std::make_shared<SoundClip>();
    SndfileHandle file = openSound(path, *clip);
    if (file.frames() > mostFrames) throw ContentError(path + ": the sound is too long");
    clip->samples.reserve(file.frames() * file.channels());
    // Read as floats: compressed files overshoot full scale, which would wrap around in 16 bits.
    std::vector<float> block(8192);
    while (const sf_count_t count = file.read(block.data(), std::ssize(block))) {
        // Grown a block at a time, so that the loop below only converts, with no test of room for each sample.
        const std::size_t start = clip->samples.size();
        clip->samples.resize(start + count);
        std::int16_t* out = clip->samples.data() + start;
        for (sf_count_t i = 0; i < count; ++i)
            out[i] = static_cast<std::int16_t>(clamp(block[i], -1, 1) * 32767);
    }
    if (clip->samples.empty()) throw ContentError(path + ": the sound is empty");
    return clip;
}

std::shared_ptr<SoundClip> SoundClip::streamFile(const std::string& path) {
    auto clip = std::make_shared<SoundClip>();
    const SndfileHandle file = openSound(path, *clip);
    clip->file = std::make_shared<SoundFile>(SoundFile{path, file.frames()});
    return clip;
}

} // namespace platform
