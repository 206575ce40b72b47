/*
 * Shows one icon at a time for a character's named state. setCharacterStateIcon shows the matching
 * state, hides the others and keeps a copy in currentCharacterState, which the timer in onFrame
 * and the change of view then work from. Showing and hiding go through
 * enableOrDisableCharacterIcon, which picks the variant for the current view. onFrame also turns
 * the third-person icon to the camera.
 */
#include "hud/state_icons/character_state_icon_system.h"

#include "foundation/motor/player_controller.h"
#include "foundation/scene/game_manager.h"
#include "platform/audio/sound_source.h"
#include "platform/render/camera.h"

namespace game {

RECORD(characterStateIconSystem::characterStateInfo,
       FIELDS(Name, iconSceneObjectThirdPerson, iconSceneObjectFirstPerson, hideAfterTime,
              (hideAfterTimeAmount, "s", 0), stateClip, useSound),
       STATE((lastTimeHidden, "s")));
COMPONENT(characterStateIconSystem,
          FIELDS(characterStateInfoList, mainAudioSource, playerControllerManager, mainCameraTransform),
          STATE(hideAfterTime, currentCharacterState, directionToCamera, currentIconSceneObjectThirdPerson),
          METHODS(setCharacterStateIcon, disableCharacterStateIcon, checkCharacterStateIconForViewChange));

void characterStateIconSystem::onStart() {
    // A camera already assigned is kept. If none is found either, the icons still show but are not
    // turned.
    if (mainCameraTransform) return;
    if (const auto manager = findComponent<gameManager>(); manager && manager->getMainCamera())
        mainCameraTransform = manager->getMainCamera()->object;
}

void characterStateIconSystem::setCharacterStateIcon(const std::string& stateName) {
    for (characterStateInfo& state : characterStateInfoList) {
        // The other states are hidden along the way, so a name that matches none hides them all.
        if (state.Name != stateName) {
            enableOrDisableCharacterIcon(state, false);
            continue;
        }
        currentCharacterState = state;
        currentIconSceneObjectThirdPerson = state.iconSceneObjectThirdPerson;
        enableOrDisableCharacterIcon(state, true);
        if (state.hideAfterTime) {
            state.lastTimeHidden = Clock::now();
            // The copy was taken before the time was set, and onFrame reads the copy, so the time
            // goes into both.
            currentCharacterState.lastTimeHidden = state.lastTimeHidden;
        }
        // Also set when false, so that a state without a time limit cancels the timer of the one
        // before it.
        hideAfterTime = state.hideAfterTime;
        if (state.useSound && mainAudioSource) mainAudioSource->playOnce(state.stateClip);
    }
}

void characterStateIconSystem::disableCharacterStateIcon() {
    for (const characterStateInfo& state : characterStateInfoList)
        enableOrDisableCharacterIcon(state, false);
    // Let go of the icon, or the next change of view would show it again.
    currentIconSceneObjectThirdPerson = {};
}

void characterStateIconSystem::checkCharacterStateIconForViewChange() {
    // The third-person icon doubles as the sign that a state is showing. Applying the state again
    // swaps the variants for the new view.
    if (currentIconSceneObjectThirdPerson) enableOrDisableCharacterIcon(currentCharacterState, true);
}

/// In first person, or at a device, a character with a motor shows the first-person variant, which may be none.
void characterStateIconSystem::enableOrDisableCharacterIcon(const characterStateInfo& characterState, bool state) {
    const auto setShown = [](const Ref<SceneObject>& icon, bool shown) {
        if (icon) icon->setActive(shown);
    };
    // Without a motor there is no view to ask about, so both variants follow the state.
    if (!playerControllerManager) {
        setShown(characterState.iconSceneObjectThirdPerson, state);
        setShown(characterState.iconSceneObjectFirstPerson, state);
        return;
    }
    const bool firstPerson =
        playerControllerManager->isPlayerOnFirstPerson() || playerControllerManager->isUsingDevice();
    // The variant of the other view is switched off even when the state is being shown, so the two
    // never show together for a character with a motor.
    setShown(characterState.iconSceneObjectThirdPerson, firstPerson ? false : state);
    setShown(characterState.iconSceneObjectFirstPerson, firstPerson ? state : false);
}

void characterStateIconSystem::onFrame() {
    // A state set at 10 s with an amount of 3 s is hidden on the first frame later than 13 s.
    if (hideAfterTime &&
        Clock::now() > currentCharacterState.lastTimeHidden + currentCharacterState.hideAfterTimeAmount) {
        // This must come before the copy is emptied, since it takes the icons to hide from it.
        enableOrDisableCharacterIcon(currentCharacterState, false);
        hideAfterTime = false;
        currentCharacterState = {};
        currentIconSceneObjectThirdPerson = {};
    }
    if (!currentIconSceneObjectThirdPerson || !mainCameraTransform) return;
    // In first person the third-person icon is hidden, so it needs no turning.
    if (playerControllerManager && playerControllerManager->isPlayerOnFirstPerson()) return;
    // Facing away from the camera, the icon reads the right way round to it.
    directionToCamera = currentIconSceneObjectThirdPerson->position() - mainCameraTransform->position();
    currentIconSceneObjectThirdPerson->setRotation(Quat::look(directionToCamera));
}

} // namespace game
