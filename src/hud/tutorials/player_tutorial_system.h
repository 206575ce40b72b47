#pragma once

#include "game.h"
#include "platform/input/key.h"

namespace platform {
class RawImage;
class SoundClip;
class SoundSource;
class VideoClip;
class VideoPlayer;
} // namespace platform

namespace game {

class menuPause;
class playerController;

/// A player's tutorials: named sets of HUD pages, perhaps with looping videos, that explain a control. One opens by
/// name, after its delay; while it shows in play the player and camera stand still, input pauses and time may run at
/// the tutorial's own scale. Any key, the next-page action or the buttons page through it; past the last page it
/// closes. Opened while the game is paused, it only shows its pages.
class playerTutorialSystem : public Component {
public:
    struct panelInfo {
        std::string Name;
        Ref<SceneObject> panelSceneObject;
    };

    /// The video of one page.
    struct videoInfo {
        std::string Name = "New Video";
        Ref<RawImage> videoRawImage;
        Asset<VideoClip> videoFile;
        bool useVideoAudio = true;
        float videoAudioVolume = 1;
        bool loopVideo = true;
    };

    struct tutorialInfo {
        std::string Name;
        Ref<SceneObject> panelSceneObject;
        List<panelInfo> tutorialPanelList;
        bool unlockCursorOnTutorialActive = false;
        bool useActionButtonToMoveThroughTutorial = false;
        bool pressAnyButtonToNextTutorial = false;
        float timeToEnableKeys = 1;  ///< s after opening before any key pages it
        float openTutorialDelay = 0; ///< s of scaled time between the request and the opening
        bool setCustomTimeScale = false;
        float customTimeScale = 0;
        bool useSoundOnTutorialOpen = false;
        Asset<SoundClip> soundOnTutorialOpen;
        bool playTutorialOnlyOnce = false;
        bool containsVideo = false;
        List<videoInfo> videoInfoList; ///< One a page, in page order.
        bool setNextPanelWhenVideoEnds = false;
        // State.
        bool tutorialPlayed = false;
        int currentVideoIndex = 0;
    };

    bool tutorialsEnabled = false; ///< In play they open only when on.
    List<Shared<tutorialInfo>> tutorialInfoList;
    Ref<Transform> tutorialsPanel; ///< Parent of the blur, and holder of the shared video player.
    Ref<playerController> playerControllerManager;
    Ref<menuPause> pauseManager;
    Ref<SoundSource> mainAudioSource;  ///< The opening sound.
    Ref<SoundSource> videoAudioSource; ///< The videos' sound.

    // State.

    int currentTutorialIndex = 0;
    int currentTutorialPanelIndex = 0;
    bool tutorialOpened = false;
    Shared<tutorialInfo> currentTutorialInfo; ///< Last chosen by name.
    List<Key> validKeyCodes;                  ///< Every key, mouse button and pad button.
    float lastTimeTutorialOpened = 0;         ///< Game clock
    float previousTimeScale = 1;              ///< Before a tutorial's own scale.
    bool timeScaleSaved = false;              ///< `previousTimeScale` holds a value to restore.
    Ref<VideoPlayer> mainVideoPlayer;
    bool activatingTutorialByNameFromEditorState = false; ///< The next opening ignores play-once, once.

    // Opening and closing.

    void activateTutorialByName(const std::string& tutorialName);
    void activatingTutorialByNameFromEditor() { activatingTutorialByNameFromEditorState = true; }
    /// True opens after the tutorial's delay; false closes at once.
    void checkOpenOrCloseTutorial(bool state);
    void stopCheckOpenOrCloseTutorial();
    void openOrCloseTutorial(bool opened);
    void closeTutorial();
    void resetAllTutorials();
    void setTutorialsEnabledState(bool state) { tutorialsEnabled = state; }

    // Pages and videos.

    void setNextPanelOnTutorial();
    void setPreviousPanelOnTutorial();
    /// The next-page action.
    void callNextTutorialPanel();
    void playTutorialVideo(Shared<tutorialInfo> tutorial);
    void stopTutorialVideoRoutine();

    void onStart() override;
    void onFrame() override;

private:
    bool gamePaused() const;
    Shared<tutorialInfo> openTutorial() const;
    void showPage(bool shown);
    void takeOverPlayer(bool opened, bool driving);
    void setTimeScale(bool opened);
    bool keysPageIt() const;
    Ref<VideoPlayer> videoPlayerFor(const tutorialInfo& tutorial);
    Sequence openLater(float delay);
    Sequence playVideo(Shared<tutorialInfo> tutorial);

    SequenceHandle pendingOpening;
    SequenceHandle video;
};

/// Opens a tutorial for the player who sets it off, by its name and the word that follows it.
class tutorialActivatorSystem : public Component {
public:
    std::string tutorialName;
    std::string extraString = "Controls"; ///< "Jump" opens "Jump Controls".
    bool tutorialActive = true;
    Ref<SceneObject> currentPlayer;

    void activateTutorial(Ref<SceneObject> player);
};

} // namespace game
