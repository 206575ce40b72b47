/*
 * Hides characters from the AI while they are inside a trigger volume. Entering creates a record
 * and clears the visibility flag on the character's playerController; leaving sets the flag again
 * and drops the record. In between, every frame compares the record with the flag, with the
 * enemies that faction members have detected and, if required, with crouching, and hides or
 * reveals the character accordingly. The record's hidden state and the flag have to change
 * together, because a difference between them is read as a discovery.
 */
#include "ai/hiding/hide_from_enemies_system.h"

#include "ai/factions/character_faction_manager.h"
#include "foundation/motor/player_controller.h"
#include "platform/physics/collider.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"

namespace game {

RECORD(hideFromEnemiesSystem::hiddenCharacterInfo,
       STATE(name, characterSceneObject, playerControllerManager, factionManager, hidden, (lastTimeHidden, "s"),
             (lastTimeDiscovered, "s"), canBeHidden, (lastTimeCheckIfCharacterCanBeHiddenAgain, "s")));
COMPONENT(hideFromEnemiesSystem,
          FIELDS(layerToCharacters, characterNeedToCrouch, (timeDelayToHidenAgainIfDiscovered, "s", 0),
                 (checkIfCharacterCanBeHiddenAgainRate, "s", 0), useCharacterStateIcon, visibleCharacterStateName,
                 notVisibleCharacterStateName, triggerLayer, triggerMaterial, newPositionOffset, vertexPosition,
                 showGizmo, cubeGizmoScale, linesColor, materialColor),
          STATE(hiddenCharacterInfoList, wallRenderer, mainMeshRenderer),
          METHODS(addNewVertex, renameAllVertex, removeVertex, removeAllVertex, removeUpOffset, createTileElement,
                  updateComponent));

// Coming and going. A character with two colliders has one record, which the first to leave ends.

void hideFromEnemiesSystem::checkTriggerInfo(Ref<Collider> collider, bool isEnter) {
    const Ref<SceneObject> character = collider->object;
    if (!layerToCharacters.contains(character->layer())) return;
    const int index = hiddenCharacterInfoList.indexWhere(
        [&](const hiddenCharacterInfo& info) { return info.characterSceneObject == character; });
    if (isEnter && index < 0)
        enter(character);
    else if (!isEnter && index >= 0)
        leave(index);
}

void hideFromEnemiesSystem::enter(Ref<SceneObject> character) {
    const auto motor = character->get<playerController>();
    if (!motor) return; // There is no flag to switch.
    motor->setVisibleToAIState(false);
    hiddenCharacterInfoList.add({.name = character->name(),
                                 .characterSceneObject = character,
                                 .playerControllerManager = motor,
                                 .factionManager = character->get<characterFactionManager>(),
                                 .hidden = true,
                                 .lastTimeHidden = Clock::now(),
                                 .canBeHidden = true});
    // The icon is set through the record's index, so the record has to be in the list first; the
    // new one is the last.
    setCharacterState(notVisibleCharacterStateName, hiddenCharacterInfoList.size() - 1);
}

void hideFromEnemiesSystem::leave(int index) {
    hiddenCharacterInfoList[index].playerControllerManager->setVisibleToAIState(true);
    setCharacterState(visibleCharacterStateName, index);
    // Removed last, since both calls above still need the index.
    hiddenCharacterInfoList.removeAt(index);
}

void hideFromEnemiesSystem::setCharacterState(const std::string& stateName, int characterIndex) {
    if (useCharacterStateIcon)
        hiddenCharacterInfoList[characterIndex].playerControllerManager->setCharacterStateIcon(stateName);
}

// Every frame. A character that is gone leaves no trace.

void hideFromEnemiesSystem::onFrame() {
    // Has to run before the loop, because watch uses the controller without testing it.
    hiddenCharacterInfoList.removeWhere(
        [](const hiddenCharacterInfo& info) { return !info.characterSceneObject || !info.playerControllerManager; });
    for (int index = 0; index < hiddenCharacterInfoList.size(); ++index)
        watch(index);
    if (showGizmo) drawPolygon();
}

void hideFromEnemiesSystem::watch(int index) {
    hiddenCharacterInfo& info = hiddenCharacterInfoList[index];
    const float now = Clock::now();
    // Asked once, so that all steps of this frame work with the same answer.
    const bool detected = isDetected(info);

    // Something else made it visible: it is found out.
    if (info.hidden && info.playerControllerManager->isCharacterVisibleToAI()) {
        info.hidden = false;
        // Being made visible while no one has detected it does not count as a discovery in time.
        if (detected) info.lastTimeDiscovered = now;
    }

    // Only a character that is not hidden is checked, and no more often than the rate allows: with
    // a rate of 0.5 and a last check at 10.0, the next one comes in the first frame after 10.5.
    // The crouch rule and the hiding at the end still follow in the same frame and have the last
    // word.
    if (!info.hidden && now - info.lastTimeCheckIfCharacterCanBeHiddenAgain > checkIfCharacterCanBeHiddenAgainRate) {
        if (detected && info.canBeHidden) {
            setCharacterState(visibleCharacterStateName, index);
            setVisible(index, true);
            // Keeps the reveal from being repeated at every check; hideNow allows it again.
            info.canBeHidden = false;
        } else if (!detected && info.canBeHidden && now - info.lastTimeDiscovered > timeDelayToHidenAgainIfDiscovered) {
            setVisible(index, false);
            info.hidden = true;
            info.lastTimeHidden = now;
            setCharacterState(notVisibleCharacterStateName, index);
        }
        info.lastTimeCheckIfCharacterCanBeHiddenAgain = now;
    }

    if (characterNeedToCrouch) {
        if (!info.playerControllerManager->isCrouching()) {
            // Standing up reveals a hidden character at once, detected or not. In later frames it
            // is no longer hidden, so the icon and the discovery time are not set again.
            if (info.hidden) {
                setVisible(index, true);
                info.hidden = false;
                info.lastTimeDiscovered = now;
                setCharacterState(visibleCharacterStateName, index);
                info.canBeHidden = false;
            }
            return;
        }
        // A hidden character needs nothing more, and a detected one stays as it is while any
        // member lists it. What gets past here is crouching, revealed and undetected, and is
        // hidden again below, however recent its discovery.
        if (info.hidden || detected) return;
    }
    // Without the crouch rule it is kept hidden in every frame it is inside, detected or not.
    setVisible(index, false);
    // The flag is written in each frame that gets here, but the icon and the times change only
    // when the character goes from revealed to hidden.
    if (!info.hidden) hideNow(index);
}

bool hideFromEnemiesSystem::isDetected(const hiddenCharacterInfo& info) const {
    // The question goes through the character's own faction manager but covers the lists of all
    // registered members, whatever their faction.
    return info.factionManager &&
           info.factionManager->isCharacterDetectedAsEnemyByOtherFaction(info.characterSceneObject);
}

// Switches only the flag. Whoever shows a hidden character must clear its hidden state too, or the
// next frame takes it for found out.
void hideFromEnemiesSystem::setVisible(int index, bool visible) {
    hiddenCharacterInfoList[index].playerControllerManager->setVisibleToAIState(visible);
}

// Updates the record and the icon only; the caller has already cleared the flag.
void hideFromEnemiesSystem::hideNow(int index) {
    hiddenCharacterInfo& info = hiddenCharacterInfoList[index];
    info.hidden = true;
    info.canBeHidden = true;
    info.lastTimeHidden = Clock::now();
    setCharacterState(notVisibleCharacterStateName, index);
}

} // namespace game
