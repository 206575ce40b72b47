/*
 * Chooses a tutorial by name, opens it, turns its pages and closes it, handing the player's
 * controls over and back. `activateTutorialByName` sets `currentTutorialInfo` and the page index,
 * which the later steps read; `checkOpenOrCloseTutorial` then opens at once in a paused game or
 * after the delay in play. `openOrCloseTutorial` does the switch in both directions. Key presses,
 * the next-page action and a video's end meet in `setNextPanelOnTutorial`, which calls
 * `closeTutorial` after the last page. The activator at the end only builds a name and passes it
 * on.
 */
#include "hud/tutorials/player_tutorial_system.h"

#include "common/references.h"
#include "common/showing.h"
#include "foundation/input/player_input_manager.h"
#include "foundation/menu/menu_pause.h"
#include "foundation/motor/player_controller.h"
#include "platform/audio/sound_source.h"
#include "platform/input/input.h"

namespace game {

RECORD(playerTutorialSystem::panelInfo, FIELDS(Name, panelSceneObject));
RECORD(playerTutorialSystem::videoInfo,
       FIELDS(Name, videoRawImage, videoFile, useVideoAudio, (videoAudioVolume, "", 0, 1), loopVideo));
RECORD(playerTutorialSystem::tutorialInfo,
       FIELDS(Name, panelSceneObject, tutorialPanelList, unlockCursorOnTutorialActive,
              useActionButtonToMoveThroughTutorial, pressAnyButtonToNextTutorial, (timeToEnableKeys, "s", 0),
              (openTutorialDelay, "s", 0), setCustomTimeScale, (customTimeScale, "", 0), useSoundOnTutorialOpen,
              soundOnTutorialOpen, playTutorialOnlyOnce, containsVideo, videoInfoList, setNextPanelWhenVideoEnds),
       STATE(tutorialPlayed, currentVideoIndex));
COMPONENT(playerTutorialSystem,
          FIELDS(tutorialsEnabled, tutorialInfoList, tutorialsPanel, playerControllerManager, pauseManager,
                 mainAudioSource, videoAudioSource),
          STATE(currentTutorialIndex, currentTutorialPanelIndex, tutorialOpened, currentTutorialInfo,
                lastTimeTutorialOpened, previousTimeScale, timeScaleSaved, mainVideoPlayer,
                activatingTutorialByNameFromEditorState),
          CODE_ONLY(validKeyCodes),
          METHODS(activateTutorialByName, activatingTutorialByNameFromEditor, checkOpenOrCloseTutorial,
                  stopCheckOpenOrCloseTutorial, openOrCloseTutorial, setNextPanelOnTutorial, setPreviousPanelOnTutorial,
                  callNextTutorialPanel, closeTutorial, stopTutorialVideoRoutine, resetAllTutorials,
                  setTutorialsEnabledState));
COMPONENT(tutorialActivatorSystem, FIELDS(tutorialName, extraString, tutorialActive), STATE(currentPlayer),
          METHODS(activateTutorial));

void playerTutorialSystem::onStart() {
    fillFrom(object, pauseManager);
    // Comes after the fill above, because the motor is taken from the pause manager that it may
    // have found.
    if (!playerControllerManager && pauseManager) playerControllerManager = pauseManager->playerControllerManager;
    validKeyCodes = allKeys();
}

bool playerTutorialSystem::gamePaused() const { return pauseManager->gamePaused; }

Shared<playerTutorialSystem::tutorialInfo> playerTutorialSystem::openTutorial() const {
    // `currentTutorialInfo` stays set after closing and while an opening is pending, so only
    // `tutorialOpened` tells whether one is showing.
    return tutorialOpened ? currentTutorialInfo : Shared<tutorialInfo>();
}

// Asking for one.

void playerTutorialSystem::activateTutorialByName(const std::string& tutorialName) {
    // The switch counts in play only; a paused game can open tutorials even when it is off.
    if (!tutorialsEnabled && !gamePaused()) return;
    const int index = tutorialInfoList.indexWhere([&](const auto& tutorial) { return tutorial->Name == tutorialName; });
    if (index < 0) {
        logWarning("WARNING: no tutorial was found with the name " + tutorialName +
                   ", check if the name is properly configured in the event and in the player tutorial system "
                   "inspector");
        return;
    }
    const Shared<tutorialInfo> tutorial = tutorialInfoList[index];
    // Play-once refuses a request only in play, once the tutorial has been played, and without the
    // editor's flag.
    const bool shows = activatingTutorialByNameFromEditorState || !tutorial->playTutorialOnlyOnce || gamePaused() ||
                       !tutorial->tutorialPlayed;
    // A refused request leaves the open tutorial as the current one.
    if (!shows) return;
    currentTutorialInfo = tutorial;
    currentTutorialIndex = index;
    // Reset before the opening, which shows the page at this index; the last visit may have left
    // it on a later page.
    currentTutorialPanelIndex = 0;
    checkOpenOrCloseTutorial(true);
}

void playerTutorialSystem::checkOpenOrCloseTutorial(bool state) {
    if (!state) {
        stopCheckOpenOrCloseTutorial();
        // One that was only waiting to open has nothing to undo.
        if (tutorialOpened) openOrCloseTutorial(false);
    } else if (gamePaused()) {
        // The delay runs in scaled time, which may stand still in a pause, so a paused game does
        // not wait.
        openOrCloseTutorial(true);
    } else {
        // A new request during the delay takes the place of the one still waiting.
        restart(pendingOpening, openLater(currentTutorialInfo->openTutorialDelay));
    }
}

void playerTutorialSystem::stopCheckOpenOrCloseTutorial() { pendingOpening.stop(); }

Sequence playerTutorialSystem::openLater(float delay) {
    co_await seconds(delay);
    openOrCloseTutorial(true);
}

// Opening and closing.

void playerTutorialSystem::openOrCloseTutorial(bool opened) {
    const Shared<tutorialInfo> tutorial = currentTutorialInfo;
    // Both conditions are read before anything is switched, so that every step below works from
    // the same answers.
    const bool driving = playerControllerManager->isPlayerDriving();
    const bool paused = gamePaused();
    tutorialOpened = opened;
    // Only opening touches the panel and page here; `closeTutorial` hides them itself.
    if (opened) {
        tutorial->panelSceneObject->setActive(true);
        showPage(true);
        lastTimeTutorialOpened = Clock::now();
        if (tutorial->containsVideo) playTutorialVideo(tutorial);
    }
    if (!paused) {
        // On foot, closing always hides the cursor, while opening shows it only if the tutorial
        // asks for that. When driving, cursor and camera are left alone.
        if (!driving && (!opened || tutorial->unlockCursorOnTutorialActive)) pauseManager->showOrHideCursor(opened);
        if (!driving) {
            pauseManager->changeCameraState(!opened);
            pauseManager->setHeadBobPausedState(opened);
        }
        pauseManager->usingSubMenuState(opened);
    }
    pauseManager->openOrClosePlayerMenu(opened, tutorialsPanel, true);
    takeOverPlayer(opened, driving);
    // Opened from a pause, a tutorial is not marked as played, makes no sound and leaves the time
    // scale alone. Closing it gives the pause menu its blur back.
    if (paused) {
        if (!opened) pauseManager->resetPauseMenuBlurPanel();
        return;
    }

    // The flag is read before the next line uses it up, so an opening it forced does not count as
    // played.
    if (!activatingTutorialByNameFromEditorState) tutorial->tutorialPlayed = true;
    activatingTutorialByNameFromEditorState = false;
    if (opened && tutorial->useSoundOnTutorialOpen && mainAudioSource)
        mainAudioSource->playOnce(tutorial->soundOnTutorialOpen);
    setTimeScale(opened);
}

/// Driving, only the vehicle's input stops; on foot the player stands as if using a device.
void playerTutorialSystem::takeOverPlayer(bool opened, bool driving) {
    const Ref<playerInputManager> input = playerControllerManager->getPlayerInput();
    if (driving) {
        input->setInputCurrentlyActiveState(!opened);
    } else {
        pauseManager->usingDeviceState(opened);
        playerControllerManager->setUsingDeviceState(opened);
        playerControllerManager->changeScriptState(!opened);
    }
    input->pauseOrResumeInput(opened);
}

/// The scale in force before the first tutorial with a scale of its own is what closing gives back, once.
void playerTutorialSystem::setTimeScale(bool opened) {
    const tutorialInfo& tutorial = *currentTutorialInfo;
    if (opened && tutorial.setCustomTimeScale) {
        // With play at 1, a tutorial at scale 0 saves 1. If another at 0.5 opens before that one
        // closes, the saved value stays 1; saving again would store 0 and closing would leave the
        // clock stopped.
        if (!timeScaleSaved) previousTimeScale = Clock::scale();
        timeScaleSaved = true;
        Clock::setScale(tutorial.customTimeScale);
    } else if (!opened && timeScaleSaved) {
        Clock::setScale(previousTimeScale);
        timeScaleSaved = false;
    }
}

void playerTutorialSystem::closeTutorial() {
    const Shared<tutorialInfo> tutorial = currentTutorialInfo;
    // Empty until a first tutorial has been chosen by name.
    if (!tutorial) return;
    showPage(false);
    // Also cancels an opening that is still waiting for its delay.
    checkOpenOrCloseTutorial(false);
    if (tutorial->containsVideo) {
        stopTutorialVideoRoutine();
        // The next opening then begins with the first page's video.
        tutorial->currentVideoIndex = 0;
    }
    tutorial->panelSceneObject->setActive(false);
}

void playerTutorialSystem::resetAllTutorials() {
    for (const Shared<tutorialInfo>& tutorial : tutorialInfoList) {
        tutorial->panelSceneObject->setActive(false);
        // The first page is left active inside its hidden panel. Only scene objects change here:
        // `tutorialPlayed` and the current page keep their values.
        for (int page = 0; page < tutorial->tutorialPanelList.size(); ++page)
            tutorial->tutorialPanelList[page].panelSceneObject->setActive(page == 0);
    }
}

// Pages.

void playerTutorialSystem::showPage(bool shown) {
    const tutorialInfo& tutorial = *currentTutorialInfo;
    // A tutorial without pages passes through here unchanged and shows just its panel.
    if (tutorial.tutorialPanelList.hasIndex(currentTutorialPanelIndex))
        tutorial.tutorialPanelList[currentTutorialPanelIndex].panelSceneObject->setActive(shown);
}

void playerTutorialSystem::setNextPanelOnTutorial() {
    const Shared<tutorialInfo> tutorial = currentTutorialInfo;
    const int pages = tutorial->tutorialPanelList.size();
    if (pages == 0) {
        closeTutorial();
        return;
    }
    // Hidden before the index moves, since `showPage` acts on the current index.
    showPage(false);
    // With 3 pages, index 2 is the last: 2 + 1 >= 3 closes, while index 1 goes on to 2.
    if (currentTutorialPanelIndex + 1 >= pages) {
        closeTutorial();
        return;
    }
    ++currentTutorialPanelIndex;
    showPage(true);
    // Each page has its own video, also after paging back.
    tutorial->currentVideoIndex = currentTutorialPanelIndex;
    if (tutorial->containsVideo) playTutorialVideo(tutorial);
}

void playerTutorialSystem::setPreviousPanelOnTutorial() {
    const Shared<tutorialInfo> tutorial = currentTutorialInfo;
    if (tutorial->tutorialPanelList.empty()) return;
    showPage(false);
    // On the first page the index stays 0, so the same page is shown again and the check below
    // leaves its video running.
    currentTutorialPanelIndex = std::max(currentTutorialPanelIndex - 1, 0);
    showPage(true);
    if (tutorial->currentVideoIndex == currentTutorialPanelIndex) return;
    tutorial->currentVideoIndex = currentTutorialPanelIndex;
    if (tutorial->containsVideo) playTutorialVideo(tutorial);
}

void playerTutorialSystem::callNextTutorialPanel() {
    const Shared<tutorialInfo> tutorial = openTutorial();
    if (tutorial && tutorial->useActionButtonToMoveThroughTutorial) setNextPanelOnTutorial();
}

/// Each key that went down this frame turns a page, so two together turn two. On a touch platform a finger is the
/// mouse's left button, so each one that touches down counts as that key.
void playerTutorialSystem::onFrame() {
    if (!keysPageIt()) return;
    int presses = 0;
    for (const Key key : validKeyCodes)
        presses += Input::pressed(key);
    for (const Touch& touch : Input::touches())
        presses += touch.phase == TouchPhase::began;
    // `tutorialOpened` is tested before each turn, as a turn may close the tutorial. With 2 pages
    // and 3 presses, the first shows page two, the second closes and the third is dropped.
    for (; presses > 0 && tutorialOpened; --presses)
        setNextPanelOnTutorial();
}

bool playerTutorialSystem::keysPageIt() const {
    const Shared<tutorialInfo> tutorial = openTutorial();
    // In a paused game any key turns the page, whatever the tutorial's own setting.
    if (!tutorial || !(tutorial->pressAnyButtonToNextTutorial || gamePaused())) return false;
    // With a scale of its own the clock may stand still.
    return Clock::now() > lastTimeTutorialOpened + tutorial->timeToEnableKeys || gamePaused() ||
           tutorial->setCustomTimeScale;
}

// The activator.

void tutorialActivatorSystem::activateTutorial(Ref<SceneObject> player) {
    if (!tutorialActive) return;
    // Stored before the check, so a call without a player also clears the previous one.
    currentPlayer = player;
    if (!player) {
        logWarning("WARNING: no player has been sent in the function call, check it is properly configured");
        return;
    }
    // The tutorial system is reached through the player's own input manager, so the object passed
    // in must carry that component.
    const Ref<menuPause> pause = player->get<playerInputManager>()->getPauseManager();
    // The joined text must equal a tutorial's `Name` exactly, including the single space;
    // otherwise the request ends in a logged warning.
    pause->getPlayerTutorialSystem()->activateTutorialByName(tutorialName + " " + extraString);
}

} // namespace game
