/*
 * Keeps one sound source, the song list and the panel's controls in step. onFrame polls the
 * library until it is complete and then builds the rows; from there currentIndex selects the song,
 * and the same index addresses clips and songRows. Skipping, random choice and row selection set
 * currentIndex first and then call PlayCurrent, which loads the source and resets the song's
 * state. While the radio is active, followSong moves the slider and hands a finished song to
 * songEnded, which decides what comes next.
 */
#include "devices/radio/radio_system.h"

#include "devices/radio/songs_manager.h"
#include "platform/audio/sound_source.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/text/translation.h"

namespace game {

COMPONENT(radioSystem,
          FIELDS((radioVolume, "", 0, 1), volumeScrollbar, currentSongNameText, songLenghtSlider, playButton,
                 pauseButton, playSongsRandomly, repeatList, playSongsOnActive, songListContent, songListElementParent,
                 songListElement, source),
          STATE(clips, currentIndex, playingSong, songPaused, currentSongLength, movingSongLenghtSlider, radioActive,
                songsLoaded, mainSongsManager),
          METHODS(playCurrentSong, pauseCurrentSong, setNextSong, setPreviousSong, setRandomSong, PlayCurrent,
                  stopCurrentSong, setPlayPauseButtonState, setRadioVolume, setPlaySongsRandomlyState,
                  setRepeatListState, setMovingSongLenghtSliderState, setSongPart, setRadioActiveState,
                  setOnlyRadioActiveState, selectSongOnList, setRandomSongIndex, getSongsList));

namespace {

/// A song counts as ended at this share of its length.
constexpr float endOfSong = 0.99f;

} // namespace

// "Intro.mix.ogg" becomes "Intro". Without a dot, find returns npos and substr keeps the whole
// name.
std::string radioSystem::displayName(const std::string& clipName) { return clipName.substr(0, clipName.find('.')); }

void radioSystem::onStart() {
    if (!source) source = object->add<SoundSource>();
    source->group = SoundGroup::music;
    source->volume = radioVolume;
    if (volumeScrollbar) volumeScrollbar->setValueSilently(radioVolume);
    if (currentSongNameText) currentSongNameText->setText("...");
    mainSongsManager = findComponent<songsManager>();
}

void radioSystem::onFrame() {
    if (radioActive && playingSong) followSong();
    // The library loads over several frames, so its list is taken only once it reports completion;
    // songsLoaded then keeps the rows from being rebuilt every frame.
    if (!songsLoaded && mainSongsManager && mainSongsManager->allSongsLoaded()) {
        getSongsList();
        songsLoaded = true;
    }
}

/// A song that stops by itself, as one that cannot be decoded further does, has ended too.
void radioSystem::followSong() {
    // A length of 0 counts as fully played, which also avoids dividing by zero.
    const float played = currentSongLength > 0 ? source->time() / currentSongLength : 1;
    // While the player drags the slider its value is theirs; writing the playing time here would
    // pull it back each frame.
    if (!movingSongLenghtSlider) songLenghtSlider->setValue(played);
    // This must come before the end test, or a paused source that does not report playing would be
    // taken for a finished song.
    if (songPaused) return;
    // With endOfSong at 0.99, a song of 200 s ends once it is past 198 s.
    if (played > endOfSong || !source->isPlaying()) songEnded();
}

void radioSystem::songEnded() {
    if (currentIndex == clips.size() - 1) {
        if (repeatList) {
            setNextSong();
        } else {
            stopCurrentSong();
            // Back to the first song, so that the next press of play, finding playingSong false,
            // starts the list from its top.
            currentIndex = 0;
            setPlayPauseButtonState(true);
        }
    } else if (playSongsRandomly) {
        setRandomSongIndex();
        PlayCurrent();
    } else {
        setNextSong();
    }
}

void radioSystem::playCurrentSong() {
    // playingSong stays true through a pause; that is what tells resuming from starting afresh.
    if (playingSong) {
        // Goes on from where it was paused.
        source->play();
        currentSongLength = clips[currentIndex]->length();
        songLenghtSlider->setValue(source->time() / currentSongLength);
    } else {
        PlayCurrent();
    }
    songPaused = false;
}

void radioSystem::pauseCurrentSong() {
    songPaused = true;
    source->pause();
}

void radioSystem::setNextSong() {
    if (clips.empty()) return;
    if (playSongsRandomly)
        setRandomSongIndex();
    else
        currentIndex = (currentIndex + 1) % clips.size();
    setPlayPauseButtonState(false);
    PlayCurrent();
}

void radioSystem::setPreviousSong() {
    if (clips.empty()) return;
    // The wrap is spelled out because -1 % size is not a valid index in C++: with 5 songs, index 0
    // goes to 4.
    if (playSongsRandomly)
        setRandomSongIndex();
    else
        currentIndex = currentIndex == 0 ? clips.size() - 1 : currentIndex - 1;
    setPlayPauseButtonState(false);
    PlayCurrent();
}

void radioSystem::setRandomSong() {
    setRandomSongIndex();
    PlayCurrent();
}

/// A new song is not paused, whatever the last one was.
void radioSystem::PlayCurrent() {
    if (clips.empty()) return;
    const Asset<SoundClip>& song = clips[currentIndex];
    source->stop();
    source->clip = song;
    source->setTime(0);
    source->play();
    currentSongNameText->setText(displayName(song->name));
    playingSong = true;
    songPaused = false;
    currentSongLength = song->length();
    songLenghtSlider->setValue(source->time() / currentSongLength);
}

// currentIndex is kept, so playing again starts the same song from its beginning.
void radioSystem::stopCurrentSong() {
    source->stop();
    playingSong = false;
    songLenghtSlider->setValue(0);
}

void radioSystem::setPlayPauseButtonState(bool state) {
    playButton->setActive(state);
    pauseButton->setActive(!state);
}

void radioSystem::setRadioVolume() {
    radioVolume = volumeScrollbar->value();
    source->volume = radioVolume;
}

void radioSystem::setMovingSongLenghtSliderState(bool state) {
    if (playingSong) movingSongLenghtSlider = state;
}

void radioSystem::setSongPart() {
    // The slider holds a share of the song: 0.25 of 200 s seeks to 50 s.
    if (playingSong) source->setTime(currentSongLength * songLenghtSlider->value());
}

void radioSystem::setRadioActiveState(bool state) {
    radioActive = state;
    if (!state) {
        // onFrame follows a song only while radioActive is set, so a song left playing would run
        // on with nothing to handle its end.
        if (playingSong) stopCurrentSong();
        setPlayPauseButtonState(true);
        if (songListContent) songListContent->setActive(false);
    } else if (playSongsOnActive) {
        PlayCurrent();
        setPlayPauseButtonState(false);
    }
}

/// A row plays its own song, even when its name is part of another's.
void radioSystem::selectSongOnList(Ref<SceneObject> songButtonPressed) {
    const int index = songRows.indexOf(songButtonPressed);
    // An object that is not one of the rows gives a negative index and changes nothing.
    if (index < 0) return;
    currentIndex = index;
    PlayCurrent();
}

/// Another song than the current one; with a single song there is none, which the log says.
void radioSystem::setRandomSongIndex() {
    if (clips.size() < 2) {
        logInfo("loop error");
        return;
    }
    // Draws from one value fewer than there are songs, then steps over the current one. With 5
    // songs and index 2 the draw is 0 to 3: 0 and 1 stand, 2 and 3 become 3 and 4.
    const int other = Random().index(0, clips.size() - 1);
    currentIndex = other >= currentIndex ? other + 1 : other;
}

/// A library without songs says so where a song's name would be.
void radioSystem::getSongsList() {
    clips = mainSongsManager->getSongsList();
    if (clips.empty() && currentSongNameText) currentSongNameText->setText(Translation::of("No songs"));
    // Old rows go first, so a repeated call replaces the list instead of doubling it, and row
    // numbers keep matching clips.
    for (const Ref<SceneObject>& row : songRows)
        if (row) destroy(row);
    songRows.clear();
    for (int index = 0; index < clips.size(); ++index)
        addRow(index);
}

void radioSystem::addRow(int index) {
    const std::string name = displayName(clips[index]->name);
    const Ref<SceneObject> row = clone(songListElement, Vec3::zero, songListElement->rotation());
    row->setActive(true);
    row->setParent(songListElementParent);
    // Position and scale are set after the parent, since they are relative to it.
    row->setLocalPosition(Vec3::zero);
    row->setLocalScale(Vec3::one);
    row->setName("Song List Element (" + name + ")");
    row->getInChildren<Text>(Search::includeHidden)->setText(name);
    songRows.add(row);
}

} // namespace game
