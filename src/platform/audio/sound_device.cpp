/*
 * Plays clips through a fixed pool of OpenAL sources, either to the speakers or into memory. A
 * call to start claims a slot and returns its index as the channel; adjust applies settings,
 * starts or pauses the source and refills a stream, so a stream needs it again and again while it
 * plays. The slot is given back by stop or letFinish. Clips in memory share one buffer each, while
 * a stream has its own queue.
 */
#include "platform/audio/sound_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

namespace platform {

namespace {

constexpr int channelCount = 96;
/// A streamed clip is kept this far ahead of what is heard, which outlasts a slow frame or two.
constexpr int streamBuffers = 4;
// Four buffers of 0.25 s make a second in all; at 44100 Hz each holds 11025 frames.
constexpr float streamBufferSeconds = 0.25f;

// Starts as stopped, which is what a failed query leaves in place.
ALint stateOf(ALuint source) {
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state;
}

// Takes over the device, and closes it if no context can be made. Callers pass their attribute
// pairs without the closing 0, which is added here after the limiter.
bool makeCurrent(ALCdevice* device, std::vector<ALCint> attributes) {
    if (!device) return false;
    // The limiter keeps a pile of loud sounds from clipping.
    attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0});
    if (ALCcontext* context = alcCreateContext(device, attributes.data())) return alcMakeContextCurrent(context);
    alcCloseDevice(device);
    return false;
}

ALCdevice* currentDevice() { return alcGetContextsDevice(alcGetCurrentContext()); }

} // namespace

std::unique_ptr<SoundDevice> SoundDevice::openSpeakers() {
    return std::unique_ptr<SoundDevice>(makeCurrent(alcOpenDevice(nullptr), {}) ? new SoundDevice : nullptr);
}

std::unique_ptr<SoundDevice> SoundDevice::openLoopback() {
    // Stereo floats, the layout that record sizes its result for.
    const std::vector<ALCint> format = {ALC_FREQUENCY,   loopbackRate,         ALC_FORMAT_CHANNELS_SOFT,
                                        ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT};
    const bool opened = makeCurrent(alcLoopbackOpenDeviceSOFT(nullptr), format);
    return std::unique_ptr<SoundDevice>(opened ? new SoundDevice : nullptr);
}

// Needs a current context, so both open functions make one first. With no distance model, a
// source's position gives only its direction, and loudness comes from the gain alone.
SoundDevice::SoundDevice() : slots(channelCount) {
    alDistanceModel(AL_NONE);
    for (Slot& slot : slots)
        alGenSources(1, &slot.source);
}

SoundDevice::~SoundDevice() {
    // Sources let go of their buffers first, since OpenAL does not delete a buffer that is still
    // attached.
    for (Slot& slot : slots) {
        release(slot);
        alDeleteSources(1, &slot.source);
    }
    for (const Buffer& buffer : buffers)
        alDeleteBuffers(1, &buffer.name);
    // The device is found through the current context, so it must be fetched before that is
    // cleared.
    ALCdevice* device = currentDevice();
    ALCcontext* context = alcGetCurrentContext();
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
}

unsigned SoundDevice::bufferOf(const Asset<SoundClip>& clip) {
    for (const Buffer& buffer : buffers)
        if (buffer.clip.lock() == clip.resource) return buffer.name;

    // Buffers of dead clips are swept only when a new one is needed. A slot holds its clip until
    // release, so a buffer whose clip has expired is attached to no source.
    std::erase_if(buffers, [](const Buffer& buffer) {
        if (buffer.clip.expired()) alDeleteBuffers(1, &buffer.name);
        return buffer.clip.expired();
    });
    Buffer& buffer = buffers.emplace_back(Buffer{clip.resource});
    alGenBuffers(1, &buffer.name);
    alBufferData(buffer.name, clip->channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, clip->samples.data(),
                 static_cast<ALsizei>(clip->samples.size() * sizeof(std::int16_t)), clip->sampleRate);
    return buffer.name;
}

std::optional<SoundDevice::Channel> SoundDevice::start(const Asset<SoundClip>& clip, float fromTime,
                                                       const Settings& settings) {
    // A slot handed back by letFinish is no longer taken but may still be sounding, hence both
    // tests. With every slot busy, the sound is not started.
    const auto slot = std::ranges::find_if(
        slots, [](const Slot& other) { return !other.taken && stateOf(other.source) != AL_PLAYING; });
    if (slot == slots.end()) return std::nullopt;

    release(*slot);
    slot->clip = clip;
    if (clip->file) {
        slot->feed = std::make_unique<SoundFeed>(*clip, static_cast<std::int64_t>(fromTime * clip->sampleRate));
        slot->queue.resize(streamBuffers);
        alGenBuffers(streamBuffers, slot->queue.data());
        // A short clip may fill fewer than four buffers. Those left over were deleted by queueNext
        // and must leave the list, or release would delete them again.
        std::erase_if(slot->queue, [&](unsigned buffer) { return !queueNext(*slot, buffer, settings.loop); });
    } else {
        alSourcei(slot->source, AL_BUFFER, static_cast<ALint>(bufferOf(clip)));
        alSourcef(slot->source, AL_SEC_OFFSET, fromTime);
    }
    slot->taken = true;
    const auto channel = static_cast<Channel>(slot - slots.begin());
    // The source is still in its initial state, so this also starts it, unless the speed is 0.
    adjust(channel, settings);
    return channel;
}

// The order matters: a source must not be playing or paused when its buffer is changed, and
// setting buffer 0 detaches the queue so that its buffers can be deleted.
void SoundDevice::release(Slot& slot) {
    alSourceRewind(slot.source);
    alSourcei(slot.source, AL_BUFFER, 0);
    if (!slot.queue.empty()) alDeleteBuffers(static_cast<ALsizei>(slot.queue.size()), slot.queue.data());
    slot.queue.clear();
    slot.feed.reset();
    slot.clip = nullptr;
}

// The buffer must not be in the source's queue. When the feed has nothing more, the buffer is
// deleted and the caller has to forget its name.
bool SoundDevice::queueNext(Slot& slot, unsigned buffer, bool loop) {
    const SoundClip& clip = *slot.clip;
    const auto frames = static_cast<std::int64_t>(streamBufferSeconds * clip.sampleRate);
    const std::vector<std::int16_t> samples = slot.feed->next(frames, loop);
    if (samples.empty()) {
        alDeleteBuffers(1, &buffer);
        return false;
    }
    alBufferData(buffer, clip.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)), clip.sampleRate);
    alSourceQueueBuffers(slot.source, 1, &buffer);
    return true;
}

void SoundDevice::refill(Slot& slot, bool loop) {
    ALint played = 0;
    alGetSourcei(slot.source, AL_BUFFERS_PROCESSED, &played);
    // Each buffer already heard is filled with the next samples and joins the end of the queue.
    for (; played > 0; --played) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(slot.source, 1, &buffer);
        if (!queueNext(slot, buffer, loop)) std::erase(slot.queue, buffer);
    }
}

void SoundDevice::adjust(Channel channel, const Settings& settings) {
    Slot& slot = slots[channel];
    const ALuint source = slot.source;
    if (slot.feed) refill(slot, settings.loop);
    alSourcef(source, AL_GAIN, settings.gain);
    // A streamed clip loops by its feed: a looping queue would repeat only its few buffers.
    alSourcei(source, AL_LOOPING, settings.loop && !slot.feed);
    // OpenAL's listener stays at the origin and faces along -z.
    alSource3f(source, AL_POSITION, settings.direction.x, settings.direction.y, -settings.direction.z);
    // A held source keeps its place, and a later call with a speed above 0 plays on from there.
    if (settings.speed <= 0) return alSourcePause(source);

    alSourcef(source, AL_PITCH, settings.speed);
    const ALint state = stateOf(source);
    // After a slow frame the device may have finished ahead of the clock; only a loop starts over then, or a stream
    // that ran dry before its end.
    const bool goesOn = settings.loop || (slot.feed && !slot.feed->hasEnded());
    // A source that is already playing is left alone, because alSourcePlay would start it over.
    if (state == AL_INITIAL || state == AL_PAUSED || (state == AL_STOPPED && goesOn)) alSourcePlay(source);
}

void SoundDevice::stop(Channel channel) {
    release(slots[channel]);
    slots[channel].taken = false;
}

// The current pass plays to its end, and start can reuse the slot once the source has stopped.
void SoundDevice::letFinish(Channel channel) {
    alSourcei(slots[channel].source, AL_LOOPING, AL_FALSE);
    slots[channel].taken = false;
}

// Rendering moves a loopback device on by that many frames. Left and right alternate, so 480
// frames give 960 floats.
std::vector<float> SoundDevice::record(int frames) {
    std::vector<float> samples(2 * static_cast<std::size_t>(frames));
    alcRenderSamplesSOFT(currentDevice(), samples.data(), frames);
    return samples;
}

} // namespace platform
