/*
 * Looks sounds up by name in `AudioList` and plays them on three routes: effects on the shared
 * `source`, effects at a position on an object made for the call, and music on a new object.
 * `onCreate` has to run first, since it registers the player for `GlobalAudioPlayer` and fills
 * `source`, whose group the positioned sounds copy. Both effect routes stay silent while the sound
 * volume in `GameManager1` is 0; the music route doesn't ask.
 */
#include "level/audio/audio_player.h"

#include "common/pick_any.h"
#include "frontend/game_manager1.h"
#include "level/audio/global_audio_player.h"
#include "level/props/time_to_live.h"
#include "level/screens/game_settings.h"

namespace game {

RECORD(AudioItem, FIELDS(name, (volume, "", 0, 1), (MinTimeBetweenCall, "s", 0), loop, clip),
       STATE((lastTimePlayed, "s")));

namespace Tavrosk {

COMPONENT(AudioPlayer, FIELDS(AudioList), STATE(source, musicVolume, sfxVolume), METHODS(playSFX, playMusic));

namespace {

bool isSoundOn() { return GameManager1::values().sound_volume > 0; }

} // namespace

void AudioPlayer::onCreate() {
    GlobalAudioPlayer::audioPlayer() = this;
    source = object->get<SoundSource>();
    // Without settings both volumes keep their default of 1.
    if (const Asset<GameSettings> settings = GameSettings::load()) {
        musicVolume = settings->MusicVolume;
        sfxVolume = settings->SFXVolume;
    }
}

void AudioPlayer::playSFX(const std::string& name) {
    if (!isSoundOn()) return;
    // The search doesn't stop at a match, so entries that share a name are all played.
    for (const AudioItem& item : AudioList) {
        if (item.name != name) continue;
        source->playOnce(pickAny(item.clip));
        source->volume = sfxVolume;
        source->loop = item.loop;
    }
}

void AudioPlayer::playSFXAtPosition(const std::string& name, Vec3 position, Ref<Transform> parent) {
    if (!isSoundOn()) return;
    for (AudioItem& item : AudioList) {
        if (item.name != name) continue;
        // With a `MinTimeBetweenCall` of 0.5, a call 0.3 s after the last one ends here, and later
        // entries of the same name are skipped too.
        if (Clock::now() - item.lastTimePlayed < item.MinTimeBetweenCall) return;
        item.lastTimePlayed = Clock::now();
        if (!item.clip.empty()) playOnOwnObject(item, position, parent ? parent : object->root());
    }
}

void AudioPlayer::playOnOwnObject(const AudioItem& item, Vec3 position, Ref<Transform> parent) {
    const Ref<SceneObject> speaker = createObject(item.name, parent);
    speaker->setPosition(position);
    const Ref<SoundSource> sound = speaker->add<SoundSource>();
    sound->clip = pickAny(item.clip);
    sound->spatialBlend = 1;
    sound->minDistance = 4;
    sound->volume = sfxVolume;
    sound->group = source->group;
    sound->loop = item.loop;
    sound->play();
    // A 2 s clip gives its object a `LifeTime` of 2. A looping sound has no natural end, so it
    // gets no `TimeToLive`.
    if (!item.loop && sound->clip) speaker->add<TimeToLive>()->LifeTime = sound->clip->length();
}

void AudioPlayer::playMusic(const std::string& name) {
    const Ref<SoundSource> music = createObject("Music")->add<SoundSource>();
    music->group = SoundGroup::music;
    for (const AudioItem& item : AudioList) {
        if (item.name != name || item.clip.empty()) continue;
        music->clip = item.clip[0];
        music->loop = true;
        music->volume = musicVolume;
        music->play();
    }
}

} // namespace Tavrosk

} // namespace game
