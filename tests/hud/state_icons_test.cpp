/*
 * Checks two kinds of icon over a character: one that shows his current state, and letters that
 * rise while he sleeps. Each fixture builds its character in JSON with short, round times, and the
 * tests let seconds pass on either side of those times. They then look at which objects are
 * active, which letters still exist and what colour they have.
 */
#include "damage/health/health.h"
#include "hud/state_icons/character_state_icon_system.h"
#include "hud/state_icons/sleeping_state_icon_system.h"
#include "platform/ui/text.h"
#include "support/game_test.h"

namespace game {
namespace {

/// A character without a motor and two states, one of which hides itself after two seconds.
class StateIcons : public GameTest {
protected:
    // The camera stands five metres behind the origin, where the icons are, which fixes the
    // direction an icon has to face. Only "Surprised" has a time, so "Wondering" shows what
    // happens without one.
    StateIcons() {
        icons = make(R"({
            "children": [{"name": "Surprised", "active": false}, {"name": "Wondering", "active": false},
                         {"name": "Camera", "position": [0, 0, -5]}],
            "components": {"characterStateIconSystem": {"mainCameraTransform": "Camera", "characterStateInfoList": [
              {"Name": "Surprised", "iconSceneObjectThirdPerson": "Surprised", "hideAfterTime": true,
               "hideAfterTimeAmount": 2},
              {"Name": "Wondering", "iconSceneObjectThirdPerson": "Wondering"}]}}})")
                    ->get<characterStateIconSystem>();
        surprised = icons->object->find("Surprised");
        wondering = icons->object->find("Wondering");
        step();
    }

    Ref<characterStateIconSystem> icons;
    Ref<SceneObject> surprised, wondering;
};

TEST_F(StateIcons, AStateShowsAloneAndOneWithATimeHidesItselfAfterIt) {
    icons->setCharacterStateIcon("Surprised");
    EXPECT_TRUE(surprised->isActiveSelf());
    // The icon's time is two seconds: at 1.9 it still shows, at 2.1 it is hidden and the component
    // no longer holds it as its current icon.
    stepSeconds(1.9f);
    EXPECT_TRUE(surprised->isActiveSelf());
    stepSeconds(0.2f);
    EXPECT_FALSE(surprised->isActiveSelf());
    EXPECT_FALSE(icons->currentIconSceneObjectThirdPerson);

    icons->setCharacterStateIcon("Surprised");
    icons->setCharacterStateIcon("Wondering");
    // Longer than the two seconds of "Surprised", so a hide left over from that state would have
    // come due by now.
    stepSeconds(3);
    EXPECT_TRUE(wondering->isActiveSelf()) << "a state without a time clears the pending hide";
    EXPECT_FALSE(surprised->isActiveSelf());
    // Turned away from the camera, so that it reads from there.
    EXPECT_NEAR(dot(wondering->forward(), (wondering->position() - Vec3{0, 0, -5}).normalized()), 1, 1e-4f);

    // No state has this name. The icon on show is hidden all the same, while the current state
    // stays as it was.
    icons->setCharacterStateIcon("Asleep");
    EXPECT_FALSE(wondering->isActiveSelf());
    EXPECT_EQ(icons->currentCharacterState.Name, "Wondering") << "an unknown state keeps the current one";
}

// The first view change shows that an enabled icon stays visible; the second, after disabling,
// must not bring it back.
TEST_F(StateIcons, ADisabledIconStaysHiddenWhenTheViewChanges) {
    icons->setCharacterStateIcon("Wondering");
    icons->checkCharacterStateIconForViewChange();
    EXPECT_TRUE(wondering->isActiveSelf());
    icons->disableCharacterStateIcon();
    icons->checkCharacterStateIconForViewChange();
    EXPECT_FALSE(wondering->isActiveSelf());
}

/// A sleeper whose letters come every half second, three at most, each living two seconds.
class SleepingIcons : public GameTest {
protected:
    SleepingIcons() {
        sleeper = make(R"({
            "children": [{"name": "Letter", "children": [{"name": "Text", "components": {"WorldText": {}}}]},
                         {"name": "Spawn"}],
            "components": {
              "health": {"healthAmount": 100},
              "sleepingStateIconSystem": {"sleepIcon": "Letter", "spawnPosition": "Spawn", "healthManager": ".",
                "spawnRate": 0.5, "maxNumberOfIconsAtTime": 3, "lifeTime": 2, "movementSpeed": 2, "verticalSpeed": 0.5,
                "increaseSizeSpeed": 0.5, "changeTextColorToDuration": true, "startColor": "#ffffff",
                "endColor": "#ff0000"}}})")
                      ->get<sleepingStateIconSystem>();
        step();
    }
    // The duration is written before the sleep begins, since the colour of the letters runs over
    // it; zero stands for a sleep without a duration.
    void fallAsleepFor(float seconds) {
        sleeper->healthManager->currentSedateDuration = seconds;
        sleeper->setSleepState(true);
    }

    Ref<sleepingStateIconSystem> sleeper;
};

TEST_F(SleepingIcons, AtMostThreeLiveAndANewOneComesOnlyOnceOneHasDied) {
    fallAsleepFor(10);
    // At one letter each half second three have come by now, and none has lived its two seconds
    // yet. The limit of three holds back the next.
    stepSeconds(1.9f);
    ASSERT_EQ(sleeper->sleepIconList.size(), 3);
    // This reference turns false once the letter is destroyed, which is how its death is seen
    // below. By 2.7 seconds in all, the first letter is past its two seconds.
    const Ref<Transform> first = sleeper->sleepIconList[0].iconTransform;
    EXPECT_GT(first->localScale().x, 1);
    EXPECT_GT(first->position().y, sleeper->spawnPosition->position().y);
    stepSeconds(0.8f);
    EXPECT_FALSE(first) << "it lived its two seconds";
    EXPECT_EQ(sleeper->sleepIconList.size(), 3) << "and another came in its place";

    sleeper->setSleepState(false);
    step();
    // Waking removes the letters at once, from the list as well as from under the spawn point,
    // without waiting for their lifetimes.
    EXPECT_TRUE(sleeper->sleepIconList.empty());
    EXPECT_TRUE(sleeper->spawnPosition->children().empty());
}

TEST_F(SleepingIcons, TheColourRunsFromStartToEndOverTheSleepAndStaysWithoutADuration) {
    fallAsleepFor(2);
    stepSeconds(2.05f);
    // Just past the two seconds of sleep the newest letter has the end colour. White and red both
    // have full red, so it is the green, falling from 1 to 0, that shows the change.
    const Ref<WorldText> late = sleeper->sleepIconList.last().meshText;
    EXPECT_GT(late->color.r, 0.99f);
    EXPECT_LT(late->color.g, 0.05f);

    sleeper->setSleepState(false);
    // With a duration of zero there is nothing to measure progress against, so the letters keep
    // the start colour.
    fallAsleepFor(0);
    stepSeconds(1);
    EXPECT_EQ(sleeper->sleepIconList.last().meshText->color, Color::white);
}

} // namespace
} // namespace game
