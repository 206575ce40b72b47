#pragma once

#include "game.h"

namespace platform {
class SoundClip;
class SoundSource;
class Text;
} // namespace platform

namespace game {

class mapObjectInformation;
class menuPause;
class objectiveLogSystem;
class showGameInfoHud;

/// A mission: a name, descriptions and sub-objectives completed in list order or in any order, perhaps against a
/// clock. It never advances by itself: scene wiring starts it and reports its sub-objectives; its clock can only fail
/// it. While it runs it shows on the player's HUD, marks its objects on the map and the screen, and keeps an entry in
/// the player's mission log.
class objectiveEventSystem : public Component {
public:
    /// One sub-objective, found by `Name` (exact, case-sensitive).
    struct objectiveInfo {
        std::string Name;
        std::string objectiveName;        ///< Put into the HUD's name line when it completes.
        std::string objectiveDescription; ///< Put into the HUD's description line when it completes.
        bool objectiveEnabled = true;     ///< Counts towards `numberOfObjectives`, and gets a marker.
        bool useMapObjectInformation = false;
        Ref<mapObjectInformation> currentMapObjectInformation;
        bool giveExtraTime = false;
        float extraTime = 0; ///< s added to a running clock when it completes.
        bool setObjectiveNameOnScreen = false;
        bool setObjectiveDescriptionOnScreen = false;
        bool subObjectiveComplete = false;
        bool useEventOnSubObjectiveComplete = false;
        EventList eventOnSubObjectiveComplete;
    };

    // What it asks.

    List<objectiveInfo> objectiveInfoList;
    bool showObjectiveName = false;
    std::string generalObjectiveName;
    bool showObjectiveDescription = false;
    std::string generalObjectiveDescription;
    std::string objectiveFullDescription; ///< Shown by the log only.
    bool hideObjectivePanelsAfterXTime = false;
    float timeToHideObjectivePanel = 0; ///< s after the start
    bool objectivesFollowsOrder = false;
    bool addObjectiveToPlayerLogSystem = true;
    bool canCancelPreviousMissionToStartNewOne = false; ///< Starting cancels the log's current mission first.

    // Its clock.

    bool useTimeLimit = false;
    float timerSpeed = 0; ///< Factor on the frame time.
    float minutesToComplete = 0;
    float secondsToComplete = 0;
    float secondSoundTimerLowerThan = 0; ///< s: the tick sounds once at most this much plus a second is left.
    Asset<SoundClip> secondTimerSound;

    // Events, markers and sounds.

    EventList eventWhenObjectiveComplete;
    bool callEventWhenObjectiveNotComplete = false;
    /// A stop without completion, and a completion taken back in a mission without order.
    EventList eventWhenObjectiveNotComplete;
    bool useEventOnObjectiveStart = false;
    EventList eventOnObjectiveStart;
    bool useExtraListMapObjectInformation = false;
    List<Ref<mapObjectInformation>> extraListMapObjectInformation; ///< Marked while it runs.
    bool useSoundOnSubObjectiveComplete = false;
    Asset<SoundClip> soundOnSubObjectiveComplete; ///< Despite the name, when the whole mission completes.
    bool useSoundOnObjectiveNotComplete = false;
    Asset<SoundClip> soundOnObjectiveNotComplete;     ///< When it fails, not when it is cancelled.
    bool enableAllMapObjectInformationAtOnce = false; ///< Off: each completion marks the next entry again.
    bool enableAllMapObjectInformationOnTime = false;
    float timeToEnableAllMapObjectInformation = 0; ///< s after the start, once
    bool setCurrentPlayerManually = false;
    Ref<SceneObject> currentPlayerToConfigure;

    // State.

    int currentSubObjectiveIndex = 0; ///< How many count as complete.
    bool objectiveInProcess = false;
    bool objectiveComplete = false;
    int numberOfObjectives = 0;           ///< Enabled entries, counted before the first frame.
    float lastTimeObjectiveInProcess = 0; ///< Game clock at the start; 0 once the delayed markers are in.
    float totalSecondsTimer = 0;          ///< s left
    bool cancellingMisionActive = false;

    // Found when first needed, unless the scene set them.

    Ref<Text> currentObjectiveNameText;
    Ref<Text> currentObjectiveDescriptionText;
    Ref<Text> screenTimerText;
    Ref<SceneObject> objectiveInfoPanel;
    Ref<SoundSource> mainAudioSource;
    Ref<showGameInfoHud> gameInfoHudManager;
    Ref<SceneObject> currentPlayer;
    Ref<objectiveLogSystem> currentObjectiveLogSystem;
    Ref<menuPause> currentPauseManager;

    // Running it.

    void setCurrentPlayer(Ref<SceneObject> player);
    void startObjective();
    void addSubObjectiveComplete(const std::string& subObjectiveName);
    void removeSubObjectiveComplete(const std::string& subObjectiveName);
    void setObjectiveComplete();
    /// Fails it and clears its count.
    void stopObjective();
    /// A stop without the failure sound, for the log.
    void cancelPreviousObjective();
    void resetAllSubObjectives();
    void checkInCallEventWhenObjectiveNotComplete();

    // The HUD and sounds.

    void disableHUDElements();
    void disableObjectivePanelsAfterXTime();
    void stopDisableObjectivePanelRoutine();
    /// The time left as minutes and seconds, "01:15".
    std::string convertSeconds() const;
    void playAudioSourceShoot(Asset<SoundClip> clip);

    bool isObjectiveInProcess() const { return objectiveInProcess; }
    bool isObjectiveComplete() const { return objectiveComplete; }

    void onStart() override;
    void onFrame() override;

private:
    void countDown();
    void enableDelayedMarkers();
    void registerSubObjectiveMarkers();
    void registerMarkersOf(const List<Ref<mapObjectInformation>>& markers);
    void removeMarkersOf(const List<Ref<mapObjectInformation>>& markers);
    bool hasMarker(const objectiveInfo& entry) const;
    void showOnHud();
    /// The next entry's marker again, after a completion in a mission that marks one at a time.
    void markNextEntry(int completedIndex);
    void findHudText(Ref<Text>& text, const std::string& part);
    void findHudPanel();
    Sequence hidePanelsLater();

    SequenceHandle hidePanels;
};

} // namespace game
