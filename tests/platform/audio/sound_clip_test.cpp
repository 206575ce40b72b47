/*
 * Checks how WAV files become 16-bit samples, that unreadable files raise a ContentError, and that
 * the baked sounds have sensible levels and no clicks. The first tests write their own files with
 * waveFile and load them by name; the last goes through the sounds in the content folder and uses
 * steepestStep to judge the seam of those that loop.
 */
#include "platform/audio/sound_clip.h"
#include "support/game_test.h"

namespace platform {
namespace {

using SoundClipTest = GameTest;

/// The largest step between two neighbouring samples of the first channel.
int steepestStep(const SoundClip& clip, std::size_t from, std::size_t to) {
    int steepest = 0;
    // Stepping by the channel count stays on the first channel as long as `from` is the start of a
    // frame. A range of fewer than two frames gives 0.
    for (std::size_t i = from; i + clip.channels < to; i += clip.channels)
        steepest = std::max(steepest, std::abs(clip.samples[i + clip.channels] - clip.samples[i]));
    return steepest;
}

/// A mono WAV file of 44.1 kHz: format 1 holds 16-bit integers, format 3 32-bit floats.
template <class Sample>
std::string waveFile(const std::vector<Sample>& samples) {
    // Writes the lowest byte first, as WAV files need: 44100 in four bytes is 0x44, 0xAC, 0, 0.
    const auto number = [](std::uint32_t value, int bytes) {
        std::string text;
        for (int i = 0; i < bytes; ++i)
            text += char(value >> 8 * i & 0xff);
        return text;
    };
    const std::uint32_t size = samples.size() * sizeof(Sample);
    const int bits = 8 * sizeof(Sample);
    // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
    // for the data header make 36, plus the samples.
    std::string file = "RIFF" + number(36 + size, 4) + "WAVEfmt " + number(16, 4);
    file += number(std::is_floating_point_v<Sample> ? 3 : 1, 2) + number(1, 2) + number(44100, 4);
    // With one channel a frame is one sample, so 16-bit sound has 88200 bytes per second, 2 per
    // frame and 16 bits.
    file += number(44100 * sizeof(Sample), 4) + number(sizeof(Sample), 2) + number(bits, 2);
    file += "data" + number(size, 4);
    file.append(reinterpret_cast<const char*>(samples.data()), size);
    return file;
}

TEST_F(SoundClipTest, SixteenBitSamplesLoadAsTheSameSoundInFloatsWould) {
    std::vector<std::int16_t> whole;
    std::vector<float> scaled;
    // Covers every 16-bit value. Dividing by 32768, a power of two, is exact in a float, so no
    // rounding here can hide an error in loading.
    for (int sample = -32768; sample <= 32767; ++sample) {
        whole.push_back(std::int16_t(sample));
        scaled.push_back(sample / 32768.0f);
    }
    scaled.insert(scaled.end(), {1.5f, -1.5f}); // Beyond full scale, as a compressed file can be.
    writeContent("sounds/whole.wav", waveFile(whole));
    writeContent("sounds/scaled.wav", waveFile(scaled));

    const std::vector<std::int16_t>& fromWhole = Asset<SoundClip>::load("whole")->samples;
    const std::vector<std::int16_t>& fromScaled = Asset<SoundClip>::load("scaled")->samples;
    // Has to stop the test on a mismatch, since std::equal below trusts the second range to be
    // long enough.
    ASSERT_EQ(fromScaled.size(), fromWhole.size() + 2);
    EXPECT_TRUE(std::equal(fromWhole.begin(), fromWhole.end(), fromScaled.begin()));
    // What exceeds full scale is held at the limit instead of wrapping round. The negative limit
    // is -32767 here, although -1.0 itself loads as -32768.
    EXPECT_EQ(fromScaled.end()[-2], 32767);
    EXPECT_EQ(fromScaled.end()[-1], -32767);
}

TEST_F(SoundClipTest, AMissingOrDamagedFileIsAContentError) {
    writeContent("sounds/damaged.wav", "RIFF....WAVEfmt nonsense");
    EXPECT_THROW(Asset<SoundClip>::load("damaged"), ContentError);
    EXPECT_THROW(Asset<SoundClip>::load("missing"), ContentError);
}

TEST_F(SoundClipTest, BakedSoundsAreAudibleAndNeitherClipNorClick) {
    const List<std::string> names = listContent("sounds", ".wav");
    // Without a known name an empty list would let the loop pass unseen.
    ASSERT_TRUE(names.contains("music_level"));
    for (const std::string& name : names) {
        const auto clip = Asset<SoundClip>::load(name);
        const std::vector<std::int16_t>& samples = clip->samples;
        const auto [lowest, highest] = std::ranges::minmax(samples);
        // Both signs turn the 16-bit values into int: std::max gets two equal types, and negating
        // -32768 does not overflow.
        EXPECT_GT(std::max(-lowest, +highest), 5000) << name;
        EXPECT_LT(std::max(-lowest, +highest), 30000) << name;

        const int first = samples.front();
        const int last = samples[samples.size() - clip->channels];
        // A loop jumps from its last sample to its first, which is heard as a click only if the
        // jump is steeper than the sound around it. Other sounds start from silence and return to
        // it, so their ends must be near zero.
        if (name.ends_with("_loop") || name.starts_with("music_")) {
            const int nearby = steepestStep(*clip, samples.size() - 1000, samples.size());
            EXPECT_LE(std::abs(first - last), std::max(nearby, steepestStep(*clip, 0, 1000))) << name;
        } else {
            EXPECT_LT(std::max(std::abs(first), std::abs(last)), 100) << name;
        }
    }
}

} // namespace
} // namespace platform
