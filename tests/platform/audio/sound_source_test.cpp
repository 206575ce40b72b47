/*
 * Plays generated tones through a SoundSource and checks them in two ways: by the state the source
 * reports, without a device, and by the samples a loopback device would send to the speakers.
 * SoundSourceTest gives each test a one-second tone, and LoopbackTest adds the device along with
 * record and listen. Both of these advance the game, so the position in a sound moves on with each
 * call, by 8 steps, about 0.13 s, for a listen. The timings in the tests count on this.
 */
#include "platform/audio/sound_mixer.h"
#include "platform/storage/files.h"
#include "support/game_test.h"

#include <sndfile.hh>

namespace platform {
namespace {

/// 440 Hz at a quarter of full scale.
Asset<SoundClip> tone(float length) {
    const auto clip = Asset<SoundClip>::make();
    // Pushes one sample per frame, so the length is right for a clip of one channel.
    for (int i = 0; i < roundToInt(length * clip->sampleRate); ++i)
        clip->samples.push_back(static_cast<std::int16_t>(8192 * std::sin(2 * M_PI * 440 * i / clip->sampleRate)));
    return clip;
}

class SoundSourceTest : public GameTest {
protected:
    SoundSourceTest() { source->clip = tone(1); }

    Ref<SoundSource> source = createObject("Speaker")->add<SoundSource>();
};

TEST_F(SoundSourceTest, PlaysByTheRealClockAndItsPitchWithoutADevice) {
    // A scale of 0 stops game time, and the sound must run on regardless.
    Clock::setScale(0);
    source->pitch = 2;
    source->play();
    EXPECT_TRUE(source->isPlaying());
    // At pitch 2 the one-second tone lasts 0.5 s, so it still plays after 0.45 s and is over after
    // 0.55 s.
    stepSeconds(0.45f);
    EXPECT_TRUE(source->isPlaying());
    stepSeconds(0.1f);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0);

    source->loop = true;
    source->play();
    // 1.25 s at pitch 2 goes through 2.5 s of sound, which is two rounds and half of a third.
    stepSeconds(1.25f);
    EXPECT_NEAR(source->time(), 0.5f, 0.05f);
}

TEST_F(SoundSourceTest, AOneShotTakesTheSourcesPitchAndCountsAsPlaying) {
    source->pitch = 2;
    source->playOnce(tone(1), 0.5f);
    EXPECT_TRUE(source->isPlaying());
    // The time belongs to the clip started by play(), so a one-shot leaves it at 0.
    EXPECT_EQ(source->time(), 0);
    stepSeconds(0.45f);
    EXPECT_TRUE(source->isPlaying());
    stepSeconds(0.1f);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(SoundSourceTest, PlayGoesOnFromAPauseOrASetTimeAndOtherwiseStartsAnew) {
    source->setTime(0.5f);
    source->play();
    source->pause();
    // Waits longer than the clip lasts, to show that a paused source does not move on.
    stepSeconds(2);
    EXPECT_FALSE(source->isPlaying());
    source->play();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.5f);
    // Playing a source that already plays starts it from the beginning.
    source->play();
    EXPECT_EQ(source->time(), 0);
    // Far past the end of the one-second clip, so the next step ends it.
    source->setTime(50);
    step();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(SoundSourceTest, HidingStopsItAndNothingStartsWhileHidden) {
    source->play();
    source->playOnce(tone(1));
    source->object->setActive(false);
    // A play while hidden is dropped and not remembered, so showing the object again stays silent.
    source->play();
    source->object->setActive(true);
    EXPECT_FALSE(source->isPlaying());

    const auto radio = make(R"({"components": {"SoundSource": {"clip": "punch", "playOnEnable": true}}})");
    EXPECT_TRUE(radio->get<SoundSource>()->isPlaying());
}

TEST_F(SoundSourceTest, TheGeneralPauseHoldsAllButMenuSounds) {
    const auto menu = createObject("Menu")->add<SoundSource>();
    menu->ignoresPause = true;
    source->play();
    Audio::setPaused(true);
    // Dropped, not held back: if this five-second tone waited for the pause to end, the source
    // would still be playing 1.1 s after it.
    source->playOnce(tone(5));
    menu->playOnce(tone(1));
    EXPECT_TRUE(menu->isPlaying());
    stepSeconds(2);
    EXPECT_FALSE(menu->isPlaying());
    EXPECT_TRUE(source->isPlaying());
    Audio::setPaused(false);
    // The tone from before the pause has its whole second left, because the two seconds of pause
    // did not use it up.
    stepSeconds(1.1f);
    EXPECT_FALSE(source->isPlaying());
}

/// Listens to what would reach the speakers.
class LoopbackTest : public SoundSourceTest {
protected:
    struct Heard {
        float left = 0, right = 0; ///< Peaks.
        float hertz = 0;
    };

    // ASSERT_TRUE returns from the function it stands in, which a constructor does not allow.
    // Failing here skips the test body, which would otherwise use a null device.
    void SetUp() override {
        appWide<SoundMixer>().device = SoundDevice::openLoopback();
        ASSERT_TRUE(appWide<SoundMixer>().device);
    }

    // Takes a sixtieth of a second of sound after each step, so 60 frames are one second. The
    // samples alternate between left and right.
    std::vector<float> record(int frames) {
        std::vector<float> samples;
        for (int frame = 0; frame < frames; ++frame) {
            step();
            const auto block = appWide<SoundMixer>().device->record(SoundDevice::loopbackRate / 60);
            samples.insert(samples.end(), block.begin(), block.end());
        }
        return samples;
    }

    /// A tenth of a second, once changes have faded in.
    Heard listen() {
        // Throws away the first two frames, in which a change may still be fading in.
        record(2);
        const std::vector<float> samples = record(6);
        Heard heard;
        for (std::size_t i = 2; i < samples.size(); i += 2) {
            heard.left = std::max(heard.left, std::abs(samples[i]));
            heard.right = std::max(heard.right, std::abs(samples[i + 1]));
            // Each rise through zero on the left is one period. Over a tenth of a second each
            // stands for 10 Hz, so 44 of them mean 440, and being one off explains the tolerance
            // of 11 in the tests.
            if (samples[i - 2] < 0 && samples[i] >= 0) heard.hertz += 10;
        }
        return heard;
    }

    static constexpr float silence = 1e-3f;
};

TEST_F(LoopbackTest, HearsPitchVolumeGroupsAndPause) {
    source->loop = true;
    source->group = SoundGroup::music;
    source->play();
    const Heard plain = listen();
    EXPECT_GT(plain.left, 0.1f);
    EXPECT_NEAR(plain.hertz, 440, 11);

    source->pitch = 2;
    source->volume = 0.5f;
    Audio::setVolume(SoundGroup::music, 0.5f);
    Audio::setMuted(SoundGroup::effects, true);
    const Heard changed = listen();
    EXPECT_NEAR(changed.hertz, 880, 11);
    // The source's volume and the group's multiply: 0.5 * 0.5 is a quarter. Muting the effects
    // must not touch the music.
    EXPECT_NEAR(changed.left, plain.left / 4, 0.005f);

    Audio::setPaused(true);
    EXPECT_LT(listen().left, silence);
    Audio::setPaused(false);
    record(90);
    EXPECT_NEAR(listen().left, changed.left, 0.005f);
    Audio::setMuted(SoundGroup::music, true);
    EXPECT_LT(listen().left, silence);
}

TEST_F(LoopbackTest, PlacedSoundComesFromItsSideAndFadesWithDistance) {
    const auto ears = createObject("Ears");
    ears->add<SoundListener>();
    // Turned by 90 degrees the ears face +x, which puts -z on their right and +z on their left.
    ears->setEulerAngles({0, 90, 0});
    source->spatialBlend = 1;
    source->minDistance = 4;
    source->object->setPosition({0, 0, -4});
    source->play();
    const Heard near = listen();
    EXPECT_GT(near.right, near.left * 3);

    // Four times minDistance away and on the other side, so the left ear now hears a quarter of
    // what the right one did.
    source->object->setPosition({0, 0, 16});
    EXPECT_NEAR(listen().left, near.right / 4, 0.005f);

    source->spatialBlend = 0;
    const Heard flat = listen();
    EXPECT_NEAR(flat.left, flat.right, 0.005f);
    EXPECT_GT(flat.left, 0.1f);
}

TEST_F(LoopbackTest, AOneShotIsScaledAndPitchedAsItsSource) {
    source->loop = true;
    source->play();
    const Heard plain = listen();
    // The looping tone has to stop first, or it would be heard along with the one-shot.
    source->stop();
    source->pitch = 2;
    source->playOnce(tone(1), 0.5f);
    const Heard once = listen();
    EXPECT_NEAR(once.hertz, 880, 11);
    EXPECT_NEAR(once.left, plain.left / 2, 0.005f);
}

TEST_F(LoopbackTest, OneShotsOverlapWithoutClippingAndEndWithTheirSource) {
    source->playOnce(source->clip);
    const float one = listen().left;
    source->stop();
    // Started in the same step, the two tones swing together and their peaks add up.
    for (int count = 0; count < 2; ++count)
        source->playOnce(source->clip);
    EXPECT_NEAR(listen().left, 2 * one, 0.01f);

    // So many peaks would add up to far more than full scale, so the output has to be limited. The
    // small margin above 1 is for rounding.
    for (int count = 0; count < 200; ++count)
        source->playOnce(source->clip);
    EXPECT_LE(listen().left, 1.001f);
    destroy(source->object);
    EXPECT_LT(listen().left, silence);
}

TEST_F(LoopbackTest, SeekingIsHeardAndEndedSoundsGiveTheirChannelsBack) {
    // Each tone of 10 ms ends within the frame recorded after it. If ended sounds kept their
    // channels, the sounds below could find none free.
    for (int count = 0; count < 120; ++count) {
        source->playOnce(tone(0.01f));
        record(1);
    }
    // Silences the first half second in place, so what is heard tells which part of the clip is
    // playing.
    std::fill_n(source->clip->samples.begin(), source->clip->sampleRate / 2, 0);
    source->play();
    EXPECT_LT(listen().left, silence);
    source->setTime(0.6f);
    EXPECT_GT(listen().left, 0.1f);
}

/// A second of silence, then a second of the tone, in a file of the data folder. That is longer than the stretch that
/// is read ahead, so what is heard late in the song is read while it plays.
std::string writeSong(const std::string& name, int format) {
    const std::string path = Files::dataFolder() + "/" + name;
    const Asset<SoundClip> sound = tone(1);
    // The vector starts out as zeros, one for each sample of the tone, which makes the silent
    // second.
    std::vector<std::int16_t> samples(sound->samples.size());
    samples.insert(samples.end(), sound->samples.begin(), sound->samples.end());
    // The handle closes the file on return, so the caller finds it complete.
    SndfileHandle file(path, SFM_WRITE, format, 1, sound->sampleRate);
    file.write(samples.data(), std::ssize(samples));
    return path;
}

TEST_F(LoopbackTest, ASongIsStreamedFromItsFileWithSeekAndLoop) {
    for (const int format : {SF_FORMAT_WAV | SF_FORMAT_PCM_16, SF_FORMAT_OGG | SF_FORMAT_VORBIS}) {
        // The extension names no known format, so the format has to be found from the content.
        const auto song = SoundClip::streamFile(writeSong("song.song", format));
        EXPECT_TRUE(song->samples.empty());
        EXPECT_NEAR(song->length(), 2, 0.01f);
        source->clip = song;
        source->loop = false;
        source->play();
        EXPECT_LT(listen().left, silence);
        // With the listen before, this is about 1.13 s into the song, just past the silent second.
        record(60);
        const Heard late = listen();
        EXPECT_GT(late.left, 0.1f) << format;
        EXPECT_NEAR(late.hertz, 440, 11) << format;

        source->setTime(0.3f);
        EXPECT_LT(listen().left, silence) << format;
        // The listen took about 0.13 s from 0.3 s on, which gives 0.43 s.
        EXPECT_NEAR(source->time(), 0.45f, 0.05f);
        source->setTime(1.5f);
        EXPECT_GT(listen().left, 0.1f) << format;

        // Looping goes through the silent start again and on into the tone.
        source->loop = true;
        source->setTime(1.8f);
        // One second on from 1.8 s is 0.8 s into the next round, still silent; the 12 frames
        // further on lead past 1 s into the tone.
        record(60);
        EXPECT_LT(listen().left, silence) << format;
        record(12);
        EXPECT_GT(listen().left, 0.1f) << format;
        source->loop = false;
        // The song stands at about 1.27 s, so another second takes it past its end.
        record(60);
        EXPECT_FALSE(source->isPlaying());
        EXPECT_LT(listen().left, silence) << format;
    }
}

TEST_F(LoopbackTest, ASongCutShortAfterItWasOpenedFallsSilentThereWithAWarning) {
    const std::string path = writeSong("cut.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    source->clip = SoundClip::streamFile(path);
    source->loop = false;
    // The header is small beside the samples, so three quarters of the file end 1.5 s in, inside the tone.
    const std::string whole = Files::read(path).value();
    // Cut only after streamFile has opened it, so the song still counts as two seconds long.
    Files::write(path, whole.substr(0, whole.size() * 3 / 4));
    source->setTime(1.2f);
    source->play();
    EXPECT_GT(listen().left, 0.1f);
    // Goes on to about 1.83 s, past the cut but short of the song's full length, so the silence is
    // due to the cut and not to the end.
    record(30);
    EXPECT_LT(listen().left, silence);
    EXPECT_TRUE(warned("cut.wav: the sound is damaged"));
}

TEST_F(SoundSourceTest, ASongThatCannotBeReadIsReportedByName) {
    const std::string folder = Files::dataFolder() + "/";
    Files::write(folder + "damaged.ogg", "OggS and then nothing of use");
    Files::write(folder + "empty.wav", "");
    for (const std::string name : {"damaged.ogg", "empty.wav", "missing.wav"}) {
        try {
            // Opening the file already has to throw, so no device and no playing are needed here.
            SoundClip::streamFile(folder + name);
            ADD_FAILURE() << name;
        } catch (const ContentError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(name));
        }
    }
}

} // namespace
} // namespace platform
