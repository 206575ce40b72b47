/*
 * Runs the player's tutorial system in a small scene and checks when tutorials open, turn pages,
 * play clips and close. The fixture builds the scene, lets it run, and takes the system from the
 * player's managers object. Tests add tutorials to its list, open them by name and then read the
 * flags of the shared entries. Opening and closing can also change the clock's scale, so several
 * tests compare that scale before and after.
 */
#include "foundation/menu/menu_pause.h"
#include "hud/tutorials/player_tutorial_system.h"
#include "platform/ui/image.h"
#include "platform/video/video_player.h"
#include "support/game_test.h"

namespace game {
namespace {

using tutorialInfo = playerTutorialSystem::tutorialInfo;

/// A player whose tutorial list each test fills: tutorials of a few pages, each page with its own clip.
class Tutorials : public GameTest {
protected:
    Tutorials() {
        openObjects(R"([{"template": "managers"}, {"template": "player/players", "children": [
            {"template": "player/player", "name": "Player 1"}]}])");
        step(60);
        system = at("Players/Player 1/Managers")->get<playerTutorialSystem>();
        // Set here so that opening does not depend on the template's value; the test with the
        // paused game turns it off again.
        system->tutorialsEnabled = true;
    }

    // Builds the panel and its pages inactive, so a page found active later was turned on by the
    // system. The returned entry is the one in the system's list, so a test can still change its
    // settings between adding and opening it.
    Shared<tutorialInfo> add(const std::string& name, int pages, bool withVideos = false) {
        const auto tutorial = Shared<tutorialInfo>::make();
        tutorial->Name = name;
        tutorial->panelSceneObject = make(R"({"active": false, "components": {"Widget": {}}})");
        for (int page = 0; page < pages; ++page) {
            const Ref<SceneObject> pageObject =
                make(R"({"active": false, "components": {"Widget": {}, "RawImage": {}}})");
            pageObject->setParent(tutorial->panelSceneObject);
            tutorial->tutorialPanelList.add({std::to_string(page), pageObject});
            // Page and video entries share an index, and each clip is aimed at its own page's
            // image.
            if (withVideos) tutorial->videoInfoList.add({"", pageObject->get<RawImage>(), videoFor(page)});
        }
        tutorial->containsVideo = withVideos;
        system->tutorialInfoList.add(tutorial);
        return tutorial;
    }
    // Neighbouring pages get different clips: pages 0, 1 and 2 get jump, run jump, jump. A clip
    // check can therefore tell a page from the one beside it, but not page 0 from page 2.
    static Asset<VideoClip> videoFor(int page) {
        return Asset<VideoClip>::load(page % 2 == 0 ? "tutorial_jump" : "tutorial_run_jump");
    }
    void open(const std::string& name) {
        system->activateTutorialByName(name);
        step(2);
    }

    Ref<playerTutorialSystem> system;
};

// The second tutorial opens while the first still holds the clock at 0. Saving the scale again at
// that moment would store 0 and leave the game frozen after closing. The scale goes 1, 0, 0.5 and
// back to 1.
TEST_F(Tutorials, ClosingGivesBackTheScaleFromBeforeTheFirstOwnScaleOnly) {
    const auto first = add("First", 1), second = add("Second", 1);
    first->setCustomTimeScale = second->setCustomTimeScale = true;
    first->customTimeScale = 0;
    second->customTimeScale = 0.5f;
    open("First");
    EXPECT_EQ(Clock::scale(), 0);
    open("Second");
    EXPECT_EQ(Clock::scale(), 0.5f);
    system->closeTutorial();
    EXPECT_EQ(Clock::scale(), 1) << "not the first tutorial's own scale";
}

TEST_F(Tutorials, AClosedPendingTutorialNeverOpensAndLeavesTimeAlone) {
    const auto late = add("Late", 2);
    late->openTutorialDelay = 1;
    late->setCustomTimeScale = true;
    system->activateTutorialByName("Late");
    // The close has to arrive while the one-second delay is still running.
    step(10);
    system->closeTutorial();
    EXPECT_EQ(Clock::scale(), 1);
    // Runs past the whole delay, so an opening that was still scheduled would show up here.
    stepSeconds(1.5f);
    EXPECT_FALSE(system->tutorialOpened);
    EXPECT_EQ(Clock::scale(), 1);
    EXPECT_FALSE(late->tutorialPlayed);
}

TEST_F(Tutorials, ACloseWithNoneChosenDoesNothing) {
    system->closeTutorial();
    system->checkOpenOrCloseTutorial(false);
    EXPECT_FALSE(system->tutorialOpened);
}

TEST_F(Tutorials, ARefusedRequestLeavesTheOpenTutorialCurrent) {
    const auto shown = add("Shown", 3), once = add("Once", 1);
    // Both flags together make the system refuse the request: play once, and already played.
    once->playTutorialOnlyOnce = once->tutorialPlayed = true;
    open("Shown");
    system->activateTutorialByName("Once");
    EXPECT_EQ(system->currentTutorialInfo, shown);
    // Paging acts on the current tutorial, so page 1 of the shown one turning active proves that
    // the refusal left it in place.
    system->setNextPanelOnTutorial();
    EXPECT_TRUE(shown->tutorialPanelList[1].panelSceneObject->isActiveSelf());

    system->activateTutorialByName("Nobody");
    EXPECT_TRUE(warned("no tutorial was found with the name Nobody"));
}

TEST_F(Tutorials, PagesTurnAndCloseAndEachPagePlaysItsOwnClip) {
    const auto tutorial = add("Clips", 3, true);
    open("Clips");
    const auto shownPage = [&] {
        return tutorial->tutorialPanelList.indexWhere(
            [](const auto& page) { return page.panelSceneObject->isActiveSelf(); });
    };
    EXPECT_EQ(shownPage(), 0);
    system->setPreviousPanelOnTutorial();
    EXPECT_EQ(shownPage(), 0) << "page 0 stays";
    // Forward, back and forward ends on page 1. A video index that moved on with each forward turn
    // but not back would stand at 2 and give the jump clip instead of the run jump clip.
    system->setNextPanelOnTutorial();
    system->setPreviousPanelOnTutorial();
    system->setNextPanelOnTutorial();
    EXPECT_EQ(shownPage(), 1);
    step(2);
    EXPECT_EQ(system->mainVideoPlayer->clip, videoFor(1)) << "after paging back the video still follows the page";
    EXPECT_TRUE(system->mainVideoPlayer->isPlaying());
    // The first call shows page 2, the last one, and the second call closes the tutorial.
    system->setNextPanelOnTutorial();
    system->setNextPanelOnTutorial();
    EXPECT_FALSE(system->tutorialOpened) << "past the last page it closes";
    EXPECT_FALSE(system->mainVideoPlayer->isPlaying());
    EXPECT_EQ(tutorial->currentVideoIndex, 0);
}

// Two things would normally stop this tutorial: tutorials are turned off, and it was already
// played once. A paused game overrides both, but the tutorial's own time scale is not applied, and
// closing it must not resume the game.
TEST_F(Tutorials, WhileTheGameIsPausedOneOpensEveryTimeAndLeavesTimeAndPauseAlone) {
    const auto once = add("Once", 1);
    once->playTutorialOnlyOnce = once->tutorialPlayed = true;
    once->setCustomTimeScale = true;
    system->tutorialsEnabled = false;
    const Ref<menuPause> pause = system->pauseManager;
    pause->pause();
    const float pausedScale = Clock::scale();
    open("Once");
    EXPECT_TRUE(system->tutorialOpened);
    EXPECT_EQ(Clock::scale(), pausedScale);
    system->closeTutorial();
    EXPECT_TRUE(pause->gamePaused);
}

// With no pages there is no index to move to, so the first request for a next page has to count as
// being past the end.
TEST_F(Tutorials, ATutorialWithoutPagesClosesAtTheFirstNextPage) {
    add("Empty", 0);
    open("Empty");
    ASSERT_TRUE(system->tutorialOpened);
    system->setNextPanelOnTutorial();
    EXPECT_FALSE(system->tutorialOpened);
}

} // namespace
} // namespace game
