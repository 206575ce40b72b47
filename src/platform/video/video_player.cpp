#include "platform/video/video_player.h"

#include "platform/audio/sound_source.h"
#include "platform/data/listing.h"
#include "platform/render/texture.h"
#include "platform/scene/clock.h"
#include "platform/video/video_decoder.h"

#include <cmath>

namespace platform {

COMPONENT(VideoPlayer, FIELDS(clip, loop, output), METHODS(prepare, play, pause, stop));

void VideoPlayer::prepare() {
    decoder.reset();
    failed = false;
    playing = false;
    played = 0;
    shownFrame = -1;
    if (!clip) return fail("it has no clip");
    try {
        decoder = std::make_shared<VideoDecoder>(clip->bytes);
        if (!picture) picture = Asset<Texture>::make();
        show(0);
        if (output) output->clip = decoder->sound();
    } catch (const VideoError& error) {
        fail(error.what());
    }
}

void VideoPlayer::fail(const std::string& reason) {
    sound(false); // A picture that fails in play must not leave its sound playing on.
    decoder.reset();
    failed = true;
    playing = false;
    const std::string name = clip ? "\"" + clip->name + "\"" : "";
    logWarning(fmt::format("{}: the video {} cannot be played: {}", object->path(), name, reason));
}

void VideoPlayer::play() {
    if (!isPrepared()) prepare();
    if (!isPrepared() || playing) return;
    playing = true;
    startFrame = Clock::frame();
    sound(true);
}

void VideoPlayer::pause() {
    if (!playing) return;
    playing = false;
    if (output) output->pause();
}

void VideoPlayer::stop() {
    playing = false;
    played = 0;
    sound(false);
}

float VideoPlayer::length() const {
    return decoder ? static_cast<float>(decoder->frameCount()) / decoder->framesPerSecond() : 0;
}

void VideoPlayer::onFrame() {
    if (!playing || Clock::frame() == startFrame) return;
    played += Clock::realFrameTime();
    if (played >= length()) {
        if (!loop) {
            played = length();
            playing = false;
            return show(played);
        }
        played = std::fmod(played, length());
        sound(true);
    }
    show(played);
}

void VideoPlayer::onDestroy() { decoder.reset(); }

/// Decodes only when the picture changes; the last one stays on show after the end.
void VideoPlayer::show(float seconds) {
    const int frame = std::min(static_cast<int>(seconds * decoder->framesPerSecond()), decoder->frameCount() - 1);
    if (frame == shownFrame) return;
    try {
        decoder->show(frame, *picture);
        shownFrame = frame;
    } catch (const VideoError& error) {
        fail(error.what());
    }
}

/// Starts the output, from a pause where it can, at the picture's time; or stops it.
void VideoPlayer::sound(bool on) {
    if (!output || !output->clip || output->clip.resource != (decoder ? decoder->sound() : nullptr)) return;
    if (!on) return output->stop();
    output->play();
    // Hiding the object stopped the output and only paused the pictures.
    constexpr float drift = 0.1f; // Seconds; a seek for less would be heard more than the gap.
    if (std::abs(output->time() - played) > drift) output->setTime(played);
}

} // namespace platform
