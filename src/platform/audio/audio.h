#pragma once

namespace platform {

enum class SoundGroup { effects, music };

/// What applies to all sound. It outlasts changes of scene.
struct Audio {
    /// Holds every source where it is, but those that ignore the pause. One-shots asked of a held source are dropped.
    static bool isPaused();
    static void setPaused(bool paused);

    /// 0..1, multiplied with each source's own.
    static float volume(SoundGroup group);
    static void setVolume(SoundGroup group, float volume);
    /// A muted group plays on unheard.
    static bool isMuted(SoundGroup group);
    static void setMuted(SoundGroup group, bool muted);
};

} // namespace platform
