#pragma once

#include "platform/audio/audio.h"
#include "platform/audio/sound_clip.h"
#include "platform/scene/component.h"

namespace platform {

/// Plays its clip, and any number of one-shots over it. Its fields may be changed while it plays, and apply to all of
/// these. It runs in real time, with or without a sound device. Hiding or disabling it stops it, and while it is
/// hidden or disabled nothing starts.
class SoundSource : public Component {
public:
    Asset<SoundClip> clip; ///< Taken at the next `play`.
    float volume = 1;      ///< 0..1
    float pitch = 1;       ///< The speed of playing; at 0 it waits.
    bool loop = false;     ///< Of `clip` only.
    bool playOnEnable = false;
    bool muted = false;
    bool ignoresPause = false; ///< Goes on while `Audio` is paused: for menus.
    SoundGroup group = SoundGroup::effects;

    float spatialBlend = 0;  ///< 0 is heard the same everywhere; 1 comes from the object's place.
    float minDistance = 1;   ///< Full volume within this; half at twice the distance.
    float maxDistance = 500; ///< No quieter beyond this.

    /// Starts `clip` anew; but goes on from a pause, and starts at a time set beforehand.
    void play();
    /// An empty clip plays nothing.
    void playOnce(Asset<SoundClip> sound, float volumeScale);
    void playOnce(Asset<SoundClip> sound) { playOnce(sound, 1); }
    void pause();
    void resume();
    /// One-shots too. Rewinds.
    void stop();

    /// The clip or a one-shot is under way, and this source is not paused.
    bool isPlaying() const;
    /// Seconds into `clip`; 0 again once it has ended.
    float time() const;
    void setTime(float position);

    // For event lists.
    void setVolume(float value) { volume = value; }
    void setPitch(float value) { pitch = value; }

    void onEnable() override;
    void onDisable() override { stop(); }

private:
    friend class SoundMixer;

    bool canSound() const;

    bool paused = false;
    float startTime = 0;
};

/// The ears. Of several, the one enabled last hears; with none, every sound is heard as if `spatialBlend` were 0.
class SoundListener : public Component {
public:
    void onEnable() override;
    void onDisable() override;
};

} // namespace platform
