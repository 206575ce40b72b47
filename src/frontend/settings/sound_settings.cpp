/*
 * Keeps two independent settings for music and for effects, a volume and a mute, with the
 * preferences as their source. A slider writes its volume there, then reads it back into
 * `GameManager1` and itself, while sound sources poll the same preference. Mutes go to the
 * preferences and to `Audio` together, and the button pictures are drawn from the stored value.
 */
#include "frontend/settings/sound_settings.h"

#include "common/references.h"
#include "frontend/game_manager1.h"
#include "frontend/settings/language_changer_manager.h"
#include "platform/audio/sound_source.h"
#include "platform/storage/preferences.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace game {

namespace {

SoundGroup groupFor(bool isMusic) { return isMusic ? SoundGroup::music : SoundGroup::effects; }
const char* volumeKey(SoundGroup group) { return group == SoundGroup::music ? "music_value" : "sound_value"; }
// The value under these keys tells whether the group is muted: "yes" under "Music" means no music.
const char* muteKey(SoundGroup group) { return group == SoundGroup::music ? "Music" : "Sound"; }
float storedVolume(SoundGroup group) { return Preferences::getFloat(volumeKey(group), firstVolume); }

} // namespace

float takeStoredVolume(SoundGroup group) {
    Preferences::setDefaultFloat(volumeKey(group), firstVolume);
    GameManager1& shared = GameManager1::values();
    // The conditional picks the field itself, so the one assignment both updates the shared value
    // and yields the result.
    return (group == SoundGroup::music ? shared.music_volume : shared.sound_volume) = storedVolume(group);
}

// Any text but exactly "yes" counts as audible.
bool isStoredMuted(SoundGroup group) { return Preferences::getString(muteKey(group)) == "yes"; }

void storeMuted(SoundGroup group, bool muted) {
    Preferences::setString(muteKey(group), muted ? "yes" : "no");
    Audio::setMuted(group, muted);
}

bool flipMuted(SoundGroup group) {
    storeMuted(group, !isStoredMuted(group));
    return isStoredMuted(group);
}

// Brings `Audio` in line with the preferences at the start of a run; `preloadingscene::onStart`
// calls it.
void applyStoredMutes() {
    for (const SoundGroup group : {SoundGroup::music, SoundGroup::effects})
        Audio::setMuted(group, isStoredMuted(group));
}

// Does all the work of a volume slider; a subclass supplies only the group.
class VolumeSlider : public Component {
public:
    Ref<Slider> sen_slider;

    // Set silently, because a change event would lead back through `on_slider_change` to this
    // method.
    void set_value() { sen_slider->setValueSilently(takeStoredVolume(group())); }

    void on_slider_change() {
        // A slider value of 1.2 is stored as 1, and `set_value` then moves the slider to match.
        Preferences::setFloat(volumeKey(group()), clamp01(sen_slider->value()));
        set_value();
    }

    void onEnable() override { set_value(); }
    void onStart() override { set_value(); }

private:
    virtual SoundGroup group() const = 0;
};

class music_senstivity_value : public VolumeSlider {
    SoundGroup group() const override { return SoundGroup::music; }
};

class sound_senstivity_value : public VolumeSlider {
    SoundGroup group() const override { return SoundGroup::effects; }
};

COMPONENT(VolumeSlider, FIELDS(sen_slider), METHODS(set_value, on_slider_change));
COMPONENT(music_senstivity_value, BASE(VolumeSlider));
COMPONENT(sound_senstivity_value, BASE(VolumeSlider));

/// Keeps its object's sound source at the stored volume.
class music_sound_on_off : public Component {
public:
    bool isMusic = false;
    Asset<SoundClip> victory_sound;

    void stop_ingame_play_vic() {
        // The same component also sits on effect sources, where this call does nothing.
        if (isMusic) object->get<SoundSource>()->playOnce(victory_sound);
    }

    void onCreate() override { follow(); }
    void onEnable() override { follow(); }
    // Polling means a moved slider is heard without any message to the sources.
    void onFrame() override { follow(); }

private:
    void follow() { object->get<SoundSource>()->volume = storedVolume(groupFor(isMusic)); }
};

COMPONENT(music_sound_on_off, FIELDS(isMusic, victory_sound), METHODS(stop_ingame_play_vic));

/// The look of a button that switches the music or the sounds.
class sprite_switch : public Component {
public:
    bool isMusic = false;
    Asset<Texture> image_1; ///< On.
    Asset<Texture> image_2; ///< Off.
    Ref<platform::Text> Text;
    Ref<Image> image_com; ///< The object's own, unless set.

    // Only redraws from the stored mute, so the mute must be flipped first. The group is fixed
    // here, whatever `isMusic` says.
    void sprite_swap() { show(SoundGroup::music); }
    void sprite_swap2() { show(SoundGroup::effects); }

    /// At every showing, since the language or another panel's button may have changed meanwhile.
    void onEnable() override {
        // `show` draws on `image_com`, so it must be filled first.
        fillFrom(object, image_com);
        show(groupFor(isMusic));
    }

private:
    void show(SoundGroup group) {
        const bool muted = isStoredMuted(group);
        image_com->picture = muted ? image_2 : image_1;
        // "OFF" and "ON" are translation keys.
        Text->text = translated(muted ? "OFF" : "ON");
    }
};

COMPONENT(sprite_switch, FIELDS(isMusic, image_1, image_2, Text, image_com), METHODS(sprite_swap, sprite_swap2));

} // namespace game
