/*
 * Moves the voices on by the frame's time, then makes the device match them. `update` keeps a
 * fixed order: voices whose source can no longer sound are dropped, the rest advance and leave
 * once they are over, and those that remain are started or adjusted on a channel. The list of
 * voices decides what is playing; without a device only that last step is left out.
 */
#include "platform/audio/sound_mixer.h"

#include "platform/scene/clock.h"

#include <utility>

namespace platform {

PHASE_TASK(effects, 50, SoundMixer, update);

namespace {

constexpr float highestPitch = 8;

} // namespace

SoundMixer::SoundMixer() {
    if (appSettings().headless) return;
    device = SoundDevice::openSpeakers();
    if (!device) logInfo("There is no sound device; the game will be silent.");
}

void SoundMixer::stopWhere(auto&& test) {
    std::erase_if(voices, [&](Voice& voice) {
        // The channel is given back before the voice is erased, since the voice alone remembers
        // its number.
        if (!test(voice)) return false;
        silence(voice);
        return true;
    });
}

void SoundMixer::silence(Voice& voice) {
    if (voice.channel) device->stop(*voice.channel);
    voice.channel.reset();
}

void SoundMixer::update() {
    // This has to come first: the steps below use `voice.source` without a check.
    stopWhere([](const Voice& voice) { return !voice.source || !voice.source->canSound(); });
    std::erase_if(voices, [this](Voice& voice) { return !advance(voice); });
    if (!device) return;
    for (Voice& voice : voices)
        sound(voice);
}

float SoundMixer::speedOf(const SoundSource& source) const {
    // Written as a negated comparison so that a pitch that is not a number also gives 0.
    return holds(source) || !(source.pitch > 0) ? 0 : std::min(source.pitch, highestPitch);
}

bool SoundMixer::advance(Voice& voice) {
    if (!std::exchange(voice.isNew, false)) voice.time += Clock::realFrameTime() * speedOf(*voice.source);
    const float length = voice.clip->length();
    if (voice.time < length) return true;
    // Five and a half seconds into a clip of two becomes 1.5. A clip of no length ends even when
    // it loops, as `fmod` by 0 gives no number.
    if (voice.loops() && length > 0) {
        voice.time = std::fmod(voice.time, length);
        return true;
    }
    // The device runs a little behind the clock.
    if (voice.channel) device->letFinish(*voice.channel);
    return false;
}

void SoundMixer::sound(Voice& voice) {
    const SoundSource& source = *voice.source;
    const Group& bus = group(source.group);
    const float volume = clamp01(source.volume) * std::max(voice.volumeScale, 0.0f) * bus.volume;
    SoundDevice::Settings settings{source.muted || bus.muted ? 0 : volume, speedOf(source), voice.loops()};
    place(source, settings);
    // When no channel was free the voice stays without one, still keeps time, and tries again at
    // the next update from where it has got to.
    if (voice.channel)
        device->adjust(*voice.channel, settings);
    else
        voice.channel = device->start(voice.clip, static_cast<float>(voice.time), settings);
}

/// OpenAL knows no blend between flat and placed sound, so distance is worked out here and it gets only a direction.
void SoundMixer::place(const SoundSource& source, SoundDevice::Settings& settings) const {
    if (listeners.empty() || source.spatialBlend <= 0) return;
    const SceneObject& ears = *listeners.last()->object;
    const Vec3 offset = ears.directionToLocal(source.object->position() - ears.position());
    // The lower bound keeps the divisions by `near` valid when `minDistance` is 0.
    const float near = std::max(source.minDistance, 0.01f);
    // With distances 1 and 500, a sound 4 away gets 1 / 4 = 0.25, which a blend of 0.5 softens to
    // 0.625. Closer than `near` it stays 1.
    const float falloff = near / std::max(std::min(offset.length(), source.maxDistance), near);
    settings.gain *= lerp(1, falloff, source.spatialBlend);
    // A sound right at the listener would flit from ear to ear.
    settings.direction =
        lerp(Vec3::forward, offset.normalized(), source.spatialBlend * clamp01(offset.length() / near));
}

void SoundMixer::seek(Voice& voice, float position) {
    // `adjust` carries no position, so the voice gives up its channel and the next update starts
    // it at the new time.
    silence(voice);
    voice.time = std::min(position, voice.clip->length());
    voice.isNew = true;
}

void SoundMixer::stopClip(const SoundSource& source) {
    stopWhere([&](const Voice& voice) { return voice.source.get() == &source && !voice.isOneShot; });
}

void SoundMixer::stopAll(const SoundSource& source) {
    stopWhere([&](const Voice& voice) { return voice.source.get() == &source; });
}

Voice* SoundMixer::clipVoice(const SoundSource& source) {
    for (Voice& voice : voices)
        if (voice.source.get() == &source && !voice.isOneShot) return &voice;
    return nullptr;
}

bool SoundMixer::hasVoice(const SoundSource& source) const {
    return std::ranges::any_of(voices, [&](const Voice& voice) { return voice.source.get() == &source; });
}

} // namespace platform
