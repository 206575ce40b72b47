#include "devices/piano/piano_system.h"

#include "common/references.h"
#include "common/wired_events.h"
#include "foundation/krv_utils.h"
#include "platform/audio/sound_source.h"

namespace game {

COMPONENT(pianoSystem,
          FIELDS(keyInfoList, (keyRotationAmount, "degrees"), (keyRotationSpeed, "1/s", 0), usingPiano, songToPlay,
                 (playRate, "s", 0), songLineLength, (songLineDelay, "s", 0), useEventWhenAutoPlaySongEnds,
                 eventWhenAutoPlaySongEnds),
          STATE(mainAudioSource),
          METHODS(startOrStopUsingPiano, setUsingPianoState, checkPressedKey, autoPlaySong, playSong, playSound));
RECORD(pianoSystem::keyInfo, FIELDS(keyName, keySound, keyTransform), CODE_ONLY(keyPressRoutine));

namespace {

/// Seconds before the first note of a song.
constexpr float songLeadIn = 1;

} // namespace

void pianoSystem::onStart() { fillFrom(object, mainAudioSource); }

void pianoSystem::checkPressedKey(std::string keyName) {
    if (!usingPiano) return;
    for (const Shared<keyInfo>& key : keyInfoList) {
        if (key->keyName != keyName) continue;
        playSound(key->keySound);
        rotatePressedKey(key);
    }
}

void pianoSystem::playSound(Asset<SoundClip> clip) {
    if (!mainAudioSource) return;
    KRV_Utils::checkAudioSourcePitch(mainAudioSource);
    mainAudioSource->playOnce(clip);
}

/// A key pressed while it dips dips again from where it is.
void pianoSystem::rotatePressedKey(Shared<keyInfo> key) { restart(key->keyPressRoutine, dip(key->keyTransform)); }

Sequence pianoSystem::dip(Ref<Transform> key) {
    for (const Quat target : {Quat::euler(-float(keyRotationAmount), 0, 0), Quat::identity}) {
        while (key->localRotation() != target) {
            key->setLocalRotation(slerp(key->localRotation(), target, Clock::frameTime() * keyRotationSpeed));
            co_await nextFrame();
        }
    }
}

void pianoSystem::playSong(std::string song) { restart(playSongRoutine, playNotes(std::move(song))); }

/// Each note is pressed as a player would press it, so a song played while the piano is not in use is silent and
/// still takes its time. The line pause counts notes, not the text's lines.
Sequence pianoSystem::playNotes(std::string song) {
    co_await seconds(songLeadIn);
    const List<std::string> notes = notesOf(song);
    logInfo(fmt::format("{}", notes.size()));
    int played = 0;
    for (const std::string& note : notes) {
        logInfo(note);
        checkPressedKey(note);
        played++;
        co_await seconds(playRate);
        if (songLineLength != 0 && played % std::abs(songLineLength) == 0) co_await seconds(songLineDelay);
    }
    if (useEventWhenAutoPlaySongEnds) raiseIfWired(eventWhenAutoPlaySongEnds);
}

/// Every space and line break parts two notes, so two in a row leave an empty note between them. A carriage return
/// is not a separator and stays on its note.
List<std::string> pianoSystem::notesOf(const std::string& song) {
    List<std::string> notes;
    std::string note;
    for (const char letter : song) {
        if (letter == ' ' || letter == '\n') {
            notes.add(std::move(note));
            note.clear();
        } else {
            note += letter;
        }
    }
    notes.add(std::move(note));
    return notes;
}

} // namespace game
