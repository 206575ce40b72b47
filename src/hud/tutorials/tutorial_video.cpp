#include "hud/tutorials/player_tutorial_system.h"
#include "platform/audio/sound_source.h"
#include "platform/ui/image.h"
#include "platform/video/video_player.h"

// The looping video of a tutorial's page. Videos run in real time, so a tutorial that stops the clock still plays them.

namespace game {

void playerTutorialSystem::playTutorialVideo(Shared<tutorialInfo> tutorial) {
    stopTutorialVideoRoutine();
    restart(video, playVideo(tutorial));
}

void playerTutorialSystem::stopTutorialVideoRoutine() {
    const Shared<tutorialInfo> tutorial = currentTutorialInfo;
    if (tutorial && tutorial->containsVideo && mainVideoPlayer && mainVideoPlayer->isPlaying()) {
        mainVideoPlayer->stop();
        if (videoAudioSource) videoAudioSource->stop();
    }
    video.stop();
}

/// The panel's own player, or else one shared by all tutorials.
Ref<VideoPlayer> playerTutorialSystem::videoPlayerFor(const tutorialInfo& tutorial) {
    if (const Ref<VideoPlayer> own = tutorial.panelSceneObject->get<VideoPlayer>()) return own;
    return tutorialsPanel->getOrAdd<VideoPlayer>();
}

Sequence playerTutorialSystem::playVideo(Shared<tutorialInfo> tutorial) {
    if (!tutorial->videoInfoList.hasIndex(tutorial->currentVideoIndex)) co_return;
    const videoInfo clip = tutorial->videoInfoList[tutorial->currentVideoIndex];
    const Ref<VideoPlayer> player = mainVideoPlayer = videoPlayerFor(*tutorial);
    player->clip = clip.videoFile;
    player->output = videoAudioSource;
    // A page that turns at the end must see the end.
    player->loop = clip.loopVideo && !tutorial->setNextPanelWhenVideoEnds;
    if (videoAudioSource) videoAudioSource->volume = clip.useVideoAudio ? clip.videoAudioVolume : 0;
    player->prepare();
    if (player->hasFailed()) co_return;
    clip.videoRawImage->setTexture(player->texture());
    player->play();
    while (player->isPlaying())
        co_await nextFrame();
    // Turning the page starts the next page's video in place of this sequence.
    if (tutorial->setNextPanelWhenVideoEnds) setNextPanelOnTutorial();
}

} // namespace game
