/*
 * Has bots play a level from its start panel to the win, and measures either its speed or its
 * drawing load. LevelPlayer sets the course of play: it presses Return, then runs to a roof and
 * fights there, again and again until the success panel shows. The measuring functions hand it a
 * callback to run after each frame, which it passes on to the bots, and gather their figures
 * there. A bot that fails throws, so no figures come from an unfinished level.
 */
#include "level.h"

#include "fresh_app.h"
#include "level/flow/game_data.h"
#include "level/units/health_system.h"
#include "platform/render/window.h"
#include "stopwatch.h"
#include "support/fighter_bot.h"
#include "support/runner_bot.h"

#include <nlohmann/json.hpp>

#include <map>

namespace bench {
namespace {

using namespace game;

/// With it, level 11 draws the one district that no level has by number.
constexpr std::uint64_t seed = 1;

bool isShown(const std::string& path) { return objectAtPath(path)->isActive(); }
bool inFight() { return isShown("Fight"); }
bool isWon() { return isShown("Canvas/Success"); }

void openLevel(FreshApp& app, int level) {
    // Whatever the level, the scene opened is "1", so the number must be set before it.
    game_data::Instance()->level_no = level;
    app.world->openScene("1");
    app.step();
}

class LevelPlayer {
public:
    LevelPlayer(FreshApp& app, std::function<void()> afterFrame) : app(app), afterFrame(std::move(afterFrame)) {}

    void winLevel() {
        for (const char* line : {"key Return down", "key Return up"}) {
            Driver(*app.world).execute(line);
            step();
        }
        while (!isWon()) {
            runToFight();
            winFight();
        }
        app.requireNoFault();
    }

private:
    void step() {
        app.step();
        afterFrame();
    }

    void runToFight() {
        step(); // The beacon moves on in the first frame back on the roofs.
        RunnerBot bot(*app.world);
        bot.afterFrame = afterFrame;
        if (!bot.reachRoof(findObject("Beacon")->position()) || !inFight())
            throw std::runtime_error("the runner did not reach its roof");
    }

    void winFight() {
        // The fight's cost is measured, not the bot's skill.
        const Ref<HealthSystem> health = findWithTag("Player")->get<HealthSystem>();
        FighterBot bot(*app.world);
        bot.afterFrame = [&] {
            health->CurrentHp = health->MaxHp;
            afterFrame();
        };
        if (!bot.winFight()) throw std::runtime_error("the fighter did not win");

        // After the bot's win the fight may take more frames to close; a limit of 20 s on
        // Clock::realNow keeps a stuck level from looping for ever.
        const float deadline = Clock::realNow() + 20;
        while (inFight() && !isWon()) {
            if (Clock::realNow() > deadline) throw std::runtime_error("the fight did not end");
            step();
        }
    }

    FreshApp& app;
    std::function<void()> afterFrame;
};

struct FrameTotal {
    int frames = 0;
    double ms = 0;

    // 600 frames of 1/60 s are 10 s of game, so 500 ms spent on them give 20.
    double timesRealTime() const { return frames * Driver::frameSeconds * 1000 / ms; }
};

} // namespace

LevelSpeed measureSpeed(int level) {
    LevelSpeed speed;
    FreshApp app({.seed = seed});
    Stopwatch watch;
    openLevel(app, level);
    speed.loadMs = watch.lap();

    FrameTotal running;
    std::map<int, FrameTotal> fightingByEnemies;
    LevelPlayer(app, [&] {
        const double ms = watch.lap();
        FrameTotal& total = inFight() ? fightingByEnemies[findAllWithTag("Enemy").size()] : running;
        ++total.frames;
        total.ms += ms;
        if (ms > speed.worstFrameMs) {
            speed.worstFrameMs = ms;
            speed.worstFrame = fmt::format("frame {}, {}", Clock::frame(), inFight() ? "fighting" : "running");
        }
        // Drops the time spent in this callback, so that the next frame is charged only for itself
        // and the bot's thinking.
        watch.lap();
    }).winLevel();

    // The map is ordered by the number of enemies, so its last entry holds the frames with the
    // most alive. It needs at least one frame of fighting.
    const auto& [enemies, fullest] = *fightingByEnemies.rbegin();
    speed.runnerSpeed = running.timesRealTime();
    speed.fightSpeed = fullest.timesRealTime();
    speed.mostEnemies = enemies;
    return speed;
}

DrawingLoad measureDrawing(int level) {
    constexpr int framesPerDrawing = 15;
    FreshApp app({.screenWidth = 320, .screenHeight = 180, .seed = seed});
    Stopwatch watch;
    openLevel(app, level);
    Window::capture();

    DrawingLoad most{.firstDrawingMs = watch.lap()};
    LevelPlayer(app, [&] {
        if (Clock::frame() % framesPerDrawing != 0) return;
        Window::capture();
        most.drawCalls = std::max(most.drawCalls, appWide<FrameCosts>().drawCalls);
        most.triangles = std::max(most.triangles, appWide<FrameCosts>().triangles);
    }).winLevel();
    return most;
}

} // namespace bench
