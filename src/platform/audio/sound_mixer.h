#pragma once

#include "platform/audio/sound_device.h"
#include "platform/audio/sound_source.h"

#include <array>

namespace platform {

/// One playing of a clip.
struct Voice {
    Ref<SoundSource> source;
    Asset<SoundClip> clip;
    bool isOneShot = false;
    float volumeScale = 1;
    double time = 0;   ///< Seconds into the clip.
    bool isNew = true; ///< It began in this frame, none of whose time is its own.
    std::optional<SoundDevice::Channel> channel;

    bool loops() const { return !isOneShot && source->loop; }
};

/// Keeps every voice's time by the app's clock, so that the game behaves the same with and without a device, and has
/// the device follow.
class SoundMixer {
public:
    struct Group {
        float volume = 1;
        bool muted = false;
    };

    SoundMixer();

    void update();

    void start(Voice voice) { voices.push_back(std::move(voice)); }
    void seek(Voice& voice, float position);
    void stopClip(const SoundSource& source);
    void stopAll(const SoundSource& source);
    /// The voice that is not a one-shot, or null.
    Voice* clipVoice(const SoundSource& source);
    bool hasVoice(const SoundSource& source) const;
    /// By its own pause or by that of all sound.
    bool holds(const SoundSource& source) const { return source.paused || (paused && !source.ignoresPause); }

    Group& group(SoundGroup which) { return groups.at(static_cast<int>(which)); }

    std::unique_ptr<SoundDevice> device; ///< Null when nothing can be heard.
    List<Ref<SoundListener>> listeners;
    bool paused = false;

private:
    void stopWhere(auto&& test);
    void silence(Voice& voice);
    float speedOf(const SoundSource& source) const;
    /// False once it has ended.
    bool advance(Voice& voice);
    void sound(Voice& voice);
    void place(const SoundSource& source, SoundDevice::Settings& settings) const;

    std::vector<Voice> voices;
    std::array<Group, 2> groups;
};

} // namespace platform
