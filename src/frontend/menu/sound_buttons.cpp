/*
 * Keeps the menu's music and sound buttons in step with the stored mute settings. Opening the
 * settings applies volumes and mutes, then copies the mutes into two flags that decide which
 * button of each pair shows. A press updates flag, store and display together.
 */
#include "frontend/menu/main_menu_1.h"

#include "common/showing.h"
#include "frontend/panels.h"
#include "frontend/settings/sound_settings.h"

namespace game {

void main_menu_1::takeStoredSoundSettings() {
    takeStoredVolume(SoundGroup::music);
    takeStoredVolume(SoundGroup::effects);
    applyStoredMutes();
    isMusicMute = isStoredMuted(SoundGroup::music);
    isSoundMute = isStoredMuted(SoundGroup::effects);
    showSoundPairs();
}

// In each pair the two conditions are opposites, so music that is muted shows Music_Off_Btn and
// hides Music_On_Btn.
void main_menu_1::showSoundPairs() {
    setActiveIfPresent(Music_On_Btn, !isMusicMute);
    setActiveIfPresent(Music_Off_Btn, isMusicMute);
    setActiveIfPresent(Sound_On_Btn, !isSoundMute);
    setActiveIfPresent(Sound_Off_Btn, isSoundMute);
}

void main_menu_1::pressMusicPair(bool muted) {
    isMusicMute = muted;
    storeMuted(SoundGroup::music, muted);
    showSoundPairs();
    playClick();
}

void main_menu_1::pressSoundPair(bool muted) {
    isSoundMute = muted;
    storeMuted(SoundGroup::effects, muted);
    showSoundPairs();
    playClick();
}

// For a single button that swaps its own picture, so the pairs are left as they are.
void main_menu_1::music_clicked(Ref<SceneObject> button) {
    isMusicMute = flipMuted(SoundGroup::music);
    button->send("sprite_swap");
    playClick();
}

void main_menu_1::sound_clicked(Ref<SceneObject> button) {
    isSoundMute = flipMuted(SoundGroup::effects);
    button->send("sprite_swap2");
}

} // namespace game
