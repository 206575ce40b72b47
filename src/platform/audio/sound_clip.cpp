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

/// In 16 bits as a read of floats gives them, over -1 to 1. Compressed files overshoot full scale, which would wrap
/// around in 16 bits if they were read so.
std::int16_t sampleOf(float sample) { return static_cast<std::int16_t>(clamp(sample, -1, 1) * 32767); }

/// The same for a file of 16 bits, read as they lie, where a read of floats divides them by 32768 first: the baked
/// sounds are such, and reading them as floats took a third longer.
std::int16_t sampleOf(std::int16_t sample) { return sampleOf(sample * (1.0f / 32768)); }

/// Grown a block at a time, so that the loop only converts, with no test of room for each sample.
template <class Sample>
void readSamples(SndfileHandle& file, std::vector<std::int16_t>& samples) {
    std::vector<Sample> block(8192);
    while (const sf_count_t count = file.read(block.data(), std::ssize(block))) {
        const std::size_t start = samples.size();
        samples.resize(start + count);
        std::int16_t* out = samples.data() + start;
        for (sf_count_t i = 0; i < count; ++i)
            out[i] = sampleOf(block[i]);
    }
}

} // namespace

ASSET(SoundClip, LOADER(loadSoundClip), CODE_ONLY(samples, file, channels, sampleRate));

std::shared_ptr<SoundClip> SoundClip::readFile(const std::string& path) {
    auto clip = std::make_shared<SoundClip>();
    SndfileHandle file = openSound(path, *clip);
    if (file.frames() > mostFrames) throw ContentError(path + ": the sound is too long");
    clip->samples.reserve(file.frames() * file.channels());
    if ((file.format() & SF_FORMAT_SUBMASK) == SF_FORMAT_PCM_16)
        readSamples<std::int16_t>(file, clip->samples);
    else
        readSamples<float>(file, clip->samples);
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
