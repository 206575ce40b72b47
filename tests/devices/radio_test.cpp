/*
 * Runs a radio against real sound files in a data folder and reads back its song list, labels,
 * buttons and sound source. The shared fixture writes the files first, then makes the songs
 * manager with that folder as its path, then the radio, and lets three frames pass before
 * switching the radio on. The tests drive the radio's public methods directly and advance time by
 * hand. A second fixture starts without songs, for folders with nothing to play.
 */
#include "devices/radio/radio_system.h"
#include "devices/radio/songs_manager.h"
#include "platform/audio/sound_clip.h"
#include "platform/audio/sound_source.h"
#include "platform/storage/files.h"
#include "platform/ui/text.h"
#include "support/game_test.h"

namespace game {
namespace {

/// A mono WAV file of silence, 8000 samples a second.
std::string silence(float seconds) {
    const auto samples = static_cast<std::uint32_t>(seconds * 8000);
    std::string bytes;
    // Appends the lowest `size` bytes of a value, least significant first, as WAV headers need:
    // 8000 is 0x1F40 and goes out as 40 1F 00 00.
    const auto put = [&](std::uint32_t value, int size) {
        for (int byte = 0; byte < size; ++byte)
            bytes += static_cast<char>(value >> (8 * byte) & 0xff);
    };
    bytes += "RIFF";
    // The RIFF size leaves out its own eight-byte header: 4 bytes of "WAVE", 24 of the format
    // chunk and 8 of the data header make 36. One second holds 8000 two-byte samples, so 16036 is
    // written.
    put(36 + samples * 2, 4);
    bytes += "WAVEfmt ";
    put(16, 4), put(1, 2), put(1, 2), put(8000, 4), put(16000, 4), put(2, 2), put(16, 2);
    bytes += "data";
    put(samples * 2, 4);
    bytes += std::string(samples * 2, '\0');
    return bytes;
}

/// A radio over a folder of songs: "a" and "ab", a song in capitals that is not one, and a damaged one.
class Radio : public GameTest {
protected:
    Radio() {
        folder = Files::dataFolder() + "/Music";
        Files::write(folder + "/a.wav", silence(1));
        Files::write(folder + "/ab.wav", silence(2));
        Files::write(folder + "/LOUD.WAV", silence(1));
        Files::write(folder + "/broken.ogg", "not a song");
        Files::write(folder + "/notes.txt", "a list");
        make(fmt::format(R"({{"components": {{"songsManager": {{"absolutePathBuild": "{}"}}}}}})", folder));
        const auto set = make(R"({"template": "hall/radio"})");
        radio = set->get<radioSystem>();
        step(3);
        radio->setRadioActiveState(true);
    }
    std::string playing() const { return radio->source->clip ? radio->source->clip->name : ""; }

    std::string folder;
    Ref<radioSystem> radio;
};

TEST_F(Radio, TheLibraryTakesItsSongsByExactExtensionAndLeavesADamagedOneOut) {
    ASSERT_TRUE(radio->songsLoaded) << "a damaged file counts as loaded";
    List<std::string> names;
    for (const Asset<SoundClip>& clip : radio->clips)
        names.add(clip->name);
    // Sorted because the test does not fix the order in which the library lists its files; the
    // other tests look an index up or work with either order.
    std::ranges::sort(names.items);
    EXPECT_EQ(names.items, (std::vector<std::string>{"a.wav", "ab.wav"}));
    EXPECT_EQ(radio->songListElementParent->children().size(), 2);
}

TEST_F(Radio, ARowPlaysItsOwnSongEvenWhenItsNameIsPartOfAnother) {
    // "a" is contained in "ab", so a row matched by part of a name could pick the wrong song. The
    // index is looked up by full file name, while the row and the label show the name without its
    // extension.
    const int ab = radio->clips.indexWhere([](const Asset<SoundClip>& clip) { return clip->name == "ab.wav"; });
    const Ref<SceneObject> row = at("Radio/Panel/List/Rows/Song List Element (ab)");
    radio->selectSongOnList(row);
    EXPECT_EQ(radio->currentIndex, ab);
    EXPECT_EQ(playing(), "ab.wav");
    EXPECT_EQ(radio->currentSongNameText->text, "ab");
}

TEST_F(Radio, ARandomSongIsAnotherOneFromAnySong) {
    for (int start = 0; start < 2; ++start) {
        radio->currentIndex = start;
        radio->setRandomSongIndex();
        // With two songs the one other index is 1 - start, so a repeat of the current song would
        // fail here whatever the random draw.
        EXPECT_EQ(radio->currentIndex, 1 - start);
    }
}

TEST_F(Radio, ASongPausedThenSkippedPlaysOnToItsEndAndTheLastStopsTheList) {
    radio->currentIndex = 0;
    radio->PlayCurrent();
    radio->pauseCurrentSong();
    radio->setNextSong();
    EXPECT_FALSE(radio->songPaused) << "a new song is not paused";
    // Read after the skip, because the two songs last 1 s and 2 s and the wait must fit the one
    // now current.
    const float length = radio->currentSongLength;
    stepSeconds(length + 0.2f);
    EXPECT_FALSE(radio->playingSong) << "without repeat the last song ends the list";
    EXPECT_EQ(radio->currentIndex, 0);
    EXPECT_TRUE(radio->playButton->isActiveSelf());
}

TEST_F(Radio, PausingAndPlayingAgainGoesOnFromWhereTheSongWas) {
    radio->PlayCurrent();
    stepSeconds(0.4f);
    radio->pauseCurrentSong();
    const float paused = radio->source->time();
    stepSeconds(0.3f);
    radio->playCurrentSong();
    // The song stood at about 0.4 s when paused. Had it run on silently it would now be near 0.7
    // s, and had it restarted it would be near 0, so the tolerance tells both apart.
    EXPECT_NEAR(radio->source->time(), paused, 0.02f);
    EXPECT_TRUE(radio->source->isPlaying());
}

class RadioWithoutSongs : public GameTest {};

TEST_F(RadioWithoutSongs, AMissingOrSonglessFolderGivesARadioThatSaysSoAndPlaysNothing) {
    const std::string empty = Files::dataFolder() + "/Empty";
    Files::write(empty + "/notes.txt", "no songs here");
    for (const std::string& folder : {empty, Files::dataFolder() + "/Missing"}) {
        openObjects(fmt::format(R"([{{"components": {{"songsManager": {{"absolutePathBuild": "{}"}}}}}},
                                    {{"template": "hall/radio"}}])",
                                folder));
        step(2);
        const auto radio = at("Radio")->get<radioSystem>();
        radio->setRadioActiveState(true);
        radio->setNextSong();
        radio->playCurrentSong();
        // The flag means that loading has finished, not that there is something to play, so it is
        // true for an empty library too.
        EXPECT_TRUE(radio->songsLoaded) << folder;
        EXPECT_EQ(radio->currentSongNameText->text, "No songs") << folder;
        EXPECT_FALSE(radio->playingSong) << folder;
        EXPECT_TRUE(radio->songListElementParent->children().empty()) << folder;
    }
}

} // namespace
} // namespace game
