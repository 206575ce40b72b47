/*
 * Switches a character's state icons by name. Setting a state goes through showOnly first, then
 * replaces the running hide timer and plays the state's sound; the timer ends in showOnly with an
 * empty name, which is also how everything is hidden on request. While a state is current, its
 * icon is turned by the camera's position every frame.
 */
#include "hud/character_state_icon_system.h"

#include "platform/audio/sound_source.h"
#include "platform/render/camera.h"

namespace game {

RECORD(characterStateIconSystem::characterStateInfo, FIELDS(Name, stateIcon, (timeToHide, "s", 0), stateSound));
COMPONENT(characterStateIconSystem, FIELDS(characterStateInfoList, audioSource), STATE(currentStateName),
          METHODS(setCharacterStateIcon, disableCharacterStateIcon, checkCharacterStateIconForViewChange));

void characterStateIconSystem::setCharacterStateIcon(const std::string& stateName) {
    showOnly(stateName);
    const int index = characterStateInfoList.indexWhere(
        [&](const characterStateInfo& state) { return state.Name == stateName; });
    // showOnly has already hidden the icons for an unknown name. A timer still running would only
    // hide them again.
    if (index < 0) return;
    const characterStateInfo state = characterStateInfoList[index];
    // Stopped even if the new state has no time limit. Otherwise a 3 s timer, interrupted after 2
    // s, would hide the new icon 1 s later.
    hiding.stop();
    if (state.timeToHide > 0) hiding = startSequence(hideAfter(state.timeToHide));
    if (audioSource && state.stateSound) audioSource->playOnce(state.stateSound);
}

void characterStateIconSystem::disableCharacterStateIcon() {
    hiding.stop();
    showOnly("");
}

void characterStateIconSystem::checkCharacterStateIconForViewChange() { showOnly(currentStateName); }

void characterStateIconSystem::showOnly(const std::string& stateName) {
    currentStateName.clear();
    for (const characterStateInfo& state : characterStateInfoList) {
        const bool shown = state.Name == stateName;
        if (state.stateIcon) state.stateIcon->setActive(shown);
        if (shown) currentStateName = stateName;
    }
}

Sequence characterStateIconSystem::hideAfter(float seconds) {
    // Qualified because the parameter `seconds` hides the function of that name.
    co_await platform::seconds(seconds);
    showOnly("");
}

/// The icon is read from the camera, whichever way the character faces.
void characterStateIconSystem::onLateFrame() {
    // Looking the camera up visits every camera, and each character has one of its own.
    if (currentStateName.empty()) return;
    const Ref<Camera> camera = Camera::main();
    if (!camera) return;
    // The direction runs from the camera to the icon, so the icon faces away from the camera,
    // along its line of sight.
    for (const characterStateInfo& state : characterStateInfoList)
        if (state.Name == currentStateName && state.stateIcon)
            state.stateIcon->setRotation(Quat::look(state.stateIcon->position() - camera->object->position()));
}

} // namespace game
