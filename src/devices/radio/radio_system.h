#pragma once

#include "game.h"

namespace platform {
class ScrollBar;
class Slider;
class SoundSource;
class Text;
struct SoundClip;
} // namespace platform

namespace game {

class songsManager;

/// The radio panel: once the scene's songs are loaded it lists them as buttons, and plays, pauses, skips, picks at
/// random, repeats the list, seeks and sets its volume, each bound to one of the panel's controls.
class radioSystem : public Component {
public:
    // Settings.

    float radioVolume = 0; ///< 0..1 at the start.
    Ref<ScrollBar> volumeScrollbar;
    Ref<Text> currentSongNameText; ///< "..." before the first song.
    Ref<Slider> songLenghtSlider;  ///< 0..1: how far the song is.
    Ref<SceneObject> playButton;   ///< Exactly one of these two shows.
    Ref<SceneObject> pauseButton;
    bool playSongsRandomly = false;
    bool repeatList = false;
    bool playSongsOnActive = false;
    Ref<SceneObject> songListContent;       ///< The list panel.
    Ref<Transform> songListElementParent;   ///< Where the rows go.
    Ref<SceneObject> songListElement;       ///< The row: a button with a text below it.
    Ref<SoundSource> source;                ///< Added to this object when none is set.

    // State.

    List<Asset<SoundClip>> clips;
    int currentIndex = 0;
    bool playingSong = false;
    bool songPaused = false;
    float currentSongLength = 0; ///< Seconds.
    bool movingSongLenghtSlider = false;
    bool radioActive = false;
    bool songsLoaded = false;
    Ref<songsManager> mainSongsManager;

    void playCurrentSong();
    void pauseCurrentSong();
    void setNextSong();
    void setPreviousSong();
    void setRandomSong();
    void PlayCurrent();
    void stopCurrentSong();
    void setPlayPauseButtonState(bool state);
    void setRadioVolume();
    void setPlaySongsRandomlyState(bool state) { playSongsRandomly = state; }
    void setRepeatListState(bool state) { repeatList = state; }
    void setMovingSongLenghtSliderState(bool state);
    void setSongPart();
    void setRadioActiveState(bool state);
    void setOnlyRadioActiveState(bool state) { radioActive = state; }
    void selectSongOnList(Ref<SceneObject> songButtonPressed);
    void setRandomSongIndex();
    void getSongsList();

    /// A song's name: its file name up to the first ".".
    static std::string displayName(const std::string& clipName);

    void onStart() override;
    void onFrame() override;

private:
    void followSong();
    void songEnded();
    void addRow(int index);

    List<Ref<SceneObject>> songRows; ///< In the order of `clips`.
};

} // namespace game
