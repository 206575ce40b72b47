#pragma once

#include "platform/audio/sound_clip.h"
#include "platform/audio/sound_feed.h"
#include "platform/math/vector.h"

#include <optional>

namespace platform {

/// OpenAL, as a fixed number of channels that each play one clip. Only one may be open at a time.
class SoundDevice {
public:
    using Channel = int;

    struct Settings {
        float gain = 1;
        float speed = 1; ///< 0 holds it.
        bool loop = false;
        Vec3 direction = Vec3::forward; ///< As the listener faces. Stereo clips have none.
    };

    static constexpr int loopbackRate = 44100;

    // Both give null when they cannot be opened.
    static std::unique_ptr<SoundDevice> openSpeakers();
    /// One that plays only into `record`.
    static std::unique_ptr<SoundDevice> openLoopback();

    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;
    ~SoundDevice();

    /// Nothing when all channels are busy.
    std::optional<Channel> start(const Asset<SoundClip>& clip, float fromTime, const Settings& settings);
    void adjust(Channel channel, const Settings& settings);
    // These two give the channel back.
    void stop(Channel channel);
    void letFinish(Channel channel);

    /// The next frames of a loopback device, left and right in turn.
    std::vector<float> record(int frames);

private:
    struct Slot {
        unsigned source = 0;
        Asset<SoundClip> clip; ///< Keeps its buffer from being dropped while it is attached.
        bool taken = false;
        std::unique_ptr<SoundFeed> feed; ///< For a streamed clip, which is queued in short buffers of its own.
        std::vector<unsigned> queue;
    };
    struct Buffer {
        std::weak_ptr<Resource> clip;
        unsigned name = 0;
    };

    /// Takes over OpenAL's current context.
    SoundDevice();
    unsigned bufferOf(const Asset<SoundClip>& clip);
    /// Detaches what the slot played last.
    void release(Slot& slot);
    /// Keeps a streamed clip's buffers full; false once nothing more is to come.
    void refill(Slot& slot, bool loop);
    bool queueNext(Slot& slot, unsigned buffer, bool loop);

    std::vector<Slot> slots;
    std::vector<Buffer> buffers;
};

} // namespace platform
