/*
 * Shows a mission's name, description and clock in text widgets fetched from gameInfoHudManager,
 * hides them again, and does the mission's work for each frame. showOnHud looks a widget up when
 * it is first needed and keeps it in a member, which the hiding methods and the clock then reuse.
 * onFrame does nothing until objectiveInProcess is set; it runs the clock first, which can stop
 * the mission, and then the delayed markers.
 */
#include "common/showing.h"
#include "hud/missions/count_down.h"
#include "hud/missions/objective_event_system.h"
#include "hud/show_game_info_hud.h"
#include "platform/ui/text.h"
#include "platform/ui/text/translation.h"

// What a running mission shows on the player's HUD, its clock, and the markers that it adds late.

namespace game {

void objectiveEventSystem::showOnHud() {
    if (useTimeLimit) {
        findHudText(screenTimerText, "Timer Text");
        if (screenTimerText) screenTimerText->object->setActive(true);
    }
    const auto showLine = [&](bool shown, Ref<Text>& text, const std::string& part, const std::string& line) {
        if (!shown) return;
        findHudText(text, part);
        if (!text) return;
        text->object->setActive(true);
        text->setText(Translation::of(line));
    };
    showLine(showObjectiveName, currentObjectiveNameText, "Objective Name Text", generalObjectiveName);
    showLine(showObjectiveDescription, currentObjectiveDescriptionText, "Objective Description Text",
             generalObjectiveDescription);
    // With both lines off the panel is not even looked up, so a mission with only a time limit
    // shows just its timer.
    if (!showObjectiveName && !showObjectiveDescription) return;
    findHudPanel();
    setActiveIfPresent(objectiveInfoPanel, true);
}

// Fills the reference only while it is empty. A failed lookup leaves it empty, so the next call
// tries again, and callers must check it afterwards.
void objectiveEventSystem::findHudText(Ref<Text>& text, const std::string& part) {
    if (text || !gameInfoHudManager) return;
    const std::string element = part == "Timer Text" ? "Timer" : "Objective Info";
    if (const Ref<SceneObject> found = gameInfoHudManager->getHudElement(element, part)) text = found->get<Text>();
}

void objectiveEventSystem::findHudPanel() {
    if (!objectiveInfoPanel && gameInfoHudManager)
        objectiveInfoPanel = gameInfoHudManager->getHudElement("Objective Info", "Objective Info Panel");
}

void objectiveEventSystem::disableHUDElements() {
    if (useTimeLimit && screenTimerText) screenTimerText->object->setActive(false);
    if (currentObjectiveNameText) currentObjectiveNameText->object->setActive(false);
    if (currentObjectiveDescriptionText) currentObjectiveDescriptionText->object->setActive(false);
    setActiveIfPresent(objectiveInfoPanel, false);
}

// The hide timer; completing or stopping the mission leaves it running.

void objectiveEventSystem::disableObjectivePanelsAfterXTime() { restart(hidePanels, hidePanelsLater()); }

void objectiveEventSystem::stopDisableObjectivePanelRoutine() { hidePanels.stop(); }

// Unlike disableHUDElements, this leaves the timer text showing, so the clock stays readable after
// the objective lines have gone.
Sequence objectiveEventSystem::hidePanelsLater() {
    co_await seconds(timeToHideObjectivePanel);
    if (currentObjectiveNameText) currentObjectiveNameText->object->setActive(false);
    if (showObjectiveDescription && currentObjectiveDescriptionText)
        currentObjectiveDescriptionText->object->setActive(false);
    if (showObjectiveName || showObjectiveDescription) setActiveIfPresent(objectiveInfoPanel, false);
}

// The clock, in scaled time, so a pause with time stopped holds it.

void objectiveEventSystem::onFrame() {
    if (!objectiveInProcess) return;
    if (useTimeLimit) countDown();
    // The flag is read a second time because countDown may have called stopObjective in this same
    // frame.
    if (objectiveInProcess && enableAllMapObjectInformationOnTime) enableDelayedMarkers();
}

void objectiveEventSystem::countDown() {
    const CountDown clock{timerSpeed, screenTimerText, secondTimerSound, secondSoundTimerLowerThan, mainAudioSource};
    if (countDownFrame(totalSecondsTimer, clock)) stopObjective();
}

void objectiveEventSystem::enableDelayedMarkers() {
    // A stamp of 0 means that there is nothing left to wait for. With a stamp of 10 and a delay of
    // 5, a frame at 15 still returns and the first one after 15 adds the markers.
    if (lastTimeObjectiveInProcess <= 0 ||
        Clock::now() <= lastTimeObjectiveInProcess + timeToEnableAllMapObjectInformation)
        return;
    registerSubObjectiveMarkers();
    // Clearing the stamp makes this happen once; otherwise the markers would be registered again
    // on each later frame.
    lastTimeObjectiveInProcess = 0;
}

std::string objectiveEventSystem::convertSeconds() const { return minutesAndSeconds(totalSecondsTimer); }

void objectiveEventSystem::playAudioSourceShoot(Asset<SoundClip> clip) { playOnceIfPresent(mainAudioSource, clip); }

} // namespace game
