#pragma once

#include "platform/scene/component.h"
#include "platform/video/video_clip.h"

namespace platform {

class SoundSource;
class VideoDecoder;
struct Texture;

/// Plays a `VideoClip` into a texture, for a raw image to show, and its sound through a `SoundSource`. It runs in
/// real time, so a game that is paused or slowed behind it does not hold it. It may be added in play.
///
///     player->clip = clip;
///     player->prepare();
///     image->setTexture(player->texture());
///     player->play();
class VideoPlayer : public Component {
public:
    Asset<VideoClip> clip;   ///< Taken at the next `prepare`, or `play` when unprepared.
    bool loop = false;       ///< Starts over at the end, and so never stops playing.
    Ref<SoundSource> output; ///< Gets the clip's sound at `prepare`, and plays it along; none leaves it unheard.

    /// Reads the clip's headers and sound, and shows its first picture. A clip that cannot be decoded gives a warning
    /// that names it, and leaves the player unprepared and `hasFailed`.
    void prepare();
    /// Prepares first if need be; goes on from a pause.
    void play();
    void pause();
    /// Rewinds. The picture last shown stays.
    void stop();

    bool isPrepared() const { return decoder != nullptr; }
    /// Since the last `prepare`, when its clip could not be decoded.
    bool hasFailed() const { return failed; }
    /// False once the end has been reached, unless it loops.
    bool isPlaying() const { return playing; }
    /// Seconds into the clip.
    float time() const { return played; }
    /// Seconds; 0 while unprepared.
    float length() const;
    /// The picture shown now: empty until prepared, and the same texture for as long as the clip stays.
    Asset<Texture> texture() const { return picture; }

    void onFrame() override;
    void onDisable() override { pause(); }
    void onDestroy() override;

private:
    void show(float seconds);
    void fail(const std::string& reason);
    void sound(bool on);

    std::shared_ptr<VideoDecoder> decoder;
    Asset<Texture> picture;
    bool failed = false;
    bool playing = false;
    float played = 0;
    int shownFrame = -1;
    int startFrame = -1; ///< The app's frame in which `play` was called, whose time is not the clip's.
};

} // namespace platform
