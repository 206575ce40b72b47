/*
 * Takes a mission from its start to completion or failure, driven by sub-objectives reported by
 * name. startObjective fills the clock, shows the HUD, places markers and makes the log entry.
 * Each accepted report raises currentSubObjectiveIndex, and the mission completes when that equals
 * numberOfObjectives, which onStart counts. objectiveInProcess gates the reports, so none counts
 * before a start or after an end. Completion and failure both clear the HUD and tell the log,
 * while stopObjective also resets the progress. The log is reached through setCurrentPlayer;
 * without it no entry is made.
 */
#include "hud/missions/objective_event_system.h"

#include "common/showing.h"
#include "foundation/input/player_input_manager.h"
#include "foundation/menu/menu_pause.h"
#include "foundation/modes/player_states_manager.h"
#include "hud/log/objective_log_system.h"
#include "hud/missions/count_down.h"
#include "map/map_object_information.h"
#include "platform/audio/sound_source.h"
#include "platform/ui/text.h"
#include "platform/ui/text/translation.h"

namespace game {

RECORD(objectiveEventSystem::objectiveInfo,
       FIELDS(Name, objectiveName, objectiveDescription, objectiveEnabled, useMapObjectInformation,
              currentMapObjectInformation, giveExtraTime, (extraTime, "s", 0), setObjectiveNameOnScreen,
              setObjectiveDescriptionOnScreen, useEventOnSubObjectiveComplete, eventOnSubObjectiveComplete),
       STATE(subObjectiveComplete));
COMPONENT(objectiveEventSystem,
          FIELDS(objectiveInfoList, showObjectiveName, generalObjectiveName, showObjectiveDescription,
                 generalObjectiveDescription, objectiveFullDescription, hideObjectivePanelsAfterXTime,
                 (timeToHideObjectivePanel, "s", 0), objectivesFollowsOrder, useTimeLimit, (timerSpeed, "", 0),
                 (minutesToComplete, "min", 0), (secondsToComplete, "s", 0), (secondSoundTimerLowerThan, "s", 0),
                 secondTimerSound, addObjectiveToPlayerLogSystem, eventWhenObjectiveComplete,
                 callEventWhenObjectiveNotComplete, eventWhenObjectiveNotComplete, useEventOnObjectiveStart,
                 eventOnObjectiveStart, useExtraListMapObjectInformation, extraListMapObjectInformation,
                 useSoundOnSubObjectiveComplete, soundOnSubObjectiveComplete, useSoundOnObjectiveNotComplete,
                 soundOnObjectiveNotComplete, enableAllMapObjectInformationAtOnce, enableAllMapObjectInformationOnTime,
                 (timeToEnableAllMapObjectInformation, "s", 0), setCurrentPlayerManually, currentPlayerToConfigure,
                 canCancelPreviousMissionToStartNewOne, currentObjectiveNameText, currentObjectiveDescriptionText,
                 screenTimerText, objectiveInfoPanel),
          STATE(currentSubObjectiveIndex, objectiveInProcess, objectiveComplete, numberOfObjectives,
                lastTimeObjectiveInProcess, totalSecondsTimer, cancellingMisionActive, mainAudioSource,
                gameInfoHudManager, currentPlayer, currentObjectiveLogSystem, currentPauseManager),
          METHODS(setCurrentPlayer, startObjective, addSubObjectiveComplete, removeSubObjectiveComplete,
                  setObjectiveComplete, stopObjective, cancelPreviousObjective, resetAllSubObjectives,
                  disableHUDElements, disableObjectivePanelsAfterXTime, stopDisableObjectivePanelRoutine,
                  checkInCallEventWhenObjectiveNotComplete, playAudioSourceShoot));

void objectiveEventSystem::onStart() {
    // Only enabled entries count: with three entries and one of them disabled, two completions
    // finish the mission.
    for (const objectiveInfo& entry : objectiveInfoList)
        if (entry.objectiveEnabled) ++numberOfObjectives;
    if (setCurrentPlayerManually) setCurrentPlayer(currentPlayerToConfigure);
}

void objectiveEventSystem::setCurrentPlayer(Ref<SceneObject> player) {
    currentPlayer = player;
    const Ref<playerInputManager> input = player ? player->get<playerInputManager>() : nullptr;
    currentPauseManager = input ? input->getPauseManager() : nullptr;
    // Any link from player to input to pause menu may be missing; the log and the HUD manager then
    // keep the values they had.
    if (!currentPauseManager) return;
    currentObjectiveLogSystem = currentPauseManager->object->get<objectiveLogSystem>();
    gameInfoHudManager = currentPauseManager->getGameInfoHudManager();
}

// Starting.

void objectiveEventSystem::startObjective() {
    // A start while the mission runs is refused unless it may cancel, since going on would refill
    // the clock and add to the log again.
    if (objectiveInProcess && !canCancelPreviousMissionToStartNewOne) return;
    // When this mission is the log's current one, it stops here and starts again below.
    if (canCancelPreviousMissionToStartNewOne && currentObjectiveLogSystem)
        currentObjectiveLogSystem->cancelPreviousObjective();
    if (hideObjectivePanelsAfterXTime) disableObjectivePanelsAfterXTime();

    // Set before the start event, because addSubObjectiveComplete ignores reports while this is
    // off, and the event may already bring one.
    objectiveInProcess = true;
    // 1 minute and 15 seconds give 75 s. Each start fills the clock anew, so extra time from an
    // earlier run is not carried over.
    if (useTimeLimit) totalSecondsTimer = minutesToComplete * 60 + secondsToComplete;
    showOnHud();
    const Ref<playerStatesManager> states = currentPlayer ? currentPlayer->get<playerStatesManager>() : nullptr;
    if (states) mainAudioSource = states->getAudioSourceElement("Timer Audio Source");
    if (useEventOnObjectiveStart) eventOnObjectiveStart();

    registerSubObjectiveMarkers();
    lastTimeObjectiveInProcess = Clock::now();
    if (addObjectiveToPlayerLogSystem && currentObjectiveLogSystem) {
        currentObjectiveLogSystem->addObjective(generalObjectiveName, generalObjectiveDescription,
                                                objectiveFullDescription, "", Ref<objectiveEventSystem>(this));
        currentObjectiveLogSystem->activeObjective(Ref<objectiveEventSystem>(this));
    }
    if (useExtraListMapObjectInformation) registerMarkersOf(extraListMapObjectInformation);
}

// Sub-objectives.

void objectiveEventSystem::addSubObjectiveComplete(const std::string& subObjectiveName) {
    if (!objectiveInProcess) return;
    const int index =
        objectiveInfoList.indexWhere([&](const objectiveInfo& entry) { return entry.Name == subObjectiveName; });
    if (index < 0) return;
    objectiveInfoList[index].subObjectiveComplete = true;
    // In an ordered mission the count of completed entries is also the index of the one due. With
    // two done, index 2 is accepted, while index 3, or index 0 again, fails the mission;
    // stopObjective then also clears the flag set just above.
    if (objectivesFollowsOrder && index != currentSubObjectiveIndex) {
        stopObjective();
        return;
    }

    ++currentSubObjectiveIndex;
    // A copy, so the fields read after the event are unaffected by anything it does to the list.
    const objectiveInfo entry = objectiveInfoList[index];
    if (entry.useEventOnSubObjectiveComplete) entry.eventOnSubObjectiveComplete();
    if (entry.setObjectiveNameOnScreen && currentObjectiveNameText)
        currentObjectiveNameText->setText(Translation::of(entry.objectiveName));
    if (entry.setObjectiveDescriptionOnScreen && currentObjectiveDescriptionText)
        currentObjectiveDescriptionText->setText(Translation::of(entry.objectiveDescription));
    logInfo(fmt::format("numberOfObjectives: {} {} {}", currentSubObjectiveIndex, numberOfObjectives, index));

    // The completion that ends the mission returns from here, so its entry's extra time is not
    // added to the clock.
    if (currentSubObjectiveIndex == numberOfObjectives) {
        setObjectiveComplete();
        logInfo("objective complete");
        return;
    }
    if (useTimeLimit && entry.giveExtraTime) totalSecondsTimer += entry.extraTime;
    markNextEntry(index);
}

void objectiveEventSystem::markNextEntry(int completedIndex) {
    // Goes by position in the list: after index 2 of three entries there is no index 3, and
    // nothing is marked.
    if (enableAllMapObjectInformationAtOnce || !objectiveInfoList.hasIndex(completedIndex + 1)) return;
    const objectiveInfo& next = objectiveInfoList[completedIndex + 1];
    if (hasMarker(next) && next.objectiveEnabled) next.currentMapObjectInformation->createMapIconInfo();
}

void objectiveEventSystem::removeSubObjectiveComplete(const std::string& subObjectiveName) {
    if (!objectiveInProcess) return;
    // The entry must be flagged as complete, so taking back one that is not, or the same one
    // twice, leaves the count alone.
    const int index = objectiveInfoList.indexWhere(
        [&](const objectiveInfo& entry) { return entry.Name == subObjectiveName && entry.subObjectiveComplete; });
    if (index < 0) return;
    objectiveInfoList[index].subObjectiveComplete = false;
    if (!objectivesFollowsOrder) {
        // The mission runs on after this. The event comes before the count goes down, so its
        // listeners still see the old count.
        checkInCallEventWhenObjectiveNotComplete();
        --currentSubObjectiveIndex;
    } else if (index != currentSubObjectiveIndex) {
        // A completion has moved the count past its entry, so this is every completed entry of an ordered mission.
        stopObjective();
    } else {
        currentSubObjectiveIndex = index - 1;
    }
}

void objectiveEventSystem::resetAllSubObjectives() {
    // Clears the flags only; stopObjective sets the count to 0 itself to keep the two in step.
    for (objectiveInfo& entry : objectiveInfoList)
        entry.subObjectiveComplete = false;
}

// Ending.

void objectiveEventSystem::setObjectiveComplete() {
    // Both flags change before the completion event, so its listeners see a finished mission and a
    // report they send is ignored.
    objectiveInProcess = false;
    objectiveComplete = true;
    eventWhenObjectiveComplete();
    if (useSoundOnSubObjectiveComplete) playAudioSourceShoot(soundOnSubObjectiveComplete);
    disableHUDElements();
    if (addObjectiveToPlayerLogSystem && currentObjectiveLogSystem)
        currentObjectiveLogSystem->objectiveComplete(Ref<objectiveEventSystem>(this));
    // The sub-objectives keep their markers.
    if (useExtraListMapObjectInformation) removeMarkersOf(extraListMapObjectInformation);
}

void objectiveEventSystem::stopObjective() {
    objectiveInProcess = false;
    if (useTimeLimit) setActiveIfPresent(screenTimerText ? screenTimerText->object : nullptr, false);
    // cancelPreviousObjective raises the flag around the stop, so a cancel is silent; the failure
    // event further down does not look at it.
    if (useSoundOnObjectiveNotComplete && !cancellingMisionActive) playAudioSourceShoot(soundOnObjectiveNotComplete);
    resetAllSubObjectives();
    currentSubObjectiveIndex = 0;
    // Removal asks only for a marker, not for the entry's switches, so it also reaches markers
    // that registerSubObjectiveMarkers passes over.
    for (const objectiveInfo& entry : objectiveInfoList)
        if (entry.currentMapObjectInformation) entry.currentMapObjectInformation->removeMapObject();
    disableHUDElements();
    if (addObjectiveToPlayerLogSystem && currentObjectiveLogSystem)
        currentObjectiveLogSystem->cancelObjective(Ref<objectiveEventSystem>(this));
    checkInCallEventWhenObjectiveNotComplete();
    if (useExtraListMapObjectInformation) removeMarkersOf(extraListMapObjectInformation);
}

void objectiveEventSystem::cancelPreviousObjective() {
    // Up only while stopObjective runs; left on, it would mute the sound of later failures too.
    cancellingMisionActive = true;
    stopObjective();
    cancellingMisionActive = false;
}

void objectiveEventSystem::checkInCallEventWhenObjectiveNotComplete() {
    if (callEventWhenObjectiveNotComplete) eventWhenObjectiveNotComplete();
}

// Markers.

bool objectiveEventSystem::hasMarker(const objectiveInfo& entry) const {
    // The switch and the reference must both be set, so callers can use the reference without a
    // test of their own.
    return entry.useMapObjectInformation && entry.currentMapObjectInformation;
}

void objectiveEventSystem::registerSubObjectiveMarkers() {
    // Order plays no part here: an ordered mission also marks its later entries from the start.
    for (const objectiveInfo& entry : objectiveInfoList)
        if (hasMarker(entry) && entry.objectiveEnabled) entry.currentMapObjectInformation->createMapIconInfo();
}

void objectiveEventSystem::registerMarkersOf(const List<Ref<mapObjectInformation>>& list) {
    // Empty slots are skipped. The walk is over a copy, so the list itself may change while a
    // marker is being created.
    for (const Ref<mapObjectInformation> marker : List(list))
        if (marker) marker->createMapIconInfo();
}

void objectiveEventSystem::removeMarkersOf(const List<Ref<mapObjectInformation>>& list) {
    // A copy again, so the list may change during a removal without upsetting the loop.
    for (const Ref<mapObjectInformation> marker : List(list))
        if (marker) marker->removeMapObject();
}

} // namespace game
