#pragma once

#include "game.h"

namespace platform {
class SoundSource;
struct SoundClip;
} // namespace platform

namespace game {

/// A playable instrument: named keys, each with a sound and a key that dips when played, and a song of key names
/// that it plays by itself. It sounds only while in use.
class pianoSystem : public Component {
public:
    /// One key.
    struct keyInfo {
        std::string keyName; ///< What plays it.
        Asset<SoundClip> keySound;
        Ref<Transform> keyTransform; ///< What dips.
        SequenceHandle keyPressRoutine;
    };

    List<Shared<keyInfo>> keyInfoList;
    int keyRotationAmount = 30;  ///< Degrees the key dips, about its own x axis.
    float keyRotationSpeed = 30; ///< 1/s: the fraction rate of the dip.
    bool usingPiano = false;

    /// Key names parted by spaces and line breaks; each separator parts, so two in a row make a silent note.
    std::string songToPlay;
    float playRate = 0.3f;   ///< Seconds after every note of a song.
    int songLineLength = 0;  ///< After every this many notes (either sign; 0 never)...
    float songLineDelay = 0; ///< ...this many seconds more.
    bool useEventWhenAutoPlaySongEnds = false;
    EventList eventWhenAutoPlaySongEnds;

    Ref<SoundSource> mainAudioSource;

    void startOrStopUsingPiano() { usingPiano = !usingPiano; }
    void setUsingPianoState(bool state) { usingPiano = state; }
    /// Every key of that name sounds and dips, while in use.
    void checkPressedKey(std::string keyName);
    void autoPlaySong() { playSong(songToPlay); }
    /// Replaces a song that is playing.
    void playSong(std::string song);
    /// One shot on the piano's source, pitched to the time scale.
    void playSound(Asset<SoundClip> clip);
    void rotatePressedKey(Shared<keyInfo> key);

    /// The notes of a song text.
    static List<std::string> notesOf(const std::string& song);

    void onStart() override;

private:
    LISTS_PRIVATE(pianoSystem);

    Sequence playNotes(std::string song);
    Sequence dip(Ref<Transform> key);

    SequenceHandle playSongRoutine;
};

} // namespace game
