#include "platform/audio/sound_clip.h"
#include "support/game_test.h"

namespace platform {
namespace {

using SoundClipTest = GameTest;

/// The largest step between two neighbouring samples of the first channel.
int steepestStep(const SoundClip& clip, std::size_t from, std::size_t to) {
    int steepest = 0;
    for (std::size_t i = from; i + clip.channels < to; i += clip.channels)
        steepest = std::max(steepest, std::abs(clip.samples[i + clip.channels] - clip.samples[i]));
    return steepest;
}

TEST_F(SoundClipTest, AMissingOrDamagedFileIsAContentError) {
    writeContent("sounds/damaged.wav", "RIFF....WAVEfmt nonsense");
    EXPECT_THROW(Asset<SoundClip>::load("damaged"), ContentError);
    EXPECT_THROW(Asset<SoundClip>::load("missing"), ContentError);
}

TEST_F(SoundClipTest, BakedSoundsAreAudibleAndNeitherClipNorClick) {
    const List<std::string> names = listContent("sounds", ".wav");
    ASSERT_TRUE(names.contains("music_level"));
    for (const std::string& name : names) {
        const auto clip = Asset<SoundClip>::load(name);
        const std::vector<std::int16_t>& samples = clip->samples;
        const auto [lowest, highest] = std::ranges::minmax(samples);
        EXPECT_GT(std::max(-lowest, +highest), 5000) << name;
        EXPECT_LT(std::max(-lowest, +highest), 30000) << name;

        const int first = samples.front();
        const int last = samples[samples.size() - clip->channels];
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
