// MONKEY_MINUTES is the game time that each of these plays (by default three minutes, and half a minute in each showcase
// scene), and MONKEY_SEED the seed of its first round. A failure names its round, which that seed plays again.

#include "foundation/motor/player_controller.h"
#include "platform/navigation/navigation.h"
#include "play/game/monkey.h"
#include "play/game/showcase_scenes.h"
#include "play/game/watchdog.h"
#include "play/game/whole_game_test.h"

#include <filesystem>

namespace game {
namespace {

constexpr int longestRound = 90; // s
/// The monkey soon finds the way to the main menu, so it is brought back between spells.
constexpr int spellsPerRound = 6;

float numberFromEnvironment(const char* name, float fallback) {
    const char* text = std::getenv(name);
    return text ? std::stof(text) : fallback;
}

class MonkeyTest : public WholeGameTest {
protected:
    /// Each round has a new app and an empty data folder.
    void playRounds(const std::function<void(int seed)>& round, float defaultMinutes = 3) {
        const int first = static_cast<int>(numberFromEnvironment("MONKEY_SEED", 1));
        const float seconds = 60 * numberFromEnvironment("MONKEY_MINUTES", defaultMinutes);
        roundSeconds = std::min<float>(longestRound, seconds);
        playedSeconds = 0;
        int seed = first;
        for (; playedSeconds < seconds; ++seed) {
            SCOPED_TRACE(fmt::format("MONKEY_SEED={}", seed));
            settings.seed = seed;
            settings.dataDir = std::filesystem::path(settings.dataDir).replace_filename(fmt::format("data{}", seed));
            dice = RandomSource(seed);
            watchdog = {};
            launch(seed % 3 == 0 ? InputDevice::touch : InputDevice::keyboardAndMouse);
            try {
                round(seed);
            } catch (const std::exception& trouble) {
                const std::string picture =
                    fmt::format("{}monkey_{}_{}.png", testing::TempDir(), Scenes::currentName(), seed);
                tryLine("shot " + picture);
                playedSeconds += roundSeconds; // Or rounds that fail at once would go on for ever.
                ADD_FAILURE() << trouble.what() << " in frame " << Clock::frame() << "; see " << picture;
            }
            EXPECT_THAT(world->troubles().faultTexts, testing::IsEmpty());
            EXPECT_THAT(world->troubles().warningTexts, testing::IsEmpty());
        }
        // For the record of a long run.
        fmt::print("Played {:.0f} s of game time, MONKEY_SEED={} to {}\n", playedSeconds, first, seed - 1);
    }

    void letLoose(float seconds) {
        Monkey monkey(*world, dice.next());
        for (int frame = 0; frame < seconds * 60 && !world->isQuitting(); ++frame) {
            playedSeconds += Driver::frameSeconds;
            monkey.step();
            watchdog.check();
        }
        monkey.letGo();
    }

    void openYardAtAnyStation() {
        openScene("yard");
        List<Ref<SceneObject>> stations = at("Stations")->children();
        stations.removeWhere([](Ref<SceneObject> plot) { return plot->children().empty(); });
        const Ref<SceneObject> station = stations[dice.index(0, stations.size())];
        at("Players/Player 1/Character")->setPosition(station->pointToWorld({0, 0, -10}));
    }

    InputDevice device() const { return settings.touch ? InputDevice::touch : InputDevice::keyboardAndMouse; }

    RandomSource dice;
    float roundSeconds = longestRound; ///< Of game time.

private:
    Watchdog watchdog;
    double playedSeconds = 0;
};

TEST_F(MonkeyTest, InTheMenus) {
    playRounds([&](int seed) {
        if (seed % 2 == 0) {
            Preferences::setInt("total_coins", 2000);
            Preferences::setInt("levels_unlocked", dice.index(1, 26));
        }
        openFirstScene();
        letLoose(roundSeconds);
    });
}

TEST_F(MonkeyTest, InTheLevelsWhichCanStillBeFinishedAfterwards) {
    playRounds([&](int seed) {
        game_data::Instance()->set_ist_character_no(dice.index(1, 4));
        game_data::Instance()->set_ist_weapon_no(dice.index(1, 7));
        Preferences::setInt("total_coins", 100);
        const int level = dice.index(1, 25);
        for (int spell = 0; spell < spellsPerRound && !world->isQuitting(); ++spell) {
            if (Scenes::currentName() != "1") openLevel(level);
            if (seed % 4 != 0 && Clock::scale() > 0 && !inFight() && findObject("Beacon")) jumpToNextFight();
            letLoose(roundSeconds / spellsPerRound);
        }
        stepSeconds(6); // Sees a load or a video out.
        if (Scenes::currentName() == "1" && !world->isQuitting()) std::ignore = GameBot(*world, device()).finishLevel();
    });
}

/// A round in one scene, which the monkey may leave by a menu, a scene terminal or a door for a while.
class ShowcaseMonkey : public MonkeyTest, public testing::WithParamInterface<std::string> {
protected:
    /// Stands the hero on the ground beside a device, vehicle, pickup or character, so that short spells reach all
    /// of the scene.
    void standBySomethingToUse() {
        const Ref<playerController> hero = findComponent<playerController>();
        List<Ref<SceneObject>> things;
        for (const char* tag : {"device", "vehicle", "inventory", "enemy", "friend"})
            things.addAll(findAllWithTag(tag));
        if (!hero || things.empty()) return;
        const Vec3 beside = things[dice.index(0, things.size())]->position() + dice.onUnitSphere().withY(0) * 2;
        if (const std::optional<Vec3> ground = Navigation::nearestPoint(beside, 3)) hero->object->setPosition(*ground);
    }
};

TEST_P(ShowcaseMonkey, PlaysWithoutTrouble) {
    playRounds(
        [&](int) {
            for (int spell = 0; spell < spellsPerRound && !world->isQuitting(); ++spell) {
                if (Scenes::currentName() != GetParam()) openScene(GetParam());
                if (spell % 3 != 0) standBySomethingToUse();
                letLoose(roundSeconds / spellsPerRound);
            }
        },
        0.5f);
}

INSTANTIATE_TEST_SUITE_P(Showcase, ShowcaseMonkey, testing::ValuesIn(showcaseScenes()),
                         [](const auto& scene) { return scene.param; });

TEST_F(MonkeyTest, InTheYard) {
    playRounds([&](int) {
        for (int spell = 0; spell < spellsPerRound && !world->isQuitting(); ++spell) {
            if (Scenes::currentName() != "yard") openYardAtAnyStation();
            letLoose(roundSeconds / spellsPerRound);
        }
    });
}

} // namespace
} // namespace game
